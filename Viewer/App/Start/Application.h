#pragma once

#include <wx/app.h>

#include <memory>

namespace Velo {

class ApplicationStartUp;

// The viewer's application object: its initialisation runs the start-up sequence and its exit the
// release sequence (ApplicationStartUp), the toolkit's event loop running between them. The program's
// files are looked for beside the executable.
class Application : public wxApp {
public:
    Application();
    ~Application() override;

    bool OnInit() override;
    int OnExit() override;
    // The traits that give the toolkit the viewer's renderer.
    wxAppTraits* CreateTraits() override;

private:
    std::unique_ptr<ApplicationStartUp> m_StartUp;
};

// The folder of the running executable, with no trailing separator.
wxString GetProgramFolder();

} // namespace Velo
