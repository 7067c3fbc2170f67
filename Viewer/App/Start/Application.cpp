#include "App/Start/Application.h"

#include "App/Look/Renderer.h"
#include "App/Start/ApplicationStartUp.h"

#include <vector>

#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace Velo {

wxString GetProgramFolder() {
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
}

Application::Application() = default;

Application::~Application() = default;

bool Application::OnInit() {
    m_StartUp = std::make_unique<ApplicationStartUp>(GetProgramFolder());
    std::vector<wxString> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(argv[i]);
    return m_StartUp->Run(arguments);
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
