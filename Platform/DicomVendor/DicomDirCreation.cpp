// The export that writes a DICOMDIR for the DICOM files under a folder, through the toolkit's
// DICOMDIR interface.
#include <dcmtk/dcmdata/dcddirif.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DeflatedDataSet.h"
#include "Export.h"
#include "ExportGuard.h"
#include "FileChecks.h"
#include "QuietToolkit.h"
#include "Win32/FileReplace.h"

using namespace DicomVendor;

namespace {

constexpr int Failure = 0;
// Sub-folders followed at most this deep; a file ID has no more components.
constexpr int MaximumFolderDepth = 8;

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

// The DICOM files under the folder, their relative paths as file IDs (the DICOMDIRs among them left
// out), in path order; false when one of them has a path that is no valid file ID (lower case, an
// extension, a component longer than 8): its file could only be left out of the set without a word.
// Hidden files and folders are not part of a file-set.
bool CollectFiles(const std::string& folder, const std::string& relative, int depth,
                  DicomDirInterface& directory, std::vector<std::string>& files) {
    if (depth > MaximumFolderDepth)
        return true;
    DIR* listing = opendir(relative.empty() ? folder.c_str() : (folder + "/" + relative).c_str());
    if (listing == nullptr)
        return true;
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
            if (!CollectFiles(folder, path, depth + 1, directory, files))
                return false;
        } else if (IsPart10File(full) && !IsDicomDirFile(full)) {
            if (!directory.isFilenameValid(path.c_str()))
                return false;
            files.push_back(path);
        }
    }
    return true;
}

// The toolkit's file of our making, removed however the export ends: a fault of the toolkit leaves
// nothing beside the target.
class ScratchFile {
public:
    ~ScratchFile() {
        if (!path.empty())
            unlink(path.c_str());
    }
    std::string path;
};

} // namespace

DICOM_VENDOR_EXPORT int dcCreateDicomdir(const char* path, const char* profileName, int) {
    return Guarded(__func__, 0, [&]() -> int {
        DicomDirInterface::E_ApplicationProfile profile = DicomDirInterface::AP_GeneralPurpose;
        if (path == nullptr || *path == '\0' || !ProfileOf(profileName, profile))
            return Failure;
        QuietToolkit();
        const std::string target = DicomDirPathOf(path);
        const std::string folder = FolderOrDot(target);

        DicomDirInterface directory;
        directory.disableBackupMode();
        directory.enableInventMode();
        // Without a profile any transfer syntax is taken.
        directory.disableTransferSyntaxCheck(profileName == nullptr);
        std::vector<std::string> files;
        if (!CollectFiles(folder, std::string(), 0, directory, files))
            return Failure;

        // The toolkit writes to a name of our making beside the target; the result then replaces the
        // target through the one writer of whole files.
        ScratchFile scratch;
        if (!Platform::Win32::CreateTemporaryFile(folder, ".dicomdir.", scratch.path))
            return Failure;
        FaultPoint("create-dicomdir");
        bool made = directory.createNewDicomDir(profile, scratch.path.c_str(), "").good();
        // The directory class reads each file whole, a deflated one through the toolkit's inflater,
        // which allocates every value as long as it claims to be.
        for (const std::string& file : files)
            made = made && DeflatedValuesFit(folder + "/" + file) &&
                   directory.addDicomFile(file.c_str(), folder.c_str()).good();
        made = made && directory.writeDicomDir().good();
        std::string bytes;
        made = made && Platform::Win32::ReadFileContents(scratch.path, bytes) &&
               Platform::Win32::ReplaceFileContents(target, bytes);
        return made ? 1 + static_cast<int>(files.size()) : Failure;
    });
}
