#pragma once

#include <string>

namespace TarvosHelper {

// The process's own temporary folder: a folder of a fresh, unpredictable name ("orvane-" and six letters
// or digits, mode 0700) in the system's temporary folder (TMPDIR, else TMP, else TEMP, else /tmp), made at
// the first use and removed with everything in it when the program ends. Files the process hands to other
// programs by path (as the thumbnails the archive server reads) go here rather than under a name anyone
// could foresee in the shared folder. The process holds a lock on the folder (flock, on the workstation's
// own temporary folder) as long as it runs, so that a later start tells the folder of a process that was
// killed from one in use. Safe to use from any thread.
class PrivateTempFolder {
public:
    // The folder's absolute path; empty when it cannot be made (a later call tries again).
    static std::string Path();

    // The shared folder it is made in, as the environment gives it now.
    static std::string SystemTempFolder();

    // Removes, with what they hold, the folders of this kind in the system's temporary folder that belong
    // to this user, that a process held (they hold its mark, made once it held the folder) and that no
    // running process holds: what processes that were killed left. One without the mark is left, as one
    // whose process may not hold it yet or an older program's. Answers how many went.
    static int RemoveDeadFolders();
};

} // namespace TarvosHelper
