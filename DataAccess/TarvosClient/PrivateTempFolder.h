#pragma once

#include <string>

namespace TarvosHelper {

// The process's own temporary folder: a folder of a fresh, unpredictable name (mode 0700) in the system's
// temporary folder (TMPDIR, else TMP, else TEMP, else /tmp), made at the first use and removed with
// everything in it when the program ends. Files the process hands to other programs by path (as the
// thumbnails the archive server reads) go here rather than under a name anyone could foresee in the shared
// folder. Safe to use from any thread.
class PrivateTempFolder {
public:
    // The folder's absolute path; empty when it cannot be made (a later call tries again).
    static std::string Path();

    // The shared folder it is made in, as the environment gives it now.
    static std::string SystemTempFolder();
};

} // namespace TarvosHelper
