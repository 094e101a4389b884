// What a package registers while the designer's handler is installed: one entry per class, in
// the order of the calls, with the palette page it goes on.
#pragma once

#include <string>
#include <vector>

#include "tools/designer/FrameworkPackage.h"

struct Registration {
  std::string page;
  std::string className;
};

// Installs the designer's handler behind the framework's RegisterComponents for the lifetime
// of the object and collects every registration made meanwhile.
class RegistrationCollector {
 public:
  explicit RegistrationCollector(const FrameworkPackage& framework);
  ~RegistrationCollector();
  RegistrationCollector(const RegistrationCollector&) = delete;
  RegistrationCollector& operator=(const RegistrationCollector&) = delete;

  const std::vector<Registration>& Registrations() const;

 private:
  const FrameworkPackage& framework_;
};

// The pages in the order they first appear.
std::vector<std::string> PagesOf(const std::vector<Registration>& registrations);
