// Form files: the framework's text form of a component and the components it owns.
//
//   object Form1: TForm1
//     Caption = 'TTypomat Demo'
//     Font.Height = -11
//     object Button1: TButton
//       OnClick = Button1Click
//     end
//   end
//
// The writer stores every published property in table order unless it equals its declared
// default (an empty text, an empty list and an unassigned event are not stored either, but
// a text declared without a default, such as Font.Name, is stored even when empty). The
// reader parses the whole text before it changes anything, so a malformed file builds nothing;
// it fills the given root, creates each nested object by its registered class with the root
// as owner, names it, assigns it to the root's published field of that name and hands it the
// object it is nested in (SetParentComponent). A component property may also be declared
// under a dotted name (DefineStringListProperty("Items.Strings", ...)); otherwise a dotted
// name reaches into a sub-object (Font.Name).
#pragma once

#include "vcl/Classes.h"
#include "vcl/SysUtils.h"

// Every fault of a form file: "Unit1.dfm: line 12: unknown property 'Captoin' of TLabel".
class EFormFileError : public Exception {
 public:
  EFormFileError(const AnsiString& source, int line, const AnsiString& what);
  // "Unit1.dfm: line 3, column 14: ...": where on the line matters (a number out of range).
  EFormFileError(const AnsiString& source, int line, int column, const AnsiString& what);
  explicit EFormFileError(const AnsiString& message) : Exception(message) {}
};

// Reads text into root. sourceName names the form in error messages; when it is empty, the
// root object's name in the text does (or the root's class name, before that is known).
// On an error the components created so far are destroyed again and the root's fields that
// pointed at them are cleared; properties already set on the root keep their new values.
void ReadComponentText(const AnsiString& text, TComponent& root, const AnsiString& sourceName = "");

// Writes root and the components it owns. Throws EFormFileError when a value cannot be
// stored (an event whose handler is not a published method of root, an enumeration value
// without a name).
AnsiString WriteComponentText(TComponent& root);
