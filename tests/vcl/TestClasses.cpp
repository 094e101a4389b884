/*
 * Describes the test classes to the form file code: each StaticClassInfo builds a table of
 * property names, defaults and member access, and the component classes used inside forms are
 * registered by name. The descriptions hang together through their parent classes and through
 * sub-objects, so a gadget's Font or Columns is handled by the description of TTestFont or
 * TTestColumn. Names, order and defaults given here decide what the writer produces.
 */
#include "tests/vcl/TestClasses.h"

// A color found here is written by name; others are written as a decimal number.
std::vector<TIdentMapEntry> TestColorIdents() {
  return {{clBtnFace, "clBtnFace"}, {clWindowText, "clWindowText"}, {clNavy, "clNavy"}};
}

const TClassInfo& TTestFont::StaticClassInfo() {
  // The description is built on the first call and then shared, so it can be asked for even while
  // other files' globals are still being set up.
  static const TClassInfo info = DescribeClass<TTestFont, TPersistent>("TTestFont", [](auto& p) {
    // NoDefault means that there is no value to leave out: a new font is still written with its
    // name, height and style.
    p.DefineStringProperty("Name", NoDefault, &TTestFont::Name, &TTestFont::Name);
    p.DefineIntegerProperty("Height", NoDefault, &TTestFont::Height, &TTestFont::Height);
    // A name's place in the list is its bit number, so fsUnderline, the third, stands for bit 2,
    // value 4.
    p.DefineSetProperty("Style", {"fsBold", "fsItalic", "fsUnderline"}, NoDefault, &TTestFont::Style,
                        &TTestFont::Style);
  });
  return info;
}

const TClassInfo& TTestStrings::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TTestStrings, TPersistent>("TTestStrings", [](auto& p) {
    p.DefineStringListProperty("Strings", &TTestStrings::Lines, &TTestStrings::Lines);
  });
  return info;
}

const TClassInfo& TTestColumn::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TTestColumn, TPersistent>("TTestColumn", [](auto& p) {
    p.DefineEnumProperty("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, taLeftJustify,
                         &TTestColumn::Alignment, &TTestColumn::Alignment);
    p.DefineStringProperty("Caption", &TTestColumn::Caption, &TTestColumn::Caption);
    // The 50 must equal the initial Width in the class. Otherwise an untouched column would be
    // written with a Width, or one set to 50 would lose it.
    p.DefineIntegerProperty("Width", 50, &TTestColumn::Width, &TTestColumn::Width);
  });
  return info;
}

const TClassInfo& TGadget::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TGadget, TWinControl>("TGadget", [](auto& p) {
    // The writer follows the order of these definitions, and the expected texts in the tests rely
    // on it.
    p.DefineIntegerProperty("Left", NoDefault, &TGadget::Left, &TGadget::Left);
    p.DefineEnumProperty("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, taLeftJustify,
                         &TGadget::Alignment, &TGadget::Alignment);
    // String properties defined without a default are left out when empty.
    p.DefineStringProperty("Caption", &TGadget::Caption, &TGadget::SetCaption);
    p.DefineIntegerProperty("Color", clBtnFace, &TGadget::Color, &TGadget::Color, TestColorIdents());
    // The getter may return a pointer, as here, or a reference, as for Items below.
    p.DefineSubProperties("Font", &TGadget::Font);
    p.DefineSubProperties("Items", &TGadget::Items);
    // The dot is part of the name: the gadget holds this list itself, yet it reads in the file
    // like the Strings of Items.
    p.DefineStringListProperty("Lines.Strings", &TGadget::Lines, &TGadget::Lines);
    p.DefineCollectionProperty("Columns", &TGadget::Columns);
    // With 0 as its default an empty set is left out, unlike Font.Style, which is written as [].
    p.DefineSetProperty("Styles", {"fsBold", "fsItalic", "fsUnderline"}, 0, &TGadget::Styles, &TGadget::Styles);
    p.DefineIntegerProperty("Tag", 0, &TGadget::Tag, &TGadget::Tag);
    p.DefineBooleanProperty("Visible", true, &TGadget::Visible, &TGadget::Visible);
    p.DefineEventProperty("OnClick", &TGadget::OnClick, &TGadget::OnClick);
    p.DefineEventProperty("OnText", &TGadget::OnText, &TGadget::OnText);
  });
  return info;
}

const TClassInfo& TKnob::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TKnob, TComponent>("TKnob", [](auto& p) {
    p.DefineIntegerProperty("Position", 0, &TKnob::Position, &TKnob::Position);
    p.DefineIntegerProperty("Speed", 0, &TKnob::Speed, &TKnob::Speed);
    p.DefineIntegerProperty("Level", 0, &TKnob::Level, &TKnob::Level);
  });
  return info;
}

const TClassInfo& TForgetful::StaticClassInfo() {
  // TKnob is named as the parent, so Position, Speed and Level need no second definition.
  static const TClassInfo info = DescribeClass<TForgetful, TKnob>("TForgetful", [](auto& p) {
    p.DefineIntegerProperty("Mood", 0, &TForgetful::Mood, &TForgetful::Mood);
  });
  return info;
}

const TClassInfo& TTestForm::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TTestForm, TWinControl>("TTestForm", [](auto& p) {
    p.DefineStringProperty("Caption", &TTestForm::Caption, &TTestForm::Caption);
    // Ties a component name to a pointer member of the form; the member's type limits which class
    // fits.
    p.DefineField("Gadget1", &TTestForm::Gadget1);
    p.DefineField("Gadget2", &TTestForm::Gadget2);
    p.DefineField("Panel1", &TTestForm::Panel1);
    p.DefineField("Knob1", &TTestForm::Knob1);
    // An event can be stored if its handler is one of these methods; the name given here is what
    // appears in the file.
    p.DefineMethod("GadgetClick", &TTestForm::GadgetClick);
    p.DefineMethod("OtherClick", &TTestForm::OtherClick);
    p.DefineMethod("GadgetText", &TTestForm::GadgetText);
  });
  return info;
}

namespace {
// Initializing this constant does the registration before main starts. The && stops at the first
// false result, so the classes after it would stay unregistered. TTestForm is not among them.
const bool registered = RegisterComponentClass<TGadget>() && RegisterComponentClass<TKnob>() &&
                        RegisterComponentClass<TForgetful>();
}
