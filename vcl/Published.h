// Typed helpers that fill a class's published table. Getters and setters may be fields
// (&TTypomat::FKeys), methods (&TTypomat::SetKeys, by value or by const reference) or
// callables taking the object; see the example in vcl/Classes.h.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

#include "vcl/ClassInfo.h"
#include "vcl/Events.h"

// Marks a property without a declared default: it is always stored.
struct TNoDefault {};
inline constexpr TNoDefault NoDefault{};

namespace published_detail {

template <class T, class Get>
decltype(auto) Read(const Get& get, T& object) {
  return std::invoke(get, object);
}

template <class T, class Set, class V>
void Write(const Set& set, T& object, V&& value) {
  if constexpr (std::is_member_object_pointer_v<Set>)
    object.*set = std::forward<V>(value);
  else
    std::invoke(set, object, std::forward<V>(value));
}

template <class T, class Get>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<const Get&, T&>>;

template <class D>
std::optional<std::int64_t> DefaultOf(const D& value) {
  if constexpr (std::is_same_v<D, TNoDefault>)
    return std::nullopt;
  else
    return static_cast<std::int64_t>(value);
}

// Sets are integral bit masks, enumerations used as masks, or classes with Bits() and a
// constructor from the bits (TShiftState, TSet).
template <class V>
std::int64_t BitsOf(const V& value) {
  if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
    return static_cast<std::int64_t>(value);
  else
    return static_cast<std::int64_t>(value.Bits());
}

template <class V>
V FromBits(std::int64_t bits) {
  if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
    return static_cast<V>(bits);
  else
    return V(static_cast<decltype(std::declval<V>().Bits())>(bits));
}

template <class P>
auto* PointerOf(P&& value) {
  if constexpr (std::is_pointer_v<std::remove_cvref_t<P>>)
    return value;
  else
    return &value;
}

template <class E>
struct EventTraits : std::false_type {};
template <class... Args>
struct EventTraits<TEvent<Args...>> : std::true_type {};

template <class M>
struct MethodTraits;
template <class C, class... Args>
struct MethodTraits<void (C::*)(Args...)> {
  using Class = C;
  using Event = TEvent<Args...>;
};

}  // namespace published_detail

template <class T>
class TPublished {
 public:
  explicit TPublished(TClassInfo& info) : FInfo(info) {}

  template <class Get, class Set>
  void DefineStringProperty(const char* name, Get get, Set set) {
    TPropertyInfo& p = Add(name, TPropertyKind::String);
    p.getString = [get](TObject& o) { return AnsiString(published_detail::Read(get, Self(o))); };
    p.setString = [set](TObject& o, const AnsiString& v) { published_detail::Write(set, Self(o), v); };
  }

  // A text that starts out as another (Font.Name): stored even when empty, or an empty text
  // would read back as the initial one.
  template <class Get, class Set>
  void DefineStringProperty(const char* name, TNoDefault, Get get, Set set) {
    DefineStringProperty(name, get, set);
    FInfo.ownProperties.back().storedWhenEmpty = true;
  }

  // idents: named constants that the form file may use for a value (and the writer prefers).
  template <class D, class Get, class Set>
  void DefineIntegerProperty(const char* name, D defaultValue, Get get, Set set,
                             std::vector<TIdentMapEntry> idents = {}) {
    using V = published_detail::ValueOf<T, Get>;
    TPropertyInfo& p = AddOrdinal(name, TPropertyKind::Integer, defaultValue, get, set);
    p.idents = std::move(idents);
    if constexpr (std::is_integral_v<V>) {
      constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
      constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
      p.minValue = std::is_signed_v<V> ? std::max<std::int64_t>(std::numeric_limits<V>::min(), lowest) : 0;
      p.maxValue = static_cast<std::uint64_t>(std::numeric_limits<V>::max()) > static_cast<std::uint64_t>(highest)
                       ? highest
                       : static_cast<std::int64_t>(std::numeric_limits<V>::max());
    }
  }

  template <class D, class Get, class Set>
  void DefineBooleanProperty(const char* name, D defaultValue, Get get, Set set) {
    AddOrdinal(name, TPropertyKind::Boolean, defaultValue, get, set);
  }

  // names: the value names in ordinal order (taLeftJustify, taRightJustify, taCenter).
  template <class D, class Get, class Set>
  void DefineEnumProperty(const char* name, std::vector<AnsiString> names, D defaultValue, Get get, Set set) {
    TPropertyInfo& p = AddOrdinal(name, TPropertyKind::Enumeration, defaultValue, get, set);
    p.valueNames = std::move(names);
  }

  // names: the element names by bit (biSystemMenu = bit 0, ...); the default is a bit mask.
  template <class D, class Get, class Set>
  void DefineSetProperty(const char* name, std::vector<AnsiString> names, D defaultValue, Get get, Set set) {
    using V = published_detail::ValueOf<T, Get>;
    TPropertyInfo& p = Add(name, TPropertyKind::Set);
    p.defaultValue = published_detail::DefaultOf(defaultValue);
    p.valueNames = std::move(names);
    p.getOrdinal = [get](TObject& o) { return published_detail::BitsOf(published_detail::Read(get, Self(o))); };
    p.setOrdinal = [set](TObject& o, std::int64_t v) {
      published_detail::Write(set, Self(o), published_detail::FromBits<V>(v));
    };
  }

