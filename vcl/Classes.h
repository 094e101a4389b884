// TComponent: owner and owned components, a name, and published properties.
//
// A published class describes itself once; the form-file writer and reader (vcl/FormFile.h)
// work from that description alone:
//
//   // Typomat.h
//   class TTypomat : public TComponent {
//    public:
//     explicit TTypomat(TComponent* AOwner);
//     static const TClassInfo& StaticClassInfo();
//     const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
//     ...
//   };
//
//   // Typomat.cpp
//   const TClassInfo& TTypomat::StaticClassInfo() {
//     static const TClassInfo info = DescribeClass<TTypomat, TComponent>("TTypomat", [](auto& p) {
//       p.DefineStringProperty("Keys", &TTypomat::FKeys, &TTypomat::SetKeys);
//       p.DefineEnumProperty("TitleMatch", {"wmExactMatch", "wmStartMatch", "wmPartialMatch"},
//                            wmExactMatch, &TTypomat::FTitleMatch, &TTypomat::FTitleMatch);
//       p.DefineIntegerProperty("KeyDelay", 0, &TTypomat::FKeyDelay, &TTypomat::FKeyDelay);
//       p.DefineBooleanProperty("TrackTarget", true, &TTypomat::FTrackTarget, &TTypomat::FTrackTarget);
//       p.DefineEventProperty("OnKey", &TTypomat::FOnKey, &TTypomat::FOnKey);
//     });
//     return info;
//   }
//   static const bool registered = RegisterComponentClass<TTypomat>();
//
// A form also declares its component fields and handlers:
//       p.DefineField("Button1", &TForm1::Button1);            // TButton* Button1;
//       p.DefineMethod("Button1Click", &TForm1::Button1Click); // void Button1Click(TObject*);
// and a control its sub-objects, lists and collections:
//       p.DefineIntegerProperty("Color", clBtnFace, &TPanel::Color, &TPanel::SetColor, ColorIdents());
//       p.DefineSubProperties("Font", &TPanel::Font);                  // TFont* Font();
//       p.DefineStringListProperty("Items.Strings", &TListBox::ItemList, &TListBox::SetItemList);
//                          // std::vector<AnsiString> ItemList(); SetItemList(const std::vector<AnsiString>&)
//       p.DefineCollectionProperty("Columns", &TListView::Columns);    // TCollection* Columns();
//
// A registration in a static library's file is kept only when something else in that file is
// linked in; register from code that runs (a unit's start-up) when in doubt.
#pragma once

#include <vector>

#include "vcl/ClassInfo.h"
#include "vcl/Published.h"

class TComponent : public TPersistent {
 public:
  // The owner (may be nullptr) takes the component into its list and destroys it with itself.
  explicit TComponent(TComponent* AOwner);
  // Destroys the owned components, the last inserted first, then leaves the owner.
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  const AnsiString& Name() const { return FName; }
  // An identifier (or empty), unique among the owner's components regardless of case;
  // anything else throws EComponentError.
  virtual void SetName(const AnsiString& name);

  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  // Throws EListError for an index outside 0 .. ComponentCount() - 1.
  TComponent* Components(int index) const;
  // An owned component by name, regardless of case; nullptr when there is none.
  TComponent* FindComponent(const AnsiString& name) const;

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  // The form-file reader and writer nest an object inside its parent component (a control
  // inside its panel or form). The reader hands each object the object it was nested in.
  virtual void SetParentComponent(TComponent* parent) { (void)parent; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  // Called by the reader on every component it read, once all of them are complete.
  virtual void Loaded() {}
  bool Loading() const { return FLoading; }
  void SetLoading(bool loading) { FLoading = loading; }

 private:
  TComponent* FOwner = nullptr;
  AnsiString FName;
  std::vector<TComponent*> FComponents;
  bool FLoading = false;
};

// The registry from which the reader creates components by class name.
void RegisterComponentClass(const TClassInfo& info);
template <class T>
bool RegisterComponentClass() {
  RegisterComponentClass(T::StaticClassInfo());
  return true;
}
// nullptr when no class of that name (regardless of case) is registered.
const TClassInfo* FindComponentClass(const AnsiString& name);

// Whether text is an identifier: a letter or '_', then letters, digits or '_'.
bool IsValidIdent(const AnsiString& text);
