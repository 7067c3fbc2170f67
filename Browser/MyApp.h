#pragma once

#include "Browser/BrowserConfiguration.h"

#include "Support/ProgramLog.h"

#include <memory>
#include <vector>

#include <wx/filename.h>

class wxArtProvider;

namespace Glimmer {

// The browser's application object. Start-up: the toolkit's log off, the interface language from the
// catalogue beside the program, the image handlers and the suite's art, the command line (the
// configuration file: the first parameter, else "Glimmer.xml" beside the running program), the
// configuration read, then the main frame (400 x 300) with its folders, shown once its scan started. A
// configuration that cannot be read, or is of the wrong kind, ends the program before any window, with
// one line on the standard error naming the file and what is wrong (the program's status is then 1).
// The program runs while the frame exists. GUI thread.
class MyApp : public VantelGUIFramework::Support::ProgramApp {
public:
    MyApp();
    ~MyApp() override;

    bool OnInit() override;
    int OnExit() override;

    // Parses the arguments (the program first): true when the configuration file they name, or the
    // default one, exists and can be read; it is then kept.
    bool ParseCommandLine(const std::vector<wxString>& arguments);
    // Reads the kept configuration file; true when it is a configuration of the browser.
    bool ReadConfiguration(const wxFileName& file);
    // After either failed: the file looked at and what is wrong with it.
    const wxFileName& GetConfigurationTried() const { return m_ConfigurationTried; }
    const wxString& GetConfigurationProblem() const { return m_ConfigurationProblem; }

    const wxFileName& GetConfigurationFile() const { return m_ConfigurationFile; }
    const BrowserConfiguration& GetConfiguration() const { return m_Configuration; }
    // The viewer's command line without the volume.
    wxString GetApplicationCommand() const { return m_Configuration.ApplicationCommand(); }

private:
    BrowserConfiguration m_Configuration;
    wxFileName m_ConfigurationFile;
    wxFileName m_ConfigurationTried;
    wxString m_ConfigurationProblem;
    std::unique_ptr<VantelGUIFramework::Support::SilencedToolkitLog> m_LogSuppressor;
    wxArtProvider* m_ArtProvider = nullptr;
};

// The folder of the running executable.
wxString GetProgramFolder();

// The configuration file the command line (the program first) names: its first parameter, taken from
// the current folder when relative, further ones ignored; without one, "Glimmer.xml" beside the running
// program. The toolkit's parser reads the line and shows its usage text for the help switch and, with
// its error, for a switch it does not know; the search goes on all the same. True, with the file, when
// the file exists and can be read; the file looked for in `tried`, and when it cannot be used, what is
// wrong with it in `problem`.
bool FindConfigurationFile(const std::vector<wxString>& arguments, wxFileName& file, wxFileName* tried = nullptr,
                           wxString* problem = nullptr);

} // namespace Glimmer

wxDECLARE_APP(Glimmer::MyApp);
