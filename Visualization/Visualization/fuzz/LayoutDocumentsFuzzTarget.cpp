// The fuzz entry of the layout documents the application hands over: the layout description and the
// layout context saved with the patient. The input is the description, then, after a first NUL byte,
// the context. A layout is built from them over views without rendering and driven through its size
// updates, synchronisation modes, zoom resets and capture; the only failure allowed is the refusal of a
// layout type, and the context it writes must be a layout context its reader takes back.
#include "FakeViewFactory.h"
#include "Image/NxImage.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/SynchronizationMode.h"
#include "VisuCore/Layouts/LayoutDescription.h"
#include "Visualization/Documents/CContextLayout.h"
#include "Visualization/Layouts/View.h"
#include "Visualization/Layouts/VisuLayout.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Linking costs grow with the cube of the view count; the application's layouts have at most seven.
constexpr std::size_t MostViews = 32;

void Exercise(const std::string& description, const std::string& context) {
    std::unique_ptr<VisuLayout> layout;
    try {
        layout = std::make_unique<VisuLayout>(VisuLayoutOptions(), context, description, nullptr);
    } catch (const Visualization::CustomException&) {
        return;
    }
    layout->UpdateSize(nullptr);
    for (const int mode : {SynchronizationMode::SM_ALL, SynchronizationMode::SM_TMJ_BYSIDE,
                           SynchronizationMode::SM_TMJ_BYTYPE, SynchronizationMode::SM_NO})
        layout->SetSynchronizationMode(mode);
    layout->ResetSegmentZoom();
    for (const View* view : layout->GetViews())
        layout->PropagateSegmentZoom(view->GetPipelineType());
    layout->UpdateSize(layout.get());
    NxImage image;
    layout->CaptureAllViewImages(image);

    const std::string written = layout->GetContext();
    pugi::xml_document document;
    CContextLayout again;
    if (written.empty() || !document.load_string(written.c_str()) || !again.Read(written))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Installed for the process: the fuzzer calls in for every input.
    static FakeViewFactory& factory = *new FakeViewFactory();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string description = input.substr(0, split);
    const std::string context = split == std::string::npos ? std::string() : input.substr(split + 1);
    if (LayoutDescription(description).GetViewCount() > MostViews)
        return 0;
    Exercise(description, context);
    Exercise(description, std::string());
    factory.views2D.clear();
    factory.views3D.clear();
    return 0;
}
