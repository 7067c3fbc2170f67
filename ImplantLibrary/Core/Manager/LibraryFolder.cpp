/*
 * Finds the library folder through the machine-wide settings and deletes folder trees depth first.
 */
#include "Manager/LibraryFolder.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "FileUtils/FileUtilsUTF8.h"

namespace ImplantLibrary {

Vantel::Settings MachineStore() {
    return Vantel::Settings("Classes/VANTEL", "com.bellmoor", true, Vantel::Settings::RegistryFormat);
}

std::string DefaultLibraryFolder() {
    const std::string root = MachineStore().Value("AppDataPath", std::string());
    return root.empty() ? std::string() : FileUtilsUTF8::JoinPath(root, "Implant Library");
}

bool RemoveFolderTree(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path path = FileUtilsUTF8::Utf8ToPath(folder);
    // The status is the link's own, so a link to a folder, like a missing path, is refused here.
    if (!fs::is_directory(fs::symlink_status(path, error))) {
        return false;
    }
    std::vector<fs::path> folders;
    std::vector<fs::path> files;
    // Entries are gathered first, so that the deletions below do not disturb the listing.
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        if (fs::is_directory(entry->symlink_status(error))) {
            if (entry->path().filename().string().front() != '.') {
                folders.push_back(entry->path());
            }
        } else {
            files.push_back(entry->path());
        }
    }
    if (error) {
        return false;
    }
    // Single failures are passed over: whatever stays behind, such as a hidden sub-folder, keeps
    // this folder non-empty, so the last remove fails and the result is false.
    for (const fs::path& inner : folders) {
        RemoveFolderTree(FileUtilsUTF8::PathToUtf8(inner));
    }
    for (const fs::path& file : files) {
        fs::remove(file, error);
    }
    return fs::remove(path, error) && !error;
}

} // namespace ImplantLibrary
