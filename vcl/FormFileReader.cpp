// Building components from a parsed form file.
#include <exception>

#include "vcl/Collections.h"
#include "vcl/FormFile.h"
#include "vcl/FormFileTree.h"

namespace {

// Builds live components under an existing root from the text of a form file. ReadComponentText
// parses the text first, so a syntax error leaves the root untouched; Reader then walks the tree,
// creating children, filling published fields and setting properties through the class
// information. Setters throw Fault, which Guarded turns into an EFormFileError with source and
// line. Components are marked as loading while the tree is read, and Loaded is called once the
// whole tree is in place. If anything throws, Read has Undo clear the assigned fields and delete
// the created components.
AnsiString Quote(const AnsiString& text) { return "'" + text + "'"; }

AnsiString JoinNames(const std::vector<AnsiString>& names) {
  AnsiString result;
  for (std::size_t i = 0; i < names.size(); ++i) result += (i ? ", " : "") + names[i];
  return result;
}

// Raised inside the reader with the line at hand; becomes an EFormFileError at the top.
struct Fault {
  // Can be more exact than the line given to Guarded: a bad entry in a list carries its own line,
  // not that of the property.
  int line;
  AnsiString what;
};

class Reader {
 public:
  // Keeps a reference to root, which must outlive the reader.
  Reader(TComponent& root, AnsiString source) : root_(root), source_(std::move(source)) {}

  void Read(const TFormObject& tree) {
    try {
      // Whatever is thrown is passed on unchanged after the clean-up, even an exception that
      // Guarded does not convert.
      Build(tree);
    } catch (...) {
      Undo();
      throw;
    }
  }

 private:
  [[noreturn]] void Fail(int line, const AnsiString& what) const { throw EFormFileError(source_, line, what); }

  void Build(const TFormObject& tree) {
    // Checked before anything is set, so a file for another class does not rename the root or
    // change its properties.
    if (!SameName(tree.className, root_.ClassName()))
      Fail(tree.line, "the form file describes a " + tree.className + ", not a " + root_.ClassName());
    Guarded(tree.line, [&] { root_.SetName(tree.name); });
    root_.SetLoading(true);
    // The root takes index 0, on which the loop over Loaded relies by starting at 1.
    loading_.push_back(&root_);
    ReadObjectBody(root_, tree);
    // The flag is cleared on all components before the first Loaded runs, so no Loaded meets a
    // component still marked as loading. loading_ is in file order, so below the root a
    // container's Loaded comes before those of its children.
    for (TComponent* c : loading_) c->SetLoading(false);
    // The root last: its Loaded may rely on complete children.
    for (std::size_t i = 1; i < loading_.size(); ++i) Guarded(tree.line, [&] { loading_[i]->Loaded(); });
    Guarded(tree.line, [&] { root_.Loaded(); });
  }

  void ReadObjectBody(TComponent& component, const TFormObject& node) {
    // The component's own properties are set before its children are created, even where the file
    // has them after a child.
    for (const TFormProperty& property : node.properties)
      ApplyProperty(component, component.ClassInfo(), property, component.ClassName());
    for (const TFormObject& child : node.children) ReadChild(component, child);
  }

  void ReadChild(TComponent& parent, const TFormObject& node) {
    const TClassInfo* info = FindComponentClass(node.className);
    if (info == nullptr) Fail(node.line, "unknown class " + Quote(node.className));
    if (!info->CanCreate()) Fail(node.line, "class " + info->Name() + " cannot be created from a form file");
    TComponent* component = nullptr;
    // The root owns components at any depth; nesting in the file decides only the parent set
    // further down.
    Guarded(node.line, [&] { component = info->Create(&root_); });
    // Recorded at once, before any step that can fail, since Undo deletes only what is listed
    // here.
    created_.push_back(component);
    // Compares addresses: later steps look properties up through the component's own ClassInfo,
    // which must be the entry it was created from.
    if (&component->ClassInfo() != info)
      Fail(node.line, "class " + info->Name() + " does not report its own class information");
    component->SetLoading(true);
    loading_.push_back(component);
    Guarded(node.line, [&] { component->SetName(node.name); });
    if (!node.name.IsEmpty()) {
      // A name without a matching published field is accepted; the component is then reachable
      // only through the root and its parent.
      if (const TPublishedField* field = root_.ClassInfo().FindField(node.name)) {
        if (!field->assign(root_, component))
          Fail(node.line, "field " + Quote(field->name) + " of " + root_.ClassName() + " cannot hold a " + info->Name());
        // Reached only after a successful assign, so Undo resets just the fields that were really
        // set.
        assigned_.push_back(field);
      }
    }
    Guarded(node.line, [&] { component->SetParentComponent(&parent); });
    ReadObjectBody(*component, node);
  }

