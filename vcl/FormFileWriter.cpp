// Writing a component and the components it owns as a form file.
#include <string>

#include "vcl/Collections.h"
#include "vcl/FormFile.h"

namespace {

// 'text' with '' for a quote; characters outside printable ASCII as #nnn.
AnsiString TextLiteral(const AnsiString& text) {
  // The loop would give nothing for an empty text, leaving no value after the '='.
  if (text.IsEmpty()) return "''";
  std::string out;
  // Tells whether a quote is open in out. A line break between a and b comes out as 'a'#13#10'b',
  // without blanks, so that the parser joins the parts into one text again.
  bool quoted = false;
  for (char c : text.str()) {
    // Unsigned, so that a byte such as 200 is written as #200 and not as a negative number.
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 32 && u < 127) {
      if (!quoted) out += '\'';
      quoted = true;
      out += c;
      if (c == '\'') out += '\'';
    } else {
      if (quoted) out += '\'';
      quoted = false;
      out += '#' + std::to_string(u);
    }
  }
  if (quoted) out += '\'';
  return AnsiString(out);
}

// Writes the root and the components it owns as nested objects. The nesting is found afresh from
// Container for each component, and values are written in the notation the parser accepts.
class Writer {
 public:
  explicit Writer(TComponent& root) : root_(root) {}

  AnsiString Write() {
    WriteObject(root_, 0);
    return AnsiString(out_);
  }

 private:
  [[noreturn]] void Fail(const AnsiString& what) const {
    AnsiString form = root_.Name().IsEmpty() ? root_.ClassName() : root_.Name();
    throw EFormFileError(form + ": " + what);
  }

  void Line(int indent, const AnsiString& text) {
    out_.append(static_cast<std::size_t>(indent), ' ');
    out_ += text.str();
    out_ += "\r\n";
  }

  // The object a component is nested in: its parent component when that is written too.
  TComponent* Container(TComponent& component) {
    TComponent* parent = component.GetParentComponent();
    // A parent counts only if it is the root or owned by it, since other components are not
    // written. Without this test a component whose parent is elsewhere would be missing from the
    // file; it is placed directly in the root instead.
    if (parent != nullptr && parent != &component && (parent == &root_ || parent->Owner() == &root_)) return parent;
    return &root_;
  }

  // Properties come first, then those owned components whose Container is this one, found by going
  // through the root's whole list. Siblings therefore keep the order of that list.
  void WriteObject(TComponent& component, int indent) {
    AnsiString header = component.Name().IsEmpty() ? component.ClassName()
                                                   : component.Name() + ": " + component.ClassName();
    Line(indent, "object " + header);
    WriteProperties(component, component.ClassInfo(), "", indent + 2, component);
    for (int i = 0; i < root_.ComponentCount(); ++i) {
      TComponent* child = root_.Components(i);
      if (Container(*child) == &component) WriteObject(*child, indent + 2);
    }
    Line(indent, "end");
  }

  // object may be a sub-object or a collection item; component is the one it belongs to and serves
  // only error messages.
  void WriteProperties(TObject& object, const TClassInfo& info, const AnsiString& prefix, int indent,
                       TComponent& component) {
    for (const TPropertyInfo* p : info.Properties()) {
      const AnsiString name = prefix + p->name;
      // A sub-object gets no line of its own. Its properties are written with the longer prefix,
      // as in Font.Name, and a null one is skipped.
      if (p->kind == TPropertyKind::Object) {
        if (TPersistent* sub = p->getSubObject(object))
          WriteProperties(*sub, sub->ClassInfo(), name + ".", indent, component);
      } else if (p->kind == TPropertyKind::Collection) {
        WriteCollection(object, *p, name, indent, component);
      } else if (p->kind == TPropertyKind::StringList) {
        std::vector<AnsiString> texts = p->getStrings(object);
        // An empty list is left out, and lists and collections are written without asking
        // IsStored.
        if (texts.empty()) continue;
        Line(indent, name + " = (");
        for (std::size_t i = 0; i < texts.size(); ++i)
          Line(indent + 2, TextLiteral(texts[i]) + (i + 1 == texts.size() ? ")" : ""));
      } else if (p->IsStored(object)) {
        Line(indent, name + " = " + Value(object, *p, name, component));
      }
    }
  }

  void WriteCollection(TObject& object, const TPropertyInfo& p, const AnsiString& name, int indent,
                       TComponent& component) {
    TCollection* collection = p.getCollection(object);
    if (collection == nullptr || collection->Count() == 0) return;
    Line(indent, name + " = <");
    for (int i = 0; i < collection->Count(); ++i) {
      TPersistent& item = collection->ItemAt(i);
      Line(indent + 2, "item");
      WriteProperties(item, item.ClassInfo(), "", indent + 4, component);
      // The last item closes the collection on its own line; the parser reads "end>" as two
      // tokens.
      Line(indent + 2, i + 1 == collection->Count() ? "end>" : "end");
    }
  }

  AnsiString Value(TObject& object, const TPropertyInfo& p, const AnsiString& name, TComponent& component) {
    const AnsiString where = name + " of " + (component.Name().IsEmpty() ? component.ClassName() : component.Name());
    switch (p.kind) {
      case TPropertyKind::String:
        return TextLiteral(p.getString(object));
      case TPropertyKind::Integer: {
        std::int64_t v = p.getOrdinal(object);
        // The first constant with this value gives the name; without one the plain number is
        // written.
        for (const TIdentMapEntry& e : p.idents)
          if (e.value == v) return e.name;
        return AnsiString(std::to_string(v));
      }
      case TPropertyKind::Boolean:
        return p.getOrdinal(object) ? "True" : "False";
      case TPropertyKind::Enumeration: {
        std::int64_t v = p.getOrdinal(object);
        // Checked before indexing, so an ordinal without a name stops the writing instead of
        // reading outside valueNames.
        if (v < 0 || v >= static_cast<std::int64_t>(p.valueNames.size()))
          Fail("cannot store " + where + ": the value " + AnsiString(std::to_string(v)) + " has no name");
        return p.valueNames[static_cast<std::size_t>(v)];
      }
      case TPropertyKind::Set: {
        std::int64_t bits = p.getOrdinal(object);
        AnsiString result = "[";
        // Each bit is cleared once its name is written, so whatever remains has no name and is
        // refused below. With names A, B, C, the value 5 gives [A, C] and leaves 0.
        for (std::size_t i = 0; i < p.valueNames.size(); ++i)
          if (bits & (std::int64_t{1} << i)) {
            if (result.Length() > 1) result += ", ";
            result += p.valueNames[i];
            bits &= ~(std::int64_t{1} << i);
          }
        if (bits != 0) Fail("cannot store " + where + ": it holds elements without a name");
        return result + "]";
      }
      case TPropertyKind::Event:
        // Tries the root's published methods one by one, because the file stores a handler by name
        // and the reader looks for it there.
        for (const TPublishedMethod* m : root_.ClassInfo().Methods())
          if (p.eventIs(object, root_, *m)) return m->name;
        Fail("cannot store " + where + ": its handler is not a published method of " + root_.ClassName());
      // Objects, collections and string lists are handled in WriteProperties and do not get here.
      default:
        break;
    }
    return AnsiString();
  }

  TComponent& root_;
  std::string out_;
};

}  // namespace

AnsiString WriteComponentText(TComponent& root) { return Writer(root).Write(); }
