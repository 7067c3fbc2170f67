#pragma once

#include <string>

class wxDialog;

namespace ViewerTest {

// A dialog answered by its OK button, as a click on it sends: the button's own handlers run and the
// dialog's; wxID_OK.
int PressOk(wxDialog* dialog);

// A small program of ours carrying that file version (3.5.7.0, 3.5.6.9, 3.5.7.1, 3.6.0.0 or 4.0.0.0).
std::string VersionedProgram(const std::string& version);

// The programs of an installation of the viewer and the languages it runs in.
struct InstalledPrograms {
    // Copied under the viewer's and the browser's names; empty: a small program of version 3.5.7.0.
    std::string viewer;
    std::string browser;
    std::string language = "fr";
    std::string helpLanguage = "FR";
};

// An installation of the viewer for the exports, in a folder of the test's: the viewer (by default a
// small program of version 3.5.7.0 under the viewer's name), the browser program and the setup program
// (a plain file, not executable) beside it, a language folder "languages/<language>/" and a help folder
// "Help/<help language>/" with a file each (by default "fr" and "FR"). The export manager made for it
// replaces the process's one, with the configuration folders of the given configuration root, the two
// languages and the application folder "Lumetra" registered; it goes with the object.
class ExportInstallation {
public:
    ExportInstallation(const std::string& folder, const std::string& configRoot,
                       const InstalledPrograms& programs = InstalledPrograms());
    ~ExportInstallation();
    ExportInstallation(const ExportInstallation&) = delete;
    ExportInstallation& operator=(const ExportInstallation&) = delete;

    const std::string& ProgramFolder() const { return m_Folder; }
    std::string Viewer() const { return m_Folder + "/velo2-bellmoor"; }

private:
    std::string m_Folder;
};

// For the object's life the removable drives are the listed folders (made when missing), separated
// by ":".
class RemovableDrives {
public:
    explicit RemovableDrives(const std::string& folders);
    ~RemovableDrives();
    RemovableDrives(const RemovableDrives&) = delete;
    RemovableDrives& operator=(const RemovableDrives&) = delete;
};

} // namespace ViewerTest
