#include "tools/designer/Registrations.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::vector<Registration> collected;
TRegisterComponentsProc previousProc = nullptr;

// Called from inside the package's Register: plain C++ all the way, no Win32 callback between.
// Only the framework's inline parts are used here: the designer does not link the framework.
void Collect(const AnsiString& Page, const TComponentClass* ComponentClasses, int HighIndex) {
  for (int i = 0; i <= HighIndex; ++i) {
    if (!ComponentClasses[i]) throw std::runtime_error("a null class registered on page \"" + Page.str() + "\"");
    collected.push_back({Page.str(), ComponentClasses[i]->Name().str()});
  }
}

}  // namespace

RegistrationCollector::RegistrationCollector(const FrameworkPackage& framework) : framework_(framework) {
  collected.clear();
  previousProc = framework_.SetRegisterComponentsProc(&Collect);
}

RegistrationCollector::~RegistrationCollector() { framework_.SetRegisterComponentsProc(previousProc); }

const std::vector<Registration>& RegistrationCollector::Registrations() const { return collected; }

std::vector<std::string> PagesOf(const std::vector<Registration>& registrations) {
  std::vector<std::string> pages;
  for (const Registration& r : registrations) {
    if (std::find(pages.begin(), pages.end(), r.page) == pages.end()) pages.push_back(r.page);
  }
  return pages;
}
