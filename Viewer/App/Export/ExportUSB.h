#pragma once

#include "App/Export/VolumeDirCtrl.h"

#include <wx/string.h>

#include <memory>
#include <string>

namespace VeloCore {

// The export onto a removable drive the user picks (ChooseVolumeDialog, limited to the mounted removable
// drives on which a folder can be made): the choice becomes the export root, the export manager's copy
// list is checked before anything is written there, the data goes into the medium's data folder, and the
// copy list is copied below the root, files and whole folder trees. An export that does not complete
// leaves nothing of itself on the drive: the files of the list take their places only once every one
// was copied whole beside its place, and what the export made (folders, files, the data's copy) goes
// again. No link is followed, neither in what is copied nor on the drive: a link on the drive where the
// export writes fails the export instead of leading it elsewhere. One object per export, on the GUI
// thread.
class ExportUSB {
public:
    ExportUSB();
    // An export that did not complete takes what it wrote on the drive with it (Abandon).
    virtual ~ExportUSB();
    ExportUSB(const ExportUSB&) = delete;
    ExportUSB& operator=(const ExportUSB&) = delete;

    // The writable removable drives; none: the message "No writable USB device found, please retry.",
    // or, when drives protected against writing are mounted, that they are ("No writable USB device
    // found: KEY is write-protected. Unlock it, or use another device, and retry."), false. Else the
    // dialog; its choice with OK becomes the export root; true when there is one.
    bool ChooseDestination();
    // The export manager's copy list for the export root, built once, before anything is written on the
    // drive; false when a part of the medium is missing (GetFailure names it).
    bool CheckCopyList();
    // The export's data folder for the sub-folder (the folder itself made up to "Data"), ending with a
    // separator; empty when it cannot be made (GetFailure names it).
    wxString GetDataFolder(const std::string& subFolder);
    // The folder the patient's data was copied into, below the data folder: it goes again with the rest
    // when the export does not complete.
    void AddDataCopy(const wxString& folder);
    // Copies the copy list (checked first when it was not) below the export root, stopping at the first
    // item that fails; true when the list was complete and everything was copied (an empty list
    // included). A failure abandons the export; GetFailure names what failed and why.
    bool Export();
    // Removes from the drive what this export wrote there and what it made for it: the files of the
    // list that were new, the data's copy, the folders made (each once empty); files it had replaced
    // were not replaced yet. Nothing once Export succeeded.
    void Abandon();
    // Why the last step failed, in the user's words: the missing part of the medium, or what could not
    // be made or copied, with the system's reason.
    const wxString& GetFailure() const;

    // The mounted removable drives on which a folder can be made: a folder "1#1#" made at the drive's
    // root and removed again (a drive holding one already is therefore left out). The names of the
    // drives left out because they are protected against writing (mounted read-only) go to
    // `writeProtected` when it is given.
    static VolumeList FindWritableVolumes(std::vector<wxString>* writeProtected = nullptr);

private:
    struct Writes;

    static void ShowMessage(const wxString& text);

    std::unique_ptr<Writes> m_Writes;
};

} // namespace VeloCore
