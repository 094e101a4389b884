// Fuzz target: reads each input as a form file into a form of the test classes, which use
// every kind of property that form files know. A malformed file must be refused with an
// EFormFileError and leave nothing built; a file that reads must be written back as a text
// that reads again to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/vcl/TestClasses.h"
#include "vcl/FormFile.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_form_file: %s\n%s\n", what, detail.c_str());
  std::abort();
}

void CheckNothingBuilt(const TTestForm& form, const std::string& message) {
  if (form.ComponentCount() != 0) Fail("a refused form file left components behind", message);
  if (form.Gadget1 || form.Gadget2 || form.Panel1 || form.Knob1)
    Fail("a refused form file left a field pointing at a component", message);
  if (form.Loading() || form.loaded) Fail("a refused form file left the form loading or loaded", message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const AnsiString text(std::string(reinterpret_cast<const char*>(data), size));
  TTestForm form;
  try {
    ReadComponentText(text, form, "Fuzz.dfm");
  } catch (const EFormFileError& error) {
    CheckNothingBuilt(form, error.Message().str());
    return 0;
  }
  const AnsiString written = WriteComponentText(form);
  TTestForm copy;
  try {
    ReadComponentText(written, copy, "Fuzz.dfm");
  } catch (const EFormFileError& error) {
    Fail("the writer's text does not read back", error.Message().str() + "\n" + written.str());
  }
  const AnsiString rewritten = WriteComponentText(copy);
  if (rewritten.str() != written.str())
    Fail("the writer's text reads back as another form", written.str() + "\n---\n" + rewritten.str());
  return 0;
}
