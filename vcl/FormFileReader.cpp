// Building components from a parsed form file.
#include <exception>

#include "vcl/Collections.h"
#include "vcl/FormFile.h"
#include "vcl/FormFileTree.h"

namespace {

AnsiString Quote(const AnsiString& text) { return "'" + text + "'"; }

AnsiString JoinNames(const std::vector<AnsiString>& names) {
  AnsiString result;
  for (std::size_t i = 0; i < names.size(); ++i) result += (i ? ", " : "") + names[i];
  return result;
}

// Raised inside the reader with the line at hand; becomes an EFormFileError at the top.
struct Fault {
  int line;
  AnsiString what;
};

class Reader {
 public:
  Reader(TComponent& root, AnsiString source) : root_(root), source_(std::move(source)) {}

  void Read(const TFormObject& tree) {
    try {
      Build(tree);
    } catch (...) {
      Undo();
      throw;
    }
  }

 private:
  [[noreturn]] void Fail(int line, const AnsiString& what) const { throw EFormFileError(source_, line, what); }

  void Build(const TFormObject& tree) {
    if (!SameName(tree.className, root_.ClassName()))
      Fail(tree.line, "the form file describes a " + tree.className + ", not a " + root_.ClassName());
    Guarded(tree.line, [&] { root_.SetName(tree.name); });
    root_.SetLoading(true);
    loading_.push_back(&root_);
    ReadObjectBody(root_, tree);
    for (TComponent* c : loading_) c->SetLoading(false);
    // The root last: its Loaded may rely on complete children.
    for (std::size_t i = 1; i < loading_.size(); ++i) Guarded(tree.line, [&] { loading_[i]->Loaded(); });
    Guarded(tree.line, [&] { root_.Loaded(); });
  }

  void ReadObjectBody(TComponent& component, const TFormObject& node) {
    for (const TFormProperty& property : node.properties)
      ApplyProperty(component, component.ClassInfo(), property, component.ClassName());
    for (const TFormObject& child : node.children) ReadChild(component, child);
  }

  void ReadChild(TComponent& parent, const TFormObject& node) {
    const TClassInfo* info = FindComponentClass(node.className);
    if (info == nullptr) Fail(node.line, "unknown class " + Quote(node.className));
    if (!info->CanCreate()) Fail(node.line, "class " + info->Name() + " cannot be created from a form file");
    TComponent* component = nullptr;
    Guarded(node.line, [&] { component = info->Create(&root_); });
    created_.push_back(component);
    if (&component->ClassInfo() != info)
      Fail(node.line, "class " + info->Name() + " does not report its own class information");
    component->SetLoading(true);
    loading_.push_back(component);
    Guarded(node.line, [&] { component->SetName(node.name); });
    if (!node.name.IsEmpty()) {
      if (const TPublishedField* field = root_.ClassInfo().FindField(node.name)) {
        if (!field->assign(root_, component))
          Fail(node.line, "field " + Quote(field->name) + " of " + root_.ClassName() + " cannot hold a " + info->Name());
        assigned_.push_back(field);
      }
    }
    Guarded(node.line, [&] { component->SetParentComponent(&parent); });
    ReadObjectBody(*component, node);
  }

  // A property of target (of class info); owner names the class in messages.
  void ApplyProperty(TObject& target, const TClassInfo& info, const TFormProperty& property, const AnsiString& owner) {
    TObject* object = &target;
    const TClassInfo* cls = &info;
    AnsiString rest = property.name;
    const TPropertyInfo* found = cls->FindProperty(rest);
    // Reach into sub-objects part by part: Font.Name.
    while (found == nullptr && rest.Pos(".") > 0) {
      int dot = rest.Pos(".");
      const TPropertyInfo* head = cls->FindProperty(rest.SubString(1, dot - 1));
      if (head == nullptr || head->kind != TPropertyKind::Object) break;
      TPersistent* sub = head->getSubObject(*object);
      if (sub == nullptr) Fail(property.line, "property " + Quote(property.name) + " of " + owner + " has no object");
      object = sub;
      cls = &sub->ClassInfo();
      rest = rest.SubString(dot + 1, rest.Length());
      found = cls->FindProperty(rest);
    }
    if (found == nullptr) Fail(property.line, "unknown property " + Quote(property.name) + " of " + owner);
    Guarded(property.line, [&] { SetValue(*object, *found, property.value, property.name, owner); });
  }

