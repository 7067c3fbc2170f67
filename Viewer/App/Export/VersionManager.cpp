/*
 * Unpacks the four parts of a file's version from two packed words and ranks them against a
 * reference. The comparison calls the reader first, so a failed read has already been logged when
 * -2 comes back.
 */
#include "App/Export/VersionManager.h"

#include "Core/Application/AppManager.h"
#include "Win32/FileVersionInfo.h"

#include <cerrno>

#include <wx/filename.h>

bool VersionManager::GetFileVersion(const wxFileName& file, unsigned& major, unsigned& minor, unsigned& build,
                                    unsigned& revision) {
    Platform::Win32::VersionResource resource;
    if (!Platform::Win32::GetFileVersionInfo(std::string(file.GetFullPath().utf8_str()), resource)) {
        // Copied first, since the calls that lead to the log could overwrite errno.
        const int error = errno;
        VeloCore::AppManager::GetInstance().Log(1, "VersionManager::GetFileVersion fails with error number: %d",
                                                error);
        return false;
    }
    // The higher part sits in the upper 16 bits: 0x00020005 gives major 2 and minor 5.
    major = resource.fileVersionMS >> 16;
    minor = resource.fileVersionMS & 0xffff;
    build = resource.fileVersionLS >> 16;
    revision = resource.fileVersionLS & 0xffff;
    return true;
}

int VersionManager::CompareFileVersion(const wxFileName& file, unsigned major, unsigned minor, unsigned build,
                                       unsigned revision) {
    unsigned found[4] = {};
    if (!GetFileVersion(file, found[0], found[1], found[2], found[3]))
        return -2;
    const unsigned reference[4] = {major, minor, build, revision};
    for (int part = 0; part < 4; ++part) {
        if (found[part] != reference[part])
            return found[part] < reference[part] ? -1 : 1;
    }
    return 0;
}
