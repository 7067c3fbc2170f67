#pragma once

#include <wx/string.h>

namespace Glimmer {

// What "Glimmer.xml" tells the browser about its export medium: where the exported viewer, its setup
// program, the patient data and the reports lie, every path absolute.
struct BrowserConfiguration {
    // The viewer's program and its options (as written, separated by blanks); the command the viewer
    // is started with, less the volume, is ApplicationCommand().
    wxString applicationProgram;
    wxString applicationOptions;
    // Folders end with a separator when the file wrote them so.
    wxString dataFolder;
    wxString documentsFolder;
    wxString setupProgram;

    // The program, one blank and the options, without trailing white space.
    wxString ApplicationCommand() const;
};

// Reads a configuration document of the export ("vantel" of type "Glimmer" whose first child is the
// element "Glimmer"; its entries "Data", "Documents", "Setup" and "Application" by their "FilePath",
// and the "Options" of "Application"). Every "FilePath" reads "\" as "/" and is taken relative to the
// folder of the configuration file unless it is absolute; "." and ".." are resolved. A later entry of a
// name replaces an earlier one; a missing one leaves its value empty. False, with the configuration
// left as it was, when the bytes are no such document; `problem`, when given, then says what is wrong
// (its root, its type, its first child...). Any thread.
bool ReadBrowserConfiguration(const std::string& bytes, const wxString& configurationFolder,
                              BrowserConfiguration& configuration, wxString* problem = nullptr);

// The same for a file (an absolute path); false also when the file cannot be read whole (the system's
// reason in `problem`).
bool ReadBrowserConfigurationFile(const wxString& file, BrowserConfiguration& configuration,
                                  wxString* problem = nullptr);

} // namespace Glimmer
