// Run-time class information: each published class describes itself once in a TClassInfo
// (its name, its parent's information, its published properties, fields and methods). The
// form-file writer and reader work from these tables alone. vcl/Published.h holds the typed
// helpers that fill a table; vcl/Classes.h shows a complete example.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

#include "vcl/AnsiString.h"

class TClassInfo;
class TCollection;
class TComponent;

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;
  virtual ~TObject() = default;
  virtual AnsiString ClassName() const { return "TObject"; }
};

// The root of every class with published properties.
class TPersistent : public TObject {
 public:
  static const TClassInfo& StaticClassInfo();
  // Every published class overrides this with `return StaticClassInfo();`.
  virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
  AnsiString ClassName() const override;
};

enum class TPropertyKind {
  String,      // 'text', with '' for a quote, #nnn for a code and + continuations
  Integer,     // a number, or one of the property's named constants (clBtnFace)
  Boolean,     // True or False
  Enumeration, // one of the property's value names (taCenter)
  Set,         // [name, name]: bit i stands for value name i
  Event,       // the name of a published method of the form that is read
  Object,      // a sub-object whose own properties are written with a dot (Font.Name)
  StringList,  // ( 'a' 'b' )
  Collection,  // < item ... end item ... end >
};

// A named integer constant of an integer property (clBtnFace, DEFAULT_CHARSET).
struct TIdentMapEntry {
  std::int64_t value;
  const char* name;
};

struct TPublishedMethod;

// One published property. The accessors receive the object whose class declared it.
struct TPropertyInfo {
  AnsiString name;
  TPropertyKind kind = TPropertyKind::Integer;
  // Ordinal kinds (Integer, Boolean, Enumeration, Set): a value equal to this is not stored.
  std::optional<std::int64_t> defaultValue;
  // String: stored even when empty, for a text that starts out as another (Font.Name).
  bool storedWhenEmpty = false;
  std::vector<AnsiString> valueNames;   // Enumeration values and Set elements, by ordinal
  std::vector<TIdentMapEntry> idents;   // Integer constants
  std::int64_t minValue = INT32_MIN;    // Integer: the range of the value's C++ type
  std::int64_t maxValue = INT32_MAX;
  std::type_index eventType = typeid(void);

  std::function<AnsiString(TObject&)> getString;
  std::function<void(TObject&, const AnsiString&)> setString;
  std::function<std::int64_t(TObject&)> getOrdinal;  // Set: the bits
  std::function<void(TObject&, std::int64_t)> setOrdinal;
  std::function<std::vector<AnsiString>(TObject&)> getStrings;
  std::function<void(TObject&, const std::vector<AnsiString>&)> setStrings;
  std::function<TPersistent*(TObject&)> getSubObject;
  std::function<TCollection*(TObject&)> getCollection;
  // Events: whether one is assigned, whether it is the given method of root, and binding one.
  std::function<bool(TObject&)> eventAssigned;
  std::function<bool(TObject&, TObject& root, const TPublishedMethod&)> eventIs;
  std::function<void(TObject&, TObject& root, const TPublishedMethod&)> setEvent;

  // Whether the writer stores this property of object (not its default, not empty).
  bool IsStored(TObject& object) const;
};

// A published field of a form: the reader assigns the component of that name to it.
struct TPublishedField {
  AnsiString name;
  // Stores the component (or nullptr); false when the component does not fit the field's type.
  std::function<bool(TObject& owner, TComponent* component)> assign;
};

// A published method: an event handler found by name (OnClick = Button1Click).
struct TPublishedMethod {
  AnsiString name;
  std::type_index eventType = typeid(void);  // the TEvent<...> it fits
  // Writes the event bound to root into *event, a TEvent of eventType.
  std::function<void(TObject& root, void* event)> bind;
};

class TClassInfo {
 public:
  using Factory = TComponent* (*)(TComponent* owner);

  TClassInfo(AnsiString name, const TClassInfo* parent) : FName(std::move(name)), FParent(parent) {}

  const AnsiString& Name() const { return FName; }
  const TClassInfo* Parent() const { return FParent; }
  bool InheritsFrom(const TClassInfo& other) const;

  // Inherited properties first, then this class's own, each in declaration order.
  std::vector<const TPropertyInfo*> Properties() const;
  // Names are compared without regard to ASCII case.
  const TPropertyInfo* FindProperty(const AnsiString& name) const;
  const TPublishedField* FindField(const AnsiString& name) const;
  const TPublishedMethod* FindMethod(const AnsiString& name) const;
  std::vector<const TPublishedMethod*> Methods() const;

  // Components only: creates an instance owned by owner; nullptr for classes that cannot.
  bool CanCreate() const { return FFactory != nullptr; }
  TComponent* Create(TComponent* owner) const { return FFactory ? FFactory(owner) : nullptr; }

  // Filled once by DescribeClass (vcl/Published.h).
  std::vector<TPropertyInfo> ownProperties;
  std::vector<TPublishedField> ownFields;
  std::vector<TPublishedMethod> ownMethods;
  Factory FFactory = nullptr;

 private:
  AnsiString FName;
  const TClassInfo* FParent;
};

// ASCII case-insensitive comparison of names (identifiers in form files).
bool SameName(const AnsiString& a, const AnsiString& b);
