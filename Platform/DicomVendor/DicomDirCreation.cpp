// The export that writes a DICOMDIR for the DICOM files under a folder, through the toolkit's
// DICOMDIR interface.
#include <dcmtk/dcmdata/dcddirif.h>
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcmetinf.h>
#include <dcmtk/dcmdata/dcuid.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Export.h"
#include "QuietToolkit.h"
#include "Win32/FileReplace.h"

using namespace DicomVendor;

namespace {

constexpr int Failure = 0;
// Sub-folders followed at most this deep; a file ID has no more components.
constexpr int MaximumFolderDepth = 8;

bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The application profile of a name; false for a name the library does not know.
bool ProfileOf(const char* name, DicomDirInterface::E_ApplicationProfile& profile) {
    if (name == nullptr) {
        profile = DicomDirInterface::AP_GeneralPurpose;
        return true;
    }
    const std::string text(name);
    if (text == "STD-GEN-CD" || text == "STD-GEN-DVD-RAM") {
        profile = DicomDirInterface::AP_GeneralPurpose;
        return true;
    }
    if (text == "STD-DEN-CD") {
        profile = DicomDirInterface::AP_DentalRadiograph;
        return true;
    }
    return false;
}

bool IsDicomDirInstance(const std::string& path) {
    DcmFileFormat format;
    if (format.loadFileUntilTag(path.c_str(), EXS_Unknown, EGL_noChange, DCM_MaxReadLength, ERM_fileOnly,
                                DCM_SpecificCharacterSet)
            .bad())
        return true;
    OFString sopClass;
    format.getMetaInfo()->findAndGetOFString(DCM_MediaStorageSOPClassUID, sopClass);
    return sopClass == UID_MediaStorageDirectoryStorage;
}

bool IsPart10File(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    char header[132];
    const bool read = std::fread(header, 1, sizeof header, file) == sizeof header;
    std::fclose(file);
    return read && std::memcmp(header + 128, "DICM", 4) == 0;
}

// The DICOM files under the folder that a DICOMDIR can name (their relative paths as file IDs, the
// DICOMDIRs among them left out), in path order. Hidden files and folders are not part of a file-set.
void CollectFiles(const std::string& folder, const std::string& relative, int depth,
                  DicomDirInterface& directory, std::vector<std::string>& files) {
    if (depth > MaximumFolderDepth)
        return;
    DIR* listing = opendir(relative.empty() ? folder.c_str() : (folder + "/" + relative).c_str());
    if (listing == nullptr)
        return;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing)) {
        if (entry->d_name[0] != '.')
            names.emplace_back(entry->d_name);
    }
    closedir(listing);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = relative.empty() ? name : relative + "/" + name;
        const std::string full = folder + "/" + path;
        if (IsFolder(full)) {
            CollectFiles(folder, path, depth + 1, directory, files);
        } else if (directory.isFilenameValid(path.c_str()) && IsPart10File(full) && !IsDicomDirInstance(full)) {
            files.push_back(path);
        }
    }
}

} // namespace

DICOM_VENDOR_EXPORT int dcCreateDicomdir(const char* path, const char* profileName, int) {
    DicomDirInterface::E_ApplicationProfile profile = DicomDirInterface::AP_GeneralPurpose;
    if (path == nullptr || *path == '\0' || !ProfileOf(profileName, profile))
        return Failure;
    QuietToolkit();
    const std::string given(path);
    const std::string target = IsFolder(given) ? given + "/DICOMDIR" : given;
    const std::string folder = Platform::Win32::FolderOf(target).empty() ? "." : Platform::Win32::FolderOf(target);

    DicomDirInterface directory;
    directory.disableBackupMode();
    directory.enableInventMode();
    // Without a profile any transfer syntax is taken.
    directory.disableTransferSyntaxCheck(profileName == nullptr);
    std::vector<std::string> files;
    CollectFiles(folder, std::string(), 0, directory, files);

    // The toolkit writes to a name of our making beside the target; the result then replaces the
    // target through the one writer of whole files.
    std::string scratch;
    if (!Platform::Win32::CreateTemporaryFile(folder, ".dicomdir.", scratch))
        return Failure;
    bool made = directory.createNewDicomDir(profile, scratch.c_str(), "").good();
    for (const std::string& file : files)
        made = made && directory.addDicomFile(file.c_str(), folder.c_str()).good();
    made = made && directory.writeDicomDir().good();
    std::string bytes;
    made = made && Platform::Win32::ReadFileContents(scratch, bytes) &&
           Platform::Win32::ReplaceFileContents(target, bytes);
    unlink(scratch.c_str());
    return made ? 1 + static_cast<int>(files.size()) : Failure;
}
