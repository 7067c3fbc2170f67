#pragma once

#include <string>

#include "Settings/Settings.h"

namespace ImplantLibrary {

// The suite's machine-wide store ("Classes/VANTEL"): the configuration root, the database key and the
// model files' password.
Vantel::Settings MachineStore();

// The implant library's own folder, "Implant Library" under the configuration root "AppDataPath";
// empty when the root is not configured (an empty root would put it into the working folder).
std::string DefaultLibraryFolder();

} // namespace ImplantLibrary