  // The getter yields the TEvent<...>; only handlers of exactly that type can be assigned.
  template <class Get, class Set>
  void DefineEventProperty(const char* name, Get get, Set set) {
    using E = published_detail::ValueOf<T, Get>;
    static_assert(published_detail::EventTraits<E>::value, "an event property holds a TEvent");
    TPropertyInfo& p = Add(name, TPropertyKind::Event);
    p.eventType = typeid(E);
    p.eventAssigned = [get](TObject& o) { return published_detail::Read(get, Self(o)).Assigned(); };
    p.eventIs = [get](TObject& o, TObject& root, const TPublishedMethod& m) {
      if (m.eventType != std::type_index(typeid(E))) return false;
      E handler;
      m.bind(root, &handler);
      return published_detail::Read(get, Self(o)) == handler;
    };
    p.setEvent = [set](TObject& o, TObject& root, const TPublishedMethod& m) {
      E handler;
      m.bind(root, &handler);
      published_detail::Write(set, Self(o), handler);
    };
  }

  // A sub-object (Font): the getter yields a pointer or reference to a TPersistent whose own
  // table describes Font.Name, Font.Height ...
  template <class Get>
  void DefineSubProperties(const char* name, Get get) {
    TPropertyInfo& p = Add(name, TPropertyKind::Object);
    p.getSubObject = [get](TObject& o) -> TPersistent* {
      return published_detail::PointerOf(published_detail::Read(get, Self(o)));
    };
  }

  // A list of texts: the getter yields something a std::vector<AnsiString> can be made from,
  // the setter takes a const std::vector<AnsiString>&.
  template <class Get, class Set>
  void DefineStringListProperty(const char* name, Get get, Set set) {
    TPropertyInfo& p = Add(name, TPropertyKind::StringList);
    p.getStrings = [get](TObject& o) { return std::vector<AnsiString>(published_detail::Read(get, Self(o))); };
    p.setStrings = [set](TObject& o, const std::vector<AnsiString>& v) { published_detail::Write(set, Self(o), v); };
  }

  // A collection (ListView Columns): the getter yields a pointer or reference to a TCollection.
  template <class Get>
  void DefineCollectionProperty(const char* name, Get get) {
    TPropertyInfo& p = Add(name, TPropertyKind::Collection);
    p.getCollection = [get](TObject& o) -> TCollection* {
      return published_detail::PointerOf(published_detail::Read(get, Self(o)));
    };
  }

  // A form's component field: `TEdit* Edit1;` declared as DefineField("Edit1", &TForm1::Edit1).
  template <class C>
  void DefineField(const char* name, C* T::*field) {
    FInfo.ownFields.push_back({name, [field](TObject& owner, TComponent* component) {
                                 if (component == nullptr) {
                                   Self(owner).*field = nullptr;
                                   return true;
                                 }
                                 C* fitting = dynamic_cast<C*>(component);
                                 if (fitting == nullptr) return false;
                                 Self(owner).*field = fitting;
                                 return true;
                               }});
  }

  // A handler: `void Button1Click(TObject* Sender);` declared as
  // DefineMethod("Button1Click", &TForm1::Button1Click).
  template <class M>
  void DefineMethod(const char* name, M method) {
    using C = typename published_detail::MethodTraits<M>::Class;
    using E = typename published_detail::MethodTraits<M>::Event;
    FInfo.ownMethods.push_back({name, typeid(E), [method](TObject& root, void* event) {
                                  *static_cast<E*>(event) = E(static_cast<C*>(&Self(root)), method);
                                }});
  }

 private:
  static T& Self(TObject& object) { return static_cast<T&>(object); }

  TPropertyInfo& Add(const char* name, TPropertyKind kind) {
    FInfo.ownProperties.emplace_back();
    TPropertyInfo& p = FInfo.ownProperties.back();
    p.name = name;
    p.kind = kind;
    return p;
  }

  template <class D, class Get, class Set>
  TPropertyInfo& AddOrdinal(const char* name, TPropertyKind kind, D defaultValue, Get get, Set set) {
    using V = published_detail::ValueOf<T, Get>;
    TPropertyInfo& p = Add(name, kind);
    p.defaultValue = published_detail::DefaultOf(defaultValue);
    p.getOrdinal = [get](TObject& o) { return static_cast<std::int64_t>(published_detail::Read(get, Self(o))); };
    p.setOrdinal = [set](TObject& o, std::int64_t v) {
      if constexpr (std::is_same_v<V, bool>)
        published_detail::Write(set, Self(o), v != 0);
      else
        published_detail::Write(set, Self(o), static_cast<V>(v));
    };
    return p;
  }

  TClassInfo& FInfo;
};

// Builds the class information of T (whose parent class is Base) by handing a TPublished<T>
// to define. Components that can be made from an owner get a factory for the reader.
template <class T, class Base, class Define>
TClassInfo DescribeClass(const char* name, Define define) {
  TClassInfo info(name, &Base::StaticClassInfo());
  TPublished<T> published(info);
  define(published);
  if constexpr (std::is_base_of_v<TComponent, T> && !std::is_abstract_v<T> &&
                std::is_constructible_v<T, TComponent*>)
    info.FFactory = [](TComponent* owner) -> TComponent* { return new T(owner); };
  return info;
}

template <class T, class Base>
TClassInfo DescribeClass(const char* name) {
  return DescribeClass<T, Base>(name, [](TPublished<T>&) {});
}
