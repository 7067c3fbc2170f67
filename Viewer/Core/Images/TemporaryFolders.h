#pragma once

#include <string>

// The folders the viewer's temporary images and side files go to. Each is private to the user (mode
// 0700) with a name nobody can foresee, made under the system's temporary folder (TMPDIR, TMP, TEMP,
// else /tmp); no folder of a fixed name in the shared temporary folder is ever used. Any thread.
namespace VeloCore::TemporaryFolders {

// "Screenshots" inside the process's private temporary folder, made when missing: the images of
// snapshots and cross sections, removed with the private folder when the program ends. Empty when it
// cannot be made.
std::string ScreenshotsFolder();
// The folder of the run's print jobs, made at the first call: the print application is not waited for
// and may read its files after the viewer has ended, so the viewer never removes it. Empty when it
// cannot be made (a later call tries again).
std::string PrintFolder();
// The run's print folder removed when it holds nothing (a print job that failed left nothing in it, and
// the print application deleted what it was allowed to), the next PrintFolder making a new one.
void RemovePrintFolderIfEmpty();
// A new, empty file "<prefix>XXXXXX<suffix>" made exclusively in the folder; empty when it cannot be
// made (also for an empty folder).
std::string NewFile(const std::string& folder, const std::string& prefix, const std::string& suffix);
// "<folder>: <the system's reason>" of a write into the folder that failed with that error; a writer
// that left none (0) met a full disk when the folder has no room left, else an input/output error.
std::string WriteFailure(const std::string& folder, int error);

} // namespace VeloCore::TemporaryFolders
