/*
 * Checks the text that WriteComponentText makes of a form and the gadgets it owns. A test builds a
 * TTestForm, sets properties and compares the result with the expected text, either whole or by
 * searching for single lines. Which properties appear, in what order and with which defaults
 * follows from the class descriptions of the test classes, so a change there changes the text
 * expected here. The last test hands the writer values it has no notation for and expects
 * EFormFileError.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/vcl/TestClasses.h"
#include "vcl/FormFile.h"

namespace {

// The last line gets its CR LF too, so the expected text must end with a line break after the
// final "end".
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

TEST(FormFileWriterTest, StoresOnlyWhatDiffersFromTheDeclaredDefaults) {
  TTestForm form;
  form.SetName("Form1");
  // No parent is set, yet the gadget is written directly inside the form, which is its owner.
  TGadget* gadget = new TGadget(&form);
  gadget->SetName("Gadget1");
  // New: Left and the font parts have no declared default; the rest keeps its default, the
  // caption is empty, the lists are empty and no event is assigned.
  EXPECT_EQ(WriteComponentText(form).str(), Lines({"object Form1: TTestForm",
                                                   "  object Gadget1: TGadget",
                                                   "    Left = 0",
                                                   "    Font.Name = 'MS Sans Serif'",
                                                   "    Font.Height = -11",
                                                   "    Font.Style = []",
                                                   "  end",
                                                   "end"}));

  gadget->Visible = false;  // default True
  gadget->Tag = 3;          // default 0
  gadget->Color = clNavy;   // default clBtnFace
  std::string text = WriteComponentText(form).str();
  // The line break belongs to the searched text: without it, "Tag = 3" below would also match "Tag
  // = 30".
  EXPECT_NE(text.find("    Visible = False\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    Tag = 3\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    Color = clNavy\r\n"), std::string::npos) << text;

  // Putting the defaults back removes the lines again, because what counts is the current value
  // against the declared default, not whether the property was ever assigned.
  gadget->Visible = true;
  gadget->Tag = 0;
  gadget->Color = clBtnFace;
  text = WriteComponentText(form).str();
  EXPECT_EQ(text.find("Visible"), std::string::npos) << text;
  EXPECT_EQ(text.find("Tag"), std::string::npos) << text;
  EXPECT_EQ(text.find("Color"), std::string::npos) << text;
}

TEST(FormFileWriterTest, WritesEveryKindOfValue) {
  TTestForm form;
  form.SetName("Form1");
  // A quote inside the text is doubled, while CR, LF and the byte 0xE4 are written outside the
  // quotes as #13, #10 and #228.
  form.Caption = "It's #1\r\n\xE4";
  TGadget* panel = new TGadget(&form);
  panel->SetName("Panel1");
  TGadget* gadget = new TGadget(&form);
  gadget->SetName("Gadget1");
  // The form still owns the gadget, but the parent decides the nesting: Gadget1 is written inside
  // Panel1 and indented two spaces further.
  gadget->SetParentComponent(panel);
  gadget->Left = -5;
  gadget->Alignment = taCenter;
  // TestColorIdents has no name for this value, so it appears as the decimal number 1193046.
  gadget->Color = 0x123456;
  // The enumerators are bit positions: bits 0 and 2 make the value 5, which is written as [fsBold,
  // fsUnderline].
  gadget->FFont.Style = (1 << fsBold) | (1 << fsUnderline);
  // The empty string in the middle must survive as '' or the list would come back one line
  // shorter.
  gadget->FItems.Lines = {"a", "", "b'c"};
  gadget->Lines = {"one"};
  // Columns follow the default rule item by item. The first differs in Caption and in Width (100
  // against 50), the second in Alignment alone, so its item has a single line.
  gadget->FColumns.columns.resize(2);
  gadget->FColumns.columns[0].Caption = "Key";
  gadget->FColumns.columns[0].Width = 100;
  gadget->FColumns.columns[1].Alignment = taCenter;
  // An event is stored as the name under which the form's class description publishes the method.
  gadget->OnClick = TNotifyEvent(&form, &TTestForm::GadgetClick);
  gadget->OnText = TTextEvent(&form, &TTestForm::GadgetText);
  EXPECT_EQ(WriteComponentText(form).str(), Lines({"object Form1: TTestForm",
                                                   "  Caption = 'It''s #1'#13#10#228",
                                                   "  object Panel1: TGadget",
                                                   "    Left = 0",
                                                   "    Font.Name = 'MS Sans Serif'",
                                                   "    Font.Height = -11",
                                                   "    Font.Style = []",
                                                   "    object Gadget1: TGadget",
                                                   "      Left = -5",
                                                   "      Alignment = taCenter",
                                                   "      Color = 1193046",
                                                   "      Font.Name = 'MS Sans Serif'",
                                                   "      Font.Height = -11",
                                                   "      Font.Style = [fsBold, fsUnderline]",
                                                   "      Items.Strings = (",
                                                   "        'a'",
                                                   "        ''",
                                                   "        'b''c')",
                                                   "      Lines.Strings = (",
                                                   "        'one')",
                                                   "      Columns = <",
                                                   "        item",
                                                   "          Caption = 'Key'",
                                                   "          Width = 100",
                                                   "        end",
                                                   "        item",
                                                   "          Alignment = taCenter",
                                                   "        end>",
                                                   "      OnClick = GadgetClick",
                                                   "      OnText = GadgetText",
                                                   "    end",
                                                   "  end",
                                                   "end"}));
}

// Click has the signature TNotifyEvent needs, so it can be assigned, but it belongs to an object
// other than the form and has no published name.
class TStranger : public TObject {
 public:
  void Click(TObject*) {}
};

TEST(FormFileWriterTest, RefusesValuesItCannotStore) {
  TTestForm form;
  form.SetName("Form1");
  TGadget* gadget = new TGadget(&form);
  gadget->SetName("Gadget1");
  TStranger stranger;
  gadget->OnClick = TNotifyEvent(&stranger, &TStranger::Click);
  try {
    WriteComponentText(form);
    FAIL() << "no error";
  } catch (const EFormFileError& e) {
    EXPECT_EQ(e.Message().str(),
              "Form1: cannot store OnClick of Gadget1: its handler is not a published method of TTestForm");
  }

  // The event is cleared so that the next error can come from Alignment alone; Alignment is reset
  // below for the same reason.
  gadget->OnClick = TNotifyEvent();
  // The names declared for Alignment cover 0 to 2, so 7 has none.
  gadget->Alignment = static_cast<TTestAlign>(7);
  EXPECT_THROW(WriteComponentText(form), EFormFileError);
  gadget->Alignment = taLeftJustify;
  // This is bit 7, while the set declares names for bits 0 to 2.
  gadget->Styles = 0x80;
  EXPECT_THROW(WriteComponentText(form), EFormFileError);
}

}  // namespace