  // A property of target (of class info); owner names the class in messages.
  void ApplyProperty(TObject& target, const TClassInfo& info, const TFormProperty& property, const AnsiString& owner) {
    // The whole name is looked up first, then split at the first dot. For Font.Name, dot is 5, the
    // head is Font, and the search goes on for Name in the class of the sub-object.
    TObject* object = &target;
    const TClassInfo* cls = &info;
    AnsiString rest = property.name;
    const TPropertyInfo* found = cls->FindProperty(rest);
    // Reach into sub-objects part by part: Font.Name.
    while (found == nullptr && rest.Pos(".") > 0) {
      int dot = rest.Pos(".");
      const TPropertyInfo* head = cls->FindProperty(rest.SubString(1, dot - 1));
      // Leaves found null, so the dotted name is reported in full as unknown.
      if (head == nullptr || head->kind != TPropertyKind::Object) break;
      TPersistent* sub = head->getSubObject(*object);
      if (sub == nullptr) Fail(property.line, "property " + Quote(property.name) + " of " + owner + " has no object");
      object = sub;
      cls = &sub->ClassInfo();
      rest = rest.SubString(dot + 1, rest.Length());
      found = cls->FindProperty(rest);
    }
    if (found == nullptr) Fail(property.line, "unknown property " + Quote(property.name) + " of " + owner);
    // Passes the full dotted name for messages, while object and found already point to the
    // innermost part.
    Guarded(property.line, [&] { SetValue(*object, *found, property.value, property.name, owner); });
  }

  // A property's value in the file, and how to name it in messages: "'Left' of TGadget".
  struct Assignment {
    TObject& object;
    const TPropertyInfo& property;
    const TFormValue& value;
    AnsiString what;

    // Throws Fault rather than EFormFileError because the static setters have no access to
    // source_.
    [[noreturn]] void Refuse(const AnsiString& why) const { throw Fault{value.line, "bad value for " + what + ": " + why}; }
    [[noreturn]] void Expected(const AnsiString& expected) const { Refuse(expected + " is expected"); }
  };

  // One setter per kind of property, as the parser has one per kind of value.
  void SetValue(TObject& object, const TPropertyInfo& p, const TFormValue& value, const AnsiString& name,
                const AnsiString& owner) {
    const Assignment a{object, p, value, Quote(name) + " of " + owner};
    switch (p.kind) {
      case TPropertyKind::String: return SetString(a);
      case TPropertyKind::Integer: return SetInteger(a);
      case TPropertyKind::Boolean: return SetBoolean(a);
      case TPropertyKind::Enumeration: return SetEnumeration(a);
      case TPropertyKind::Set: return SetSet(a);
      case TPropertyKind::Event: return SetEvent(a);
      case TPropertyKind::StringList: return SetStringList(a);
      case TPropertyKind::Collection: return SetCollection(a);
      // Reached when a name stops at the object itself, as in Font = 1.
      case TPropertyKind::Object:
        throw Fault{value.line, "property " + a.what + " takes no value of its own; set its parts (" + name + ".Name)"};
    }
  }

  static void SetString(const Assignment& a) {
    if (a.value.kind != TFormValue::Kind::String) a.Expected("a text");
    a.property.setString(a.object, a.value.text);
  }

  // A number, or a constant the property knows by name (clBtnFace), within the property's range.
  static void SetInteger(const Assignment& a) {
    const TPropertyInfo& p = a.property;
    std::int64_t number = 0;
    if (a.value.kind == TFormValue::Kind::Integer) {
      number = a.value.number;
    } else if (a.value.kind == TFormValue::Kind::Identifier) {
      const TIdentMapEntry* entry = nullptr;
      // The search does not stop at a match, so of several entries with the same name the last one
      // counts.
      for (const TIdentMapEntry& e : p.idents)
        if (SameName(e.name, a.value.text)) entry = &e;
      if (entry == nullptr) a.Refuse(Quote(a.value.text) + " is not a known constant");
      number = entry->value;
    } else {
      a.Expected("a number");
    }
    // Applies to named constants as well as to written numbers.
    if (number < p.minValue || number > p.maxValue) a.Refuse(AnsiString(std::to_string(number)) + " is out of range");
    p.setOrdinal(a.object, number);
  }

