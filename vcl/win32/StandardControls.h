// Makes the standard controls known to the form-file reader by class name. Forms call it before
// they read their form file, so a program need not.
#pragma once

void RegisterStandardControls();
