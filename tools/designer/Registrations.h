// What a package registers while the designer's handler is installed: one entry per class, in
// the order of the calls, with the palette page it goes on.
#pragma once

#include <string>
#include <vector>

struct Registration {
  std::string page;
  std::string className;
};

// Installs the designer's handler behind RegisterComponents for the lifetime of the object and
// collects every registration made meanwhile.
class RegistrationCollector {
 public:
  RegistrationCollector();
  ~RegistrationCollector();
  RegistrationCollector(const RegistrationCollector&) = delete;
  RegistrationCollector& operator=(const RegistrationCollector&) = delete;

  const std::vector<Registration>& Registrations() const;
};

// The pages in the order they first appear.
std::vector<std::string> PagesOf(const std::vector<Registration>& registrations);
