// The fuzz entry of the context documents a patient's files bring back: the layout context and the volume
// context with its reslice tools and rendering models. Reads the input as both, hands the volume context
// to the cut planes (which restore their planes from it and write them back), writes what was read, and
// requires the written documents to be well-formed and readable; the layout context must come back the
// same when its written form is read and written again.
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/Documents/CContextLayout.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void RequireWellFormed(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str()) || text.find('\0') != std::string::npos)
        std::abort();
}

void CheckLayoutContext(const std::string& input) {
    CContextLayout context;
    context.Read(input);
    std::string written;
    if (!context.Write(written))
        std::abort();
    RequireWellFormed(written);
    CContextLayout again;
    std::string rewritten;
    if (!again.Read(written) || !again.Write(rewritten) || rewritten != written)
        std::abort();
}

void CheckVolumeContext(const std::string& input) {
    static const std::unique_ptr<CVisuVolume> volume = [] {
        Visualization::SetVolumeChargingOff(true);
        // Millimetre values of the cut tools then reach the managers in voxels.
        CVisuPreferences::Instance().SetVoxelSpacing(0.4, 0.4, 0.5);
        // Made first, so that the cut planes and the caches they empty outlive the volume, whose
        // destruction at exit runs the caches' clean-up.
        CutPlanes::Instance();
        return std::make_unique<CVisuVolume>();
    }();
    ContextVolume context(*volume);
    context.Read(input);
    // The planes of a 64 x 48 x 40 volume showing both sides, restored from the context and released
    // before it goes.
    CutPlanes& cutPlanes = CutPlanes::Instance();
    cutPlanes.SetVolumeExtent({{0, 63, 0, 47, 0, 39}}, 17);
    cutPlanes.OnContextVolume(&context);
    cutPlanes.OnContextVolumeReleased();
    std::string written;
    if (!context.Write(written))
        std::abort();
    RequireWellFormed(written);
    ContextVolume again(*volume);
    std::string rewritten;
    if (!again.Read(written) || !again.Write(rewritten))
        std::abort();
    RequireWellFormed(rewritten);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckLayoutContext(input);
    CheckVolumeContext(input);
    return 0;
}
