#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

namespace VeloCore {

// The outside disc-burning program ("Target" of the machine-wide group "Ombrel"), driven through its
// command line: the availability query ("-QueryAvailable", answered by a "ResponseBuzzy" document on its
// output), the shut-down of a running instance ("-ShutDown") and the copy job
// ("-CopyFileCommand:<command file>", the "FileCopier" document of the export manager's disc copy list:
// what to burn where). Each is started
// through the one launcher with an argument vector and waited for; a command succeeds only with an exit
// code above 0. One object per export, on the GUI thread.
class ExportCD {
public:
    ExportCD();
    virtual ~ExportCD() = default;

    bool IsBurnerPresent() const;
    // The query succeeded and the reply does not say busy; a "DriverLetter" of the reply becomes the
    // export root. When not, the burner's own words (why no disc can be written) are kept for
    // GetUnavailability.
    bool IsAvailable();
    const wxString& GetUnavailability() const { return m_Unavailability; }
    // The names of what a folder of the disc holds ("-ListFolder:", the folder as the copy command names
    // places on the disc), for a new folder that hides none of them; false when the burner cannot say,
    // with its words (or what went wrong) for GetListingFailure.
    bool ListFolder(const wxString& folder, std::vector<wxString>& names);
    const wxString& GetListingFailure() const { return m_ListingFailure; }
    // The shut-down command; after a success, a wait of 2 seconds.
    bool ShutDown();
    void Wait();
    // Writes the command file (the medium's copy list, the staging folder burnt as the disc's data
    // folder) into the process's private temporary folder and runs the copy job; false when the list is
    // incomplete, the file cannot be written or the job fails. `progress`, when given, is called about
    // every 50 ms while the job runs with the share written so far as the burner reports it (0 to 100).
    bool Copy(const wxString& stagingFolder, const std::function<void(int percent)>& progress = {});
    // What the last Copy could not do, in words for the user (the burner's own among them); empty when it
    // has no more to say than that the copy failed.
    const wxString& GetFailure() const { return m_Failure; }

    // The busy flag of a status reply: true only when "ResponseBuzzy" says "IsBuzzy" other than "false".
    static bool ParseStatusReply(const std::string& reply);
    // How the waits of 2 seconds are spent (sleeping by default); tests count them instead.
    using Sleep = std::function<void(int milliseconds)>;
    static Sleep SetSleep(Sleep sleep);
    // The command file of the last Copy.
    const wxString& GetCommandFile() const { return m_CommandFile; }

private:
    bool WriteFileCopierCommand(const wxString& commandFile, const wxString& stagingFolder);

    wxString m_BurnerExecutable;
    wxString m_CommandFile;
    wxString m_Failure;
    wxString m_Unavailability;
    wxString m_ListingFailure;
};

} // namespace VeloCore
