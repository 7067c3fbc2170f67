// The viewer program: the process heap set up first, then the software rasterizer's shader compiler
// chosen (WxRenderingSupport), the services of the program's own windows
// installed (the viewer's own dialogs for the application manager, the main frame's gallery, the
// implant library's dialogs and models, the film composer's in-process printer; the tokens dropped
// once the toolkit's entry has returned), the help switch and a refused command line answered on
// the program's own output (without a display, a file that cannot open too), then the toolkit's entry
// with the viewer's application object.
#include "App/Implants/ImplantModels.h"
#include "App/Implants/KitImplantDialogs.h"
#include "App/Start/Application.h"
#include "App/Start/CommandLine.h"
#include "App/Export/IFilmComposerPrinter.h"
#include "App/Views/VeloViewServices.h"
#include "FcLib/Printing/FilmComposerPrinter.h"
#include "Tools/Pages/TabPages.h"
#include "Tools/Gallery/ImageGallery.h"
#include "Tools/Services/ToolDialogs.h"
#include "VisuWx/WxRenderingSupport.h"
#include "Win32/ProcessHeap.h"

#include <wx/app.h>

#include <cstdio>
#include <vector>

wxIMPLEMENT_APP_NO_MAIN(Velo::Application);

int main(int argc, char** argv) {
    Platform::Win32::ConfigureProcessHeap();
    // Before the toolkit loads the display's OpenGL driver.
    VisuWx::WxRenderingSupport::PrepareSoftwareRasterizer();
    // The viewer's own dialogs, which the application manager opens, for the whole run.
    Velo::ToolDialogs dialogs;
    const Orvane::ServiceToken dialogsInstalled = Velo::Services::ViewerDialogs().Install(&dialogs);
    Velo::TabPages pages;
    const Orvane::ServiceToken pagesInstalled = Velo::Services::TabPages().Install(&pages);
    // The main frame's snapshot gallery.
    Velo::ImageGalleryMaker gallery;
    const Orvane::ServiceToken galleryInstalled = Velo::Services::ImageGallery().Install(&gallery);
    // The implant library's dialogs, which the views open, for the whole run; uninstalled at exit.
    KitImplantDialogs implantDialogs;
    const Orvane::ServiceToken implantDialogsInstalled = Velo::Services::ImplantDialogs().Install(&implantDialogs);
    // The implant library's models and stored mesh texts, which the data importer and the views read.
    ImplantModels implantModels;
    const Orvane::ServiceToken implantModelsInstalled = Velo::Services::ImplantModels().Install(&implantModels);
    // Without a print application a view prints in process, through the film composer.
    FcLib::FilmComposerPrinter filmComposer;
    const Orvane::ServiceToken filmComposerInstalled = VeloCore::Services::FilmComposerPrinter().Install(&filmComposer);
    // The options are printed before the toolkit starts, which needs a display.
    std::vector<wxString> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(wxString::FromUTF8(argv[i]));
    if (Velo::IsHelpRequested(arguments)) {
        std::fputs(Velo::CommandLineUsage(arguments).utf8_str(), stdout);
        return 0;
    }
    // A command line that is refused is told first, in the options' own words, and needs no display.
    const wxString refusal = Velo::CommandLineRefusal(arguments);
    if (!refusal.empty()) {
        std::fputs((refusal + Velo::CommandLineUsage(arguments)).utf8_str(), stderr);
        return 1;
    }
    // Without a display the toolkit can only say so: a file that cannot open is told first.
    if (!VisuWx::WxRenderingSupport::DisplayAnswers()) {
        const wxString fault = Velo::InputFileRefusal(arguments);
        if (!fault.empty()) {
            std::fputs(fault.utf8_str(), stderr);
            return 1;
        }
    }
    // The toolkit answers -1 for a start that did not get through (no display, an input that does not
    // open): the program's status for a failure is 1.
    const int status = wxEntry(argc, argv);
    return status < 0 ? 1 : status;
}
