#include "vcl/Classes.h"

#include <algorithm>
#include <map>

#include "vcl/SysUtils.h"

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Each owned component leaves this list in its own destructor.
  while (!FComponents.empty()) delete FComponents.back();
  if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

const TClassInfo& TComponent::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TComponent, TPersistent>("TComponent");
  return info;
}

void TComponent::SetName(const AnsiString& name) {
  if (name == FName) return;
  if (!name.IsEmpty() && !IsValidIdent(name))
    throw EComponentError("Component name \"" + name + "\" is not a valid identifier");
  if (FOwner != nullptr && !name.IsEmpty()) {
    TComponent* other = FOwner->FindComponent(name);
    if (other != nullptr && other != this)
      throw EComponentError("A component named " + name + " already exists");
  }
  FName = name;
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) throw EListError::IndexOutOfBounds(index);
  return FComponents[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(const AnsiString& name) const {
  if (name.IsEmpty()) return nullptr;
  for (TComponent* c : FComponents)
    if (SameName(c->FName, name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->FOwner != nullptr) component->FOwner->RemoveComponent(component);
  if (!component->FName.IsEmpty() && FindComponent(component->FName) != nullptr)
    throw EComponentError("A component named " + component->FName + " already exists");
  FComponents.push_back(component);
  component->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* component) {
  auto at = std::find(FComponents.begin(), FComponents.end(), component);
  if (at == FComponents.end()) return;
  FComponents.erase(at);
  component->FOwner = nullptr;
}

namespace {
std::map<std::string, const TClassInfo*>& Registry() {
  static std::map<std::string, const TClassInfo*> registry;
  return registry;
}
std::string Key(const AnsiString& name) { return AnsiUpperCase(name).str(); }
}  // namespace

void RegisterComponentClass(const TClassInfo& info) { Registry()[Key(info.Name())] = &info; }

const TClassInfo* FindComponentClass(const AnsiString& name) {
  auto at = Registry().find(Key(name));
  return at == Registry().end() ? nullptr : at->second;
}

bool IsValidIdent(const AnsiString& text) {
  if (text.IsEmpty()) return false;
  for (int i = 1; i <= text.Length(); ++i) {
    char c = text[i];
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 1)) return false;
  }
  return true;
}
