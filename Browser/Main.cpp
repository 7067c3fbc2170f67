// The browser program: the process heap set up first, the readers of the exported volumes registered,
// then the toolkit's entry with the browser's application object.
#include "Browser/BrowserReaders.h"
#include "Browser/MyApp.h"

#include "Win32/ProcessHeap.h"

wxIMPLEMENT_APP_NO_MAIN(Glimmer::MyApp);

int main(int argc, char** argv) {
    Platform::Win32::ConfigureProcessHeap();
    Glimmer::RegisterVolumeReaders();
    // A start that did not get as far as the window (the toolkit's -1) is a failure of status 1.
    const int status = wxEntry(argc, argv);
    return status < 0 ? 1 : status;
}
