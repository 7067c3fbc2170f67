// The viewer program: the process heap set up first, the viewer's own dialogs installed for the
// application manager (the token dropped once the toolkit's entry has returned), then the toolkit's
// entry with the viewer's application object.
#include "App/Start/Application.h"
#include "App/Views/VeloViewServices.h"
#include "Tools/Services/ToolDialogs.h"
#include "Win32/ProcessHeap.h"

#include <wx/app.h>

wxIMPLEMENT_APP_NO_MAIN(Velo::Application);

int main(int argc, char** argv) {
    Platform::Win32::ConfigureProcessHeap();
    Velo::ToolDialogs dialogs;
    const Orvane::ServiceToken token = Velo::Services::ViewerDialogs().Install(&dialogs);
    return wxEntry(argc, argv);
}
