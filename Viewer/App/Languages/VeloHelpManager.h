#pragma once

#include <wx/string.h>

// Which help file the viewer opens: "<help folder>/<language>/<help file>", the language stored in the
// settings ("Help" in the shared group "Language", per-user before machine-wide), else the system's,
// else English, changed once more by "-hl". A language code becomes a folder name only in the form "fr"
// or "fr_FR". A process-wide object made on first use. GUI thread.
class VeloHelpManager {
public:
    static VeloHelpManager& GetInstance();
    virtual ~VeloHelpManager() = default;

    // Nothing when the folder does not exist (the help stays unavailable).
    void Init(const wxString& helpFolder, const wxString& helpFileName);
    // The help file of the code, else (for a five-character code) of its first two letters; false, with
    // nothing changed, when neither exists or the code is no language code.
    bool SetLanguage(const wxString& code);

    const wxString& GetHelpLanguage() const { return m_HelpLanguage; }
    // The folder of the help file in use, with a trailing separator; empty without one.
    wxString GetHelpFolder() const;
    const wxString& GetHelpFile() const { return m_HelpFile; }

    // Forgets the folder and the file (a new start).
    void Reset();

private:
    VeloHelpManager() = default;

    wxString m_HelpFolder;
    wxString m_HelpFileName;
    wxString m_HelpLanguage;
    wxString m_HelpFile;
};