  void SetValue(TObject& object, const TPropertyInfo& p, const TFormValue& value, const AnsiString& name,
                const AnsiString& owner) {
    const AnsiString what = Quote(name) + " of " + owner;
    auto bad = [&](const AnsiString& expected) -> void {
      throw Fault{value.line, "bad value for " + what + ": " + expected + " is expected"};
    };
    using K = TFormValue::Kind;
    switch (p.kind) {
      case TPropertyKind::String:
        if (value.kind != K::String) bad("a text");
        p.setString(object, value.text);
        return;
      case TPropertyKind::Integer: {
        std::int64_t number = 0;
        if (value.kind == K::Integer) {
          number = value.number;
        } else if (value.kind == K::Identifier) {
          const TIdentMapEntry* entry = nullptr;
          for (const TIdentMapEntry& e : p.idents)
            if (SameName(e.name, value.text)) entry = &e;
          if (entry == nullptr)
            throw Fault{value.line, "bad value for " + what + ": " + Quote(value.text) + " is not a known constant"};
          number = entry->value;
        } else {
          bad("a number");
        }
        if (number < p.minValue || number > p.maxValue)
          throw Fault{value.line, "bad value for " + what + ": " + AnsiString(std::to_string(number)) +
                                      " is out of range"};
        p.setOrdinal(object, number);
        return;
      }
      case TPropertyKind::Boolean:
        if (value.kind == K::Identifier && SameName(value.text, "True"))
          p.setOrdinal(object, 1);
        else if (value.kind == K::Identifier && SameName(value.text, "False"))
          p.setOrdinal(object, 0);
        else
          bad("True or False");
        return;
      case TPropertyKind::Enumeration:
        if (value.kind != K::Identifier) bad("one of " + JoinNames(p.valueNames));
        for (std::size_t i = 0; i < p.valueNames.size(); ++i)
          if (SameName(p.valueNames[i], value.text)) {
            p.setOrdinal(object, static_cast<std::int64_t>(i));
            return;
          }
        throw Fault{value.line, "bad value for " + what + ": " + Quote(value.text) + " is not one of " +
                                    JoinNames(p.valueNames)};
      case TPropertyKind::Set: {
        if (value.kind != K::Set) bad("a set [" + JoinNames(p.valueNames) + "]");
        std::int64_t bits = 0;
        for (const AnsiString& element : value.names) {
          std::size_t i = 0;
          while (i < p.valueNames.size() && !SameName(p.valueNames[i], element)) ++i;
          if (i == p.valueNames.size())
            throw Fault{value.line, "bad value for " + what + ": " + Quote(element) + " is not one of " +
                                        JoinNames(p.valueNames)};
          bits |= std::int64_t{1} << i;
        }
        p.setOrdinal(object, bits);
        return;
      }
      case TPropertyKind::Event: {
        if (value.kind != K::Identifier) bad("a handler name");
        const TPublishedMethod* method = root_.ClassInfo().FindMethod(value.text);
        if (method == nullptr)
          throw Fault{value.line, "unknown handler " + Quote(value.text) + " for " + what + ": " + root_.ClassName() +
                                      " has no such published method"};
        if (method->eventType != p.eventType)
          throw Fault{value.line, "handler " + Quote(value.text) + " does not fit " + what};
        p.setEvent(object, root_, *method);
        return;
      }
      case TPropertyKind::StringList: {
        if (value.kind != K::List) bad("a list of texts ( '...' )");
        std::vector<AnsiString> texts;
        for (const TFormValue& item : value.items) {
          if (item.kind != K::String)
            throw Fault{item.line, "bad value for " + what + ": the list holds texts only"};
          texts.push_back(item.text);
        }
        p.setStrings(object, texts);
        return;
      }
      case TPropertyKind::Collection: {
        if (value.kind != K::Collection) bad("a collection < item ... end >");
        TCollection* collection = p.getCollection(object);
        if (collection == nullptr) throw Fault{value.line, "property " + what + " has no collection"};
        collection->Clear();
        for (const TFormItem& item : value.collection) {
          TPersistent& entry = collection->AddItem();
          for (const TFormProperty& property : item.properties)
            ApplyProperty(entry, entry.ClassInfo(), property, entry.ClassName());
        }
        return;
      }
      case TPropertyKind::Object:
        throw Fault{value.line, "property " + what + " takes no value of its own; set its parts (" + name + ".Name)"};
    }
  }

  // Runs action; a fault or a framework error inside it becomes an error of this line.
  template <class Action>
  void Guarded(int line, Action action) {
    try {
      action();
    } catch (const EFormFileError&) {
      throw;
    } catch (const Fault& fault) {
      Fail(fault.line, fault.what);
    } catch (const std::exception& error) {
      Fail(line, error.what());
    }
  }

  void Undo() {
    for (const TPublishedField* field : assigned_) field->assign(root_, nullptr);
    for (auto c = created_.rbegin(); c != created_.rend(); ++c) delete *c;
    root_.SetLoading(false);
  }

  TComponent& root_;
  AnsiString source_;
  std::vector<TComponent*> created_;
  std::vector<TComponent*> loading_;
  std::vector<const TPublishedField*> assigned_;
};

}  // namespace

void ReadComponentText(const AnsiString& text, TComponent& root, const AnsiString& sourceName) {
  AnsiString fallback = root.Name().IsEmpty() ? root.ClassName() : root.Name();
  TFormObject tree = ParseFormText(text, sourceName, fallback);
  AnsiString source = !sourceName.IsEmpty() ? sourceName : !tree.name.IsEmpty() ? tree.name : fallback;
  Reader(root, source).Read(tree);
}
