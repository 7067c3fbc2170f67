#include "FileChecks.h"

#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcmetinf.h>
#include <dcmtk/dcmdata/dcuid.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "DeflatedDataSet.h"
#include "Win32/FileReplace.h"

namespace DicomVendor {

bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsRegularFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsPart10File(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    char header[132];
    const bool read = std::fread(header, 1, sizeof header, file) == sizeof header;
    std::fclose(file);
    return read && std::memcmp(header + 128, "DICM", 4) == 0;
}

bool IsDicomDirFile(const std::string& path) {
    // The toolkit reads a deflated data set through its inflater, which allocates each value as long
    // as it claims to be: it reads only one whose values fit.
    if (!DeflatedValuesFit(path))
        return false;
    DcmFileFormat format;
    // The meta information is all that is needed.
    if (format
            .loadFileUntilTag(path.c_str(), EXS_Unknown, EGL_noChange, DCM_MaxReadLength, ERM_fileOnly,
                              DCM_SpecificCharacterSet)
            .bad())
        return false;
    OFString sopClass;
    return format.getMetaInfo()->findAndGetOFString(DCM_MediaStorageSOPClassUID, sopClass).good() &&
           sopClass == UID_MediaStorageDirectoryStorage;
}

std::string DicomDirPathOf(const std::string& path) {
    return IsFolder(path) ? path + "/DICOMDIR" : path;
}

std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

std::string FolderOrDot(const std::string& path) {
    const std::string folder = Platform::Win32::FolderOf(path);
    return folder.empty() ? "." : folder;
}

} // namespace DicomVendor
