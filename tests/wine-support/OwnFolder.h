// The folder of the running test program, where the programs it starts are put beside it.
#pragma once

#include <string>

// With its trailing separator; throws when the system does not tell.
std::string OwnFolder();
