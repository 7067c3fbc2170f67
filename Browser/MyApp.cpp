#include "Browser/MyApp.h"

#include "Browser/BrowserConstants.h"
#include "Browser/MainFrame.h"

#include "App/Languages/VeloLocalisation.h"
#include "Art/ArtProvider.h"
#include "Core/Application/AppManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <wx/artprov.h>
#include <wx/cmdline.h>
#include <wx/config.h>
#include <wx/image.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

namespace Glimmer {
namespace {

const wxCmdLineEntryDesc CommandLine[] = {
    {wxCMD_LINE_SWITCH, "h", "help", "Show this help message", wxCMD_LINE_VAL_NONE, wxCMD_LINE_OPTION_HELP},
    {wxCMD_LINE_PARAM, nullptr, nullptr, "Glimmer xml config file", wxCMD_LINE_VAL_STRING,
     wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE},
    {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0}};

// Whether the file is there and can be read; else what is wrong with it.
bool IsReadableFile(const wxString& path, wxString& problem) {
    const std::string file(path.utf8_str());
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        problem = wxString::FromUTF8(std::strerror(errno));
    else if (S_ISDIR(status.st_mode))
        problem = "it is a folder, not a file";
    else if (!S_ISREG(status.st_mode))
        problem = "it is no regular file";
    else if (::access(file.c_str(), R_OK) != 0)
        problem = wxString::FromUTF8(std::strerror(errno));
    else
        return true;
    return false;
}

// A start that cannot go on is told on the standard error in one line, the file and what is wrong
// with it: the browser shows no window then, and its log is off.
void TellStartFailure(const wxString& program, const wxString& file, const wxString& problem) {
    std::fprintf(stderr, "%s: the configuration %s cannot be used: %s\n",
                 static_cast<const char*>(program.utf8_str()), static_cast<const char*>(file.utf8_str()),
                 static_cast<const char*>(problem.utf8_str()));
    std::fflush(stderr);
}

} // namespace

wxString GetProgramFolder() {
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
}

MyApp::MyApp() = default;

MyApp::~MyApp() = default;

bool MyApp::OnInit() {
    // The browser reports through its own windows only: the toolkit's log (file errors, failed program
    // starts and XML errors included) is off while it runs.
    m_LogSuppressor = std::make_unique<VantelGUIFramework::Support::SilencedToolkitLog>();
    // The catalogue of the folder the program was started from, as its first argument names it.
    const wxString started = argc > 0 ? wxString(argv[0]) : wxString();
    VeloLocalisation::GetInstance().Init(wxFileName(started).GetPath());
    wxInitAllImageHandlers();
    m_ArtProvider = new VantelGUIFramework::Managers::ArtProvider();
    wxArtProvider::Push(m_ArtProvider);

    std::vector<wxString> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(argv[i]);
    const wxString program = wxFileName(started).GetFullName().empty() ? wxString("glimmer")
                                                                       : wxFileName(started).GetFullName();
    if (!ParseCommandLine(arguments) || !ReadConfiguration(m_ConfigurationFile)) {
        TellStartFailure(program, m_ConfigurationTried.GetFullPath(), m_ConfigurationProblem);
        return false;
    }

    auto* frame = new MainFrame(nullptr, 0, wxGetTranslation(ProductName), wxDefaultPosition, wxSize(400, 300));
    frame->SetConfiguration(m_Configuration);
    frame->SetIcon(wxArtProvider::GetIcon("wxART_BELLMOORLOGOABOUTBOX", wxART_OTHER));
    frame->CreateControls();
    frame->Show();
    return true;
}

int MyApp::OnExit() {
    if (m_ArtProvider != nullptr && wxArtProvider::Pop())
        m_ArtProvider = nullptr;
    // The toolkit's locale goes while the toolkit still runs.
    VeloLocalisation::GetInstance().Release();
    m_LogSuppressor.reset();
    VeloCore::AppManager::DeleteInstance();
    delete wxConfigBase::Set(nullptr);
    wxApp::OnExit();
    return 0;
}

bool FindConfigurationFile(const std::vector<wxString>& arguments, wxFileName& file, wxFileName* tried,
                           wxString* problem) {
    std::vector<wxWCharBuffer> buffers;
    std::vector<wchar_t*> vector;
    for (const wxString& argument : arguments)
        buffers.push_back(argument.wc_str());
    for (wxWCharBuffer& buffer : buffers)
        vector.push_back(buffer.data());
    vector.push_back(nullptr);
    wxCmdLineParser parser(CommandLine, static_cast<int>(arguments.size()), vector.data());
    parser.Parse(true);

    wxFileName found;
    if (parser.GetParamCount() > 0) {
        found.Assign(parser.GetParam(0));
        found.MakeAbsolute();
    } else {
        found.Assign(GetProgramFolder(), ConfigurationFileName);
    }
    if (tried != nullptr)
        *tried = found;
    wxString wrong;
    if (!IsReadableFile(found.GetFullPath(), wrong)) {
        if (problem != nullptr)
            *problem = wrong;
        return false;
    }
    file = found;
    return true;
}

bool MyApp::ParseCommandLine(const std::vector<wxString>& arguments) {
    m_ConfigurationProblem.clear();
    return FindConfigurationFile(arguments, m_ConfigurationFile, &m_ConfigurationTried, &m_ConfigurationProblem);
}

bool MyApp::ReadConfiguration(const wxFileName& file) {
    m_ConfigurationTried = file;
    m_ConfigurationProblem.clear();
    return ReadBrowserConfigurationFile(file.GetFullPath(), m_Configuration, &m_ConfigurationProblem);
}

} // namespace Glimmer
