// The viewer program: the process heap set up first, then the toolkit's entry with the viewer's
// application object.
#include "App/Start/Application.h"
#include "Win32/ProcessHeap.h"

#include <wx/app.h>

wxIMPLEMENT_APP_NO_MAIN(Velo::Application);

int main(int argc, char** argv) {
    Platform::Win32::ConfigureProcessHeap();
    return wxEntry(argc, argv);
}
