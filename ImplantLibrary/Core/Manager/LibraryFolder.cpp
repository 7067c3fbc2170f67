#include "Manager/LibraryFolder.h"

#include "FileUtils/FileUtilsUTF8.h"

namespace ImplantLibrary {

Vantel::Settings MachineStore() {
    return Vantel::Settings("Classes/VANTEL", "com.bellmoor", true, Vantel::Settings::RegistryFormat);
}

std::string DefaultLibraryFolder() {
    const std::string root = MachineStore().Value("AppDataPath", std::string());
    return root.empty() ? std::string() : FileUtilsUTF8::JoinPath(root, "Implant Library");
}

} // namespace ImplantLibrary
