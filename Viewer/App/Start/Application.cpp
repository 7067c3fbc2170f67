#include "App/Start/Application.h"

#include "App/Look/Renderer.h"
#include "App/Manager/AppManager.h"
#include "App/Start/ApplicationStartUp.h"
#include "App/Start/WindowClasses.h"

#include <vector>

#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace Velo {

wxString GetProgramFolder() {
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
}

Application::Application() {
    // Keeps the framework's window classes in the program, creatable by name.
    RegisteredWindowClasses();
}

Application::~Application() = default;

bool Application::OnInit() {
    m_StartUp = std::make_unique<ApplicationStartUp>(GetProgramFolder());
    std::vector<wxString> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(argv[i]);
    if (m_StartUp->Run(arguments))
        return true;
    // The toolkit calls OnExit only after a start that got through: one that ended at its start (at a
    // warning) has its end recorded in the log as every run has.
    m_StartUp->LogEndOfRun();
    return false;
}

int Application::OnRun() {
    const int status = wxApp::OnRun();
    if (status == 0 && AppManager::HasInstance() && AppManager::GetInstance().HasExitFailure())
        return 1;
    return status;
}

wxAppTraits* Application::CreateTraits() {
    return new VeloDesign::GUIAppTraits();
}

int Application::OnExit() {
    if (m_StartUp)
        m_StartUp->Release();
    return wxApp::OnExit();
}

} // namespace Velo
