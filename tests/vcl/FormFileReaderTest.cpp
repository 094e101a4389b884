#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/vcl/TestClasses.h"
#include "vcl/FormFile.h"

namespace {

const char* const kDemoLike =
    "object Form1: TTestForm\n"
    "  Caption = 'Typomat ' +\n"
    "    'Demo'#33\n"
    "  object Panel1: TGadget\n"
    "    Left = 5\n"
    "    Color = clBtnFace\n"
    "    object Gadget1: TGadget\n"
    "      Left = -16\n"
    "      Alignment = taCenter\n"
    "      Caption = 'E&xit'\n"
    "      Color = clNavy\n"
    "      Font.Name = 'Arial'\n"
    "      Font.Height = -16\n"
    "      Font.Style = [fsBold]\n"
    "      Items.Strings = (\n"
    "        'a'\n"
    "        'It''s')\n"
    "      Columns = <\n"
    "        item\n"
    "          Width = 0\n"
    "        end\n"
    "        item\n"
    "          Alignment = taCenter\n"
    "          Caption = 'Key'\n"
    "          Width = 100\n"
    "        end>\n"
    "      Styles = []\n"
    "      Visible = false\n"
    "      OnClick = GadgetClick\n"
    "      OnText = GadgetText\n"
    "    end\n"
    "  end\n"
    "  object Gadget2: TGadget\n"
    "    Lines.Strings = ( 'x' 'y'#9'z' )\n"
    "    OnClick = GadgetClick\n"
    "  end\n"
    "  object Knob1: TKnob\n"
    "    Position = $10\n"
    "  end\n"
    "end\n";

TEST(FormFileReaderTest, BuildsTheFormItDescribes) {
  TTestForm form;
  ReadComponentText(kDemoLike, form, "Unit1.dfm");
  EXPECT_EQ(form.Name().str(), "Form1");
  EXPECT_EQ(form.Caption.str(), "Typomat Demo!");
  ASSERT_EQ(form.ComponentCount(), 4);
  ASSERT_NE(form.Panel1, nullptr);
  ASSERT_NE(form.Gadget1, nullptr);
  ASSERT_NE(form.Gadget2, nullptr);
  ASSERT_NE(form.Knob1, nullptr);
  EXPECT_EQ(form.Components(0), form.Panel1);
  EXPECT_EQ(form.Components(1), form.Gadget1);
  EXPECT_EQ(form.Gadget1->Owner(), &form);
  EXPECT_EQ(form.Gadget1->GetParentComponent(), form.Panel1);
  EXPECT_EQ(form.Panel1->GetParentComponent(), &form);

  TGadget& g = *form.Gadget1;
  EXPECT_EQ(g.Left, -16);
  EXPECT_EQ(g.Alignment, taCenter);
  EXPECT_EQ(g.Caption().str(), "E&xit");
  EXPECT_EQ(g.Color, clNavy);
  EXPECT_EQ(g.FFont.Name.str(), "Arial");
  EXPECT_EQ(g.FFont.Height, -16);
  EXPECT_EQ(g.FFont.Style, 1 << fsBold);
  EXPECT_EQ(g.FItems.Lines, (std::vector<AnsiString>{"a", "It's"}));
  ASSERT_EQ(g.FColumns.columns.size(), 2u);
  EXPECT_EQ(g.FColumns.columns[0].Width, 0);
  EXPECT_EQ(g.FColumns.columns[1].Caption.str(), "Key");
  EXPECT_EQ(g.FColumns.columns[1].Width, 100);
  EXPECT_EQ(g.FColumns.columns[1].Alignment, taCenter);
  EXPECT_FALSE(g.Visible);
  EXPECT_EQ(form.Gadget2->Lines, (std::vector<AnsiString>{"x", "y\tz"}));
  EXPECT_EQ(form.Knob1->Position, 16);

  // Handlers are bound to the form.
  ASSERT_TRUE(g.OnClick.Assigned());
  g.OnClick(&g);
  form.Gadget2->OnClick(form.Gadget2);
  EXPECT_EQ(form.clicks, (std::vector<TObject*>{&g, form.Gadget2}));
  AnsiString text = "F2";
  g.OnText(&g, text);
  EXPECT_EQ(text.str(), "seen F2");

  // Loaded runs once everything is read, outside the loading state.
  EXPECT_TRUE(form.loaded);
  EXPECT_EQ(g.loadedCaption.str(), "E&xit");
  EXPECT_FALSE(g.loadedWhileLoading);
  EXPECT_FALSE(form.Loading());
}

// A number is judged by its value, not by how many digits spell it.
TEST(FormFileReaderTest, ReadsNumbersWithLeadingZerosUpToTheirRange) {
  TTestForm form;
  ReadComponentText("object Form1: TTestForm\n  Caption = #$0000000000000000000041#0000000000000000000066\n"
                    "  object Knob1: TKnob\n    Position = -$000000000000000000007FFFFFFF\n"
                    "    Speed = $FFFFFFFF\n    Level = 00000000000000000000255\n  end\nend\n",
                    form);
  EXPECT_EQ(form.Caption.str(), "AB");
  ASSERT_NE(form.Knob1, nullptr);
  EXPECT_EQ(form.Knob1->Position, -2147483647);
  EXPECT_EQ(form.Knob1->Speed, 4294967295u);
  EXPECT_EQ(form.Knob1->Level, 255);
}

TEST(FormFileReaderTest, ReadsBackWhatTheWriterWrote) {
  TTestForm original;
  ReadComponentText(kDemoLike, original);
  // Values the demo-like text leaves alone, too.
  original.Gadget2->Tag = -7;
  original.Gadget2->Styles = 0x7;
  original.Gadget2->FCaption = std::string("\x01'' \xFF", 5);
  original.Gadget2->FFont.Style = 0;
  original.Gadget2->FFont.Name = "";  // not the initial name: an empty one
  original.Gadget2->OnText = TTextEvent(&original, &TTestForm::GadgetText);
  original.Gadget2->OnClick = TNotifyEvent(&original, &TTestForm::OtherClick);
  original.Knob1->Speed = 4000000000u;  // beyond the signed range, within its own
  original.Knob1->Level = 255;
  const AnsiString written = WriteComponentText(original);

  TTestForm copy;
  ReadComponentText(written, copy);
  EXPECT_EQ(WriteComponentText(copy).str(), written.str());
  EXPECT_EQ(copy.Gadget2->Tag, -7);
  EXPECT_EQ(copy.Gadget2->Styles, 0x7);
  EXPECT_EQ(copy.Knob1->Speed, 4000000000u);
  EXPECT_EQ(copy.Knob1->Level, 255);
  EXPECT_EQ(copy.Gadget2->FCaption.str(), std::string("\x01'' \xFF", 5));
  EXPECT_EQ(copy.Gadget2->FFont.Name.str(), "");
  EXPECT_EQ(copy.Gadget1->GetParentComponent(), copy.Panel1);
  copy.Gadget2->OnClick(copy.Gadget2);
  EXPECT_EQ(copy.otherClicks, 1);
  EXPECT_EQ(original.otherClicks, 0);
}

struct MalformedCase {
  const char* text;
  const char* message;
};

// Names each case in the test list by the error it expects.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.message; }

class MalformedFormFileTest : public testing::TestWithParam<MalformedCase> {};

// Each fault names the form and the line, and leaves nothing built.
TEST_P(MalformedFormFileTest, FailsNamingTheLineAndBuildsNothing) {
  TTestForm form;
  try {
    ReadComponentText(GetParam().text, form, "Unit1.dfm");
    FAIL() << "no error for:\n" << GetParam().text;
  } catch (const EFormFileError& e) {
    EXPECT_EQ(e.Message().str(), GetParam().message);
  }
  EXPECT_EQ(form.ComponentCount(), 0);
  EXPECT_EQ(form.Gadget1, nullptr);
  EXPECT_EQ(form.Gadget2, nullptr);
  EXPECT_EQ(form.Knob1, nullptr);
  EXPECT_FALSE(form.loaded);
  EXPECT_FALSE(form.Loading());
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedFormFileTest,
    testing::Values(
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Captoin = 'x'\n  end\nend\n",
                      "Unit1.dfm: line 3: unknown property 'Captoin' of TGadget"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Font.Nmae = 'x'\n  end\nend\n",
                      "Unit1.dfm: line 3: unknown property 'Font.Nmae' of TGadget"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n  end\n  object Gadget2: TWidget\n"
                      "  end\nend\n",
                      "Unit1.dfm: line 4: unknown class 'TWidget'"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Left = 'ten'\n  end\nend\n",
                      "Unit1.dfm: line 3: bad value for 'Left' of TGadget: a number is expected"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Left = 2147483648\n  end\nend\n",
                      "Unit1.dfm: line 3: bad value for 'Left' of TGadget: 2147483648 is out of range"},
        MalformedCase{"object Form1: TTestForm\n  object Knob1: TKnob\n    Level = 256\n  end\nend\n",
                      "Unit1.dfm: line 3: bad value for 'Level' of TKnob: 256 is out of range"},
        MalformedCase{"object Form1: TTestForm\n  object Knob1: TKnob\n    Speed = -1\n  end\nend\n",
                      "Unit1.dfm: line 3: bad value for 'Speed' of TKnob: -1 is out of range"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Color = clPink\n  end\nend\n",
                      "Unit1.dfm: line 3: bad value for 'Color' of TGadget: 'clPink' is not a known constant"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Visible = Yes\n  end\nend\n",
                      "Unit1.dfm: line 3: bad value for 'Visible' of TGadget: True or False is expected"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Alignment = taMiddle\n  end\nend\n",
                      "Unit1.dfm: line 3: bad value for 'Alignment' of TGadget: 'taMiddle' is not one of "
                      "taLeftJustify, taRightJustify, taCenter"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Styles = [fsBold, fsHeavy]\n"
                      "  end\nend\n",
                      "Unit1.dfm: line 3: bad value for 'Styles' of TGadget: 'fsHeavy' is not one of fsBold, "
                      "fsItalic, fsUnderline"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    OnClick = GadgetClik\n  end\nend\n",
                      "Unit1.dfm: line 3: unknown handler 'GadgetClik' for 'OnClick' of TGadget: TTestForm has "
                      "no such published method"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    OnClick = GadgetText\n  end\nend\n",
                      "Unit1.dfm: line 3: handler 'GadgetText' does not fit 'OnClick' of TGadget"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Font = 'Arial'\n  end\nend\n",
                      "Unit1.dfm: line 3: property 'Font' of TGadget takes no value of its own; set its parts "
                      "(Font.Name)"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Items.Strings = ( 'a' 5 )\n"
                      "  end\nend\n",
                      "Unit1.dfm: line 3: bad value for 'Items.Strings' of TGadget: the list holds texts only"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Columns = <\n      item\n"
                      "        Widht = 3\n      end>\n  end\nend\n",
                      "Unit1.dfm: line 5: unknown property 'Widht' of TTestColumn"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Caption = 'open\n  end\nend\n",
                      "Unit1.dfm: line 3: unterminated text"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Caption 'x'\n  end\nend\n",
                      "Unit1.dfm: line 3: expected '=' after 'Caption', found a text"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Left = 1 Top = 2\n  end\nend\n",
                      "Unit1.dfm: line 3: unexpected 'Top' after the value"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Left = 1\n  end\n",
                      "Unit1.dfm: line 5: missing 'end' of object Form1 (begun at line 1)"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n  end\nend\nobject Form2: TTestForm\n",
                      "Unit1.dfm: line 5: text after the end of the form: 'object'"},
        MalformedCase{"object Form1: TTestForm\n  Caption = 'a' +\nend\n",
                      "Unit1.dfm: line 3: expected a text after '+', found 'end'"},
        MalformedCase{"object Form1: TTestForm\n  Caption = 'a'#300\nend\n",
                      "Unit1.dfm: line 2, column 16: the character code #300 is out of range (at most 255)"},
        MalformedCase{"object Form1: TTestForm\n  Caption = 'a'#$100000000000000041\nend\n",
                      "Unit1.dfm: line 2, column 16: the character code #$100000000000000041 is out of range "
                      "(at most 255)"},
        MalformedCase{"object Form1: TTestForm\n  Caption = 'a'#\nend\n",
                      "Unit1.dfm: line 2: bad character code after '#'"},
        // Past what a signed 64-bit integer holds: refused where it stands, not wrapped round.
        MalformedCase{"object Form1: TTestForm\n  object Knob1: TKnob\n    Position = $FFFFFFFFFFFFFFFFFF\n"
                      "  end\nend\n",
                      "Unit1.dfm: line 3, column 16: the number $FFFFFFFFFFFFFFFFFF is out of range (at most "
                      "9223372036854775807)"},
        MalformedCase{"object Form1: TTestForm\n  object Knob1: TKnob\n    Position = $10000000000000000\n"
                      "  end\nend\n",
                      "Unit1.dfm: line 3, column 16: the number $10000000000000000 is out of range (at most "
                      "9223372036854775807)"},
        MalformedCase{"object Form1: TTestForm\n  object Knob1: TKnob\n    Position = -$8000000000000000\n"
                      "  end\nend\n",
                      "Unit1.dfm: line 3, column 17: the number $8000000000000000 is out of range (at most "
                      "9223372036854775807)"},
        MalformedCase{"object Form1: TTestForm\n  object Knob1: TKnob\n\tPosition = 9223372036854775808\n"
                      "  end\nend\n",
                      "Unit1.dfm: line 3, column 13: the number 9223372036854775808 is out of range (at most "
                      "9223372036854775807)"},
        // The largest number is read, and then refused by the property's own range.
        MalformedCase{"object Form1: TTestForm\n  object Knob1: TKnob\n    Position = $7FFFFFFFFFFFFFFF\n"
                      "  end\nend\n",
                      "Unit1.dfm: line 3: bad value for 'Position' of TKnob: 9223372036854775807 is out of range"},
        MalformedCase{"object Form1: TTestForm\n  object Knob1: TKnob\n    Position = $FFFFFFFFFFFFFFFFFG\n"
                      "  end\nend\n",
                      "Unit1.dfm: line 3: bad number '$FFFFFFFFFFFFFFFFFG'"},
        MalformedCase{"object Form1: TTestForm\n  Caption = 'a'\n  Left @ 3\nend\n",
                      "Unit1.dfm: line 3: unexpected character '@'"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n    Lines.Strings = (\n      'a'\n"
                      "  end\nend\n",
                      "Unit1.dfm: line 5: expected a text or ')' in the list of 'Lines.Strings', found 'end'"},
        MalformedCase{"object Form1: TTestForm\n  object Knob1: TGadget\n  end\nend\n",
                      "Unit1.dfm: line 2: field 'Knob1' of TTestForm cannot hold a TGadget"},
        MalformedCase{"object Form1: TTestForm\n  object Gadget1: TGadget\n  end\n  object gadget1: TGadget\n"
                      "  end\nend\n",
                      "Unit1.dfm: line 4: A component named gadget1 already exists"},
        MalformedCase{"object Form1: TTestForm\n  object Knob2: TForgetful\n  end\nend\n",
                      "Unit1.dfm: line 2: class TForgetful does not report its own class information"},
        MalformedCase{"object Form2: TOtherForm\nend\n",
                      "Unit1.dfm: line 1: the form file describes a TOtherForm, not a TTestForm"},
        MalformedCase{"\n\n", "Unit1.dfm: line 3: the form file is empty"}));

TEST(FormFileReaderTest, ErrorsNameTheFormWhenNoSourceIsGiven) {
  TTestForm form;
  try {
    ReadComponentText("object Form7: TTestForm\n  Caption = ?\nend\n", form);
    FAIL() << "no error";
  } catch (const EFormFileError& e) {
    EXPECT_EQ(e.Message().str(), "Form7: line 2: unexpected character '?'");
  }
  try {
    ReadComponentText("object Form7: TTestForm\n  Caption = 5\nend\n", form);
    FAIL() << "no error";
  } catch (const EFormFileError& e) {
    EXPECT_EQ(e.Message().str(), "Form7: line 2: bad value for 'Caption' of TTestForm: a text is expected");
  }
}

}  // namespace
