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

// The folder removed: its sub-folders that are not hidden the same way, then every file (hidden ones
// included, links as links, never followed), then the folder itself; whether that last step worked.
bool RemoveFolderTree(const std::string& folder);

} // namespace ImplantLibrary
