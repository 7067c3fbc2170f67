#pragma once

#include "App/Export/VolumeDirCtrl.h"

#include <wx/string.h>

#include <string>

namespace VeloCore {

// The export onto a removable drive the user picks (ChooseVolumeDialog, limited to the mounted removable
// drives on which a folder can be made): the choice becomes the export root, the data goes into the
// medium's data folder, and the export manager's copy list is copied below the root, files and whole
// folder trees. No link is followed, neither in what is copied nor on the drive: a link on the drive
// where the export writes fails the export instead of leading it elsewhere. One object per export, on
// the GUI thread.
class ExportUSB {
public:
    virtual ~ExportUSB() = default;

    // The writable removable drives; none: the message "No writable USB device found, please retry.",
    // false. Else the dialog; its choice with OK becomes the export root; true when there is one.
    bool ChooseDestination();
    // The export's data folder for the sub-folder (the folder itself made up to "Data"), ending with a
    // separator; empty when it cannot be made.
    wxString GetDataFolder(const std::string& subFolder);
    // Copies the export manager's copy list below the export root, stopping at the first item that
    // fails; true when the list was complete and everything was copied (an empty list included).
    bool Export();

    // The mounted removable drives on which a folder can be made: a folder "1#1#" made at the drive's
    // root and removed again (a drive holding one already is therefore left out).
    static VolumeList FindWritableVolumes();

private:
    static void ShowMessage(const wxString& text);
};

} // namespace VeloCore
