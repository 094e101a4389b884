// Small published classes that use every kind of property the form files know.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Collections.h"
#include "vcl/Controls.h"

// The values count from 0 and must keep the order of the name lists in the class descriptions:
// taCenter is 2, the third name.
enum TTestAlign : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
// These are bit positions, not masks: a style is added to a set as 1 << fsItalic, which is 2.
enum TTestStyle : std::uint8_t { fsBold, fsItalic, fsUnderline };

// The value is too large for a signed 32-bit number, so the cast wraps it to -2147483633; the bits
// stay the same.
constexpr std::int32_t clBtnFace = static_cast<std::int32_t>(0x8000000F);
constexpr std::int32_t clWindowText = static_cast<std::int32_t>(0x80000008);
constexpr std::int32_t clNavy = 0x800000;
std::vector<TIdentMapEntry> TestColorIdents();

using TNotifyEvent = TEvent<TObject*>;
using TTextEvent = TEvent<TObject*, AnsiString&>;

class TTestFont : public TPersistent {
 public:
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  AnsiString Name = "MS Sans Serif";
  int Height = -11;
  // A set with one bit per TTestStyle value.
  std::uint8_t Style = 0;
};

class TTestStrings : public TPersistent {
 public:
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  std::vector<AnsiString> Lines;
};

class TTestColumn : public TPersistent {
 public:
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  AnsiString Caption;
  // Keep this equal to the default in the class description, against which the writer compares it.
  int Width = 50;
  TTestAlign Alignment = taLeftJustify;
};

class TTestColumns : public TCollection {
 public:
  int Count() const override { return static_cast<int>(columns.size()); }
  // A negative index turns into a huge unsigned one, so at() throws std::out_of_range for it as
  // for an index past the end.
  TPersistent& ItemAt(int index) override { return columns.at(static_cast<std::size_t>(index)); }
  // The reference holds until the vector next grows: a further AddItem may move the columns and
  // leave it dangling.
  TPersistent& AddItem() override { return columns.emplace_back(); }
  void Clear() override { columns.clear(); }
  std::vector<TTestColumn> columns;
};

// A control with one property of each kind.
class TGadget : public TWinControl {
 public:
  explicit TGadget(TComponent* AOwner) : TWinControl(AOwner) {}
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  const AnsiString& Caption() const { return FCaption; }
  void SetCaption(const AnsiString& value) { FCaption = value; }
  TTestFont* Font() { return &FFont; }
  TTestStrings& Items() { return FItems; }
  TTestColumns* Columns() { return &FColumns; }

  // Stores the pointer and nothing more; the parent is not told of its new child.
  void SetParentComponent(TComponent* parent) override { FParent = parent; }
  TComponent* GetParentComponent() const override { return FParent; }
  // Keeps what was true at the moment of the call, so a test can check that the caption had
  // already been set and whether loading was still going on.
  void Loaded() override { loadedCaption = FCaption; loadedWhileLoading = Loading(); }

  AnsiString FCaption;
  int Left = 0;
  int Tag = 0;
  std::int32_t Color = clBtnFace;
  bool Visible = true;
  TTestAlign Alignment = taLeftJustify;
  std::uint8_t Styles = 0;
  std::vector<AnsiString> Lines;
  TNotifyEvent OnClick;
  TTextEvent OnText;
  TTestFont FFont;
  TTestStrings FItems;
  TTestColumns FColumns;
  TComponent* FParent = nullptr;
  // A caption no test gadget starts with, so that a Loaded call that never came can be told from
  // one made with an empty caption.
  AnsiString loadedCaption = "(not loaded)";
  bool loadedWhileLoading = true;
};

// A second registered class, for fields that must not accept a TGadget.
class TKnob : public TComponent {
 public:
  explicit TKnob(TComponent* AOwner) : TComponent(AOwner) {}
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  int Position = 0;
  // Unsigned, so it can hold values above 2147483647, whereas Level below ends at 255: together
  // they try the integer property at other widths than int.
  std::uint32_t Speed = 0;
  std::uint8_t Level = 0;
};

// Registered, but forgets to report its own class information.
class TForgetful : public TKnob {
 public:
  using TKnob::TKnob;
  // ClassInfo is not overridden, so an object of this class reports TKnob's description, in which
  // Mood is missing.
  static const TClassInfo& StaticClassInfo();
  int Mood = 0;
};

class TTestForm : public TWinControl {
 public:
  // Without an owner the form can live on a test's stack.
  explicit TTestForm(TComponent* AOwner = nullptr) : TWinControl(AOwner) {}
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  void GadgetClick(TObject* Sender) { clicks.push_back(Sender); }
  void OtherClick(TObject*) { ++otherClicks; }
  // Changes the caller's string through the reference: "abc" becomes "seen abc", which shows that
  // the argument was passed on and not copied.
  void GadgetText(TObject*, AnsiString& text) { text = "seen " + text; }
  void Loaded() override { loaded = true; }

  AnsiString Caption;
  // These stay null until something sets them; the form's destructor does nothing with them here.
  TGadget* Gadget1 = nullptr;
  TGadget* Gadget2 = nullptr;
  TGadget* Panel1 = nullptr;
  TKnob* Knob1 = nullptr;
  std::vector<TObject*> clicks;
  int otherClicks = 0;
  bool loaded = false;
};