  static void SetBoolean(const Assignment& a) {
    // A quoted 'True' is a String value, not an Identifier, and so is refused, as are 0 and 1.
    const bool named = a.value.kind == TFormValue::Kind::Identifier;
    if (named && SameName(a.value.text, "True"))
      a.property.setOrdinal(a.object, 1);
    else if (named && SameName(a.value.text, "False"))
      a.property.setOrdinal(a.object, 0);
    else
      a.Expected("True or False");
  }

  static void SetEnumeration(const Assignment& a) {
    const std::vector<AnsiString>& names = a.property.valueNames;
    if (a.value.kind != TFormValue::Kind::Identifier) a.Expected("one of " + JoinNames(names));
    // The position in valueNames is the stored ordinal, so the order of that list matters; the
    // writer indexes it the same way.
    a.property.setOrdinal(a.object, static_cast<std::int64_t>(IndexOf(a, a.value.text)));
  }

  // [name, name]: a bit for each element named.
  static void SetSet(const Assignment& a) {
    if (a.value.kind != TFormValue::Kind::Set) a.Expected("a set [" + JoinNames(a.property.valueNames) + "]");
    std::int64_t bits = 0;
    // With value names A, B, C, the set [A, C] gives 1 | 4 = 5. Naming an element twice changes
    // nothing, and [] gives 0.
    for (const AnsiString& element : a.value.names) bits |= std::int64_t{1} << IndexOf(a, element);
    a.property.setOrdinal(a.object, bits);
  }

  // Where name stands among the property's value names.
  static std::size_t IndexOf(const Assignment& a, const AnsiString& name) {
    const std::vector<AnsiString>& names = a.property.valueNames;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (SameName(names[i], name)) return i;
    a.Refuse(Quote(name) + " is not one of " + JoinNames(names));
  }

  // A published method of the root whose type fits the event.
  void SetEvent(const Assignment& a) const {
    if (a.value.kind != TFormValue::Kind::Identifier) a.Expected("a handler name");
    // Handlers are looked up on the root, not on the component that has the event.
    const TPublishedMethod* method = root_.ClassInfo().FindMethod(a.value.text);
    if (method == nullptr)
      throw Fault{a.value.line, "unknown handler " + Quote(a.value.text) + " for " + a.what + ": " +
                                    root_.ClassName() + " has no such published method"};
    if (method->eventType != a.property.eventType)
      throw Fault{a.value.line, "handler " + Quote(a.value.text) + " does not fit " + a.what};
    a.property.setEvent(a.object, root_, *method);
  }

  static void SetStringList(const Assignment& a) {
    if (a.value.kind != TFormValue::Kind::List) a.Expected("a list of texts ( '...' )");
    std::vector<AnsiString> texts;
    // The parser also lets numbers into a list; they are refused here. Texts are gathered first,
    // so a bad entry leaves the property unset.
    for (const TFormValue& item : a.value.items) {
      if (item.kind != TFormValue::Kind::String)
        throw Fault{item.line, "bad value for " + a.what + ": the list holds texts only"};
      texts.push_back(item.text);
    }
    a.property.setStrings(a.object, texts);
  }

  // The collection emptied, then an entry for each item with its properties.
  void SetCollection(const Assignment& a) {
    if (a.value.kind != TFormValue::Kind::Collection) a.Expected("a collection < item ... end >");
    TCollection* collection = a.property.getCollection(a.object);
    if (collection == nullptr) throw Fault{a.value.line, "property " + a.what + " has no collection"};
    collection->Clear();
    for (const TFormItem& item : a.value.collection) {
      TPersistent& entry = collection->AddItem();
      // Items go through ApplyProperty like components, so dotted names and nested collections
      // work in them too.
      for (const TFormProperty& property : item.properties)
        ApplyProperty(entry, entry.ClassInfo(), property, entry.ClassName());
    }
  }

  // Runs action; a fault or a framework error inside it becomes an error of this line.
  template <class Action>
  void Guarded(int line, Action action) {
    // Calls nest, for instance through collection items. The first handler keeps an inner error as
    // it is, with its closer line, and a Fault brings its own line; only other standard exceptions
    // get the line passed in.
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
    // Fields are cleared before the deletions, so none is left pointing to a deleted component.
    // Going backwards deletes children before their containers. Values already set on the root are
    // not restored.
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
  // Prefers the given name, then the root name read from the file, then that of the existing root.
  AnsiString source = !sourceName.IsEmpty() ? sourceName : !tree.name.IsEmpty() ? tree.name : fallback;
  Reader(root, source).Read(tree);
}
