#include "vcl/ClassInfo.h"

#include "vcl/Published.h"

bool SameName(const AnsiString& a, const AnsiString& b) {
  if (a.Length() != b.Length()) return false;
  for (int i = 1; i <= a.Length(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

const TClassInfo& TPersistent::StaticClassInfo() {
  static const TClassInfo info("TPersistent", nullptr);
  return info;
}

AnsiString TPersistent::ClassName() const { return ClassInfo().Name(); }

bool TPropertyInfo::IsStored(TObject& object) const {
  switch (kind) {
    case TPropertyKind::String:
      return storedWhenEmpty || !getString(object).IsEmpty();
    case TPropertyKind::Integer:
    case TPropertyKind::Boolean:
    case TPropertyKind::Enumeration:
    case TPropertyKind::Set:
      return !defaultValue || getOrdinal(object) != *defaultValue;
    case TPropertyKind::Event:
      return eventAssigned(object);
    case TPropertyKind::StringList:
      return !getStrings(object).empty();
    case TPropertyKind::Object:
    case TPropertyKind::Collection:
      return true;  // the writer looks inside
  }
  return true;
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->FParent)
    if (c == &other) return true;
  return false;
}

std::vector<const TPropertyInfo*> TClassInfo::Properties() const {
  std::vector<const TPropertyInfo*> result;
  if (FParent != nullptr) result = FParent->Properties();
  for (const TPropertyInfo& p : ownProperties) result.push_back(&p);
  return result;
}

const TPropertyInfo* TClassInfo::FindProperty(const AnsiString& name) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->FParent)
    for (const TPropertyInfo& p : c->ownProperties)
      if (SameName(p.name, name)) return &p;
  return nullptr;
}

const TPublishedField* TClassInfo::FindField(const AnsiString& name) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->FParent)
    for (const TPublishedField& f : c->ownFields)
      if (SameName(f.name, name)) return &f;
  return nullptr;
}

const TPublishedMethod* TClassInfo::FindMethod(const AnsiString& name) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->FParent)
    for (const TPublishedMethod& m : c->ownMethods)
      if (SameName(m.name, name)) return &m;
  return nullptr;
}

std::vector<const TPublishedMethod*> TClassInfo::Methods() const {
  std::vector<const TPublishedMethod*> result;
  if (FParent != nullptr) result = FParent->Methods();
  for (const TPublishedMethod& m : ownMethods) result.push_back(&m);
  return result;
}
