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
    // The event loop's status, or 1 when the run ended with a failure it was told of (a volume that
    // could not be opened, work that could not be stored): the program's exit status says so.
    int OnRun() override;
    int OnExit() override;
    // The traits that give the toolkit the viewer's renderer.
    wxAppTraits* CreateTraits() override;

private:
    std::unique_ptr<ApplicationStartUp> m_StartUp;
};

// The folder of the running executable, with no trailing separator.
wxString GetProgramFolder();

} // namespace Velo
