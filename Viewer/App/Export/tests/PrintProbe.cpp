// A viewer's print of one image and ends, so that a test can see what the print program still finds:
// print-probe <program folder> <template>. The settings are the test's (its registry folders come
// through the environment). Exit code 0 when the print program was started.
#include "App/Export/PrintManager.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Win32/FileReplace.h"

#include <wx/init.h>

#include <memory>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    wxInitializer toolkit;
    VeloConfigPaths::ReplaceInstance(std::make_unique<VeloConfigPaths>(argv[1]));
    VeloCore::PrintManager printer;
    const std::string image = VeloCore::PrintManager::NewPrintFile("Image_", ".dcm");
    if (image.empty() || !Platform::Win32::ReplaceFileContents(image, "DICM"))
        return 3;
    VeloCore::PrintImageMap images;
    images[image].overlay = Portability::XmlStream("<velooverlays/>");
    const bool started = printer.LaunchPrintApplication(images, argv[2], true);
    VeloConfigPaths::ReplaceInstance(nullptr);
    return started ? 0 : 1;
}
