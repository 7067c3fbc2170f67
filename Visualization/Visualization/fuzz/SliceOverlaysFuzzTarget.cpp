// The fuzz entry of sliced images' overlay texts: labelling a slice, renumbering and merging the grids of
// localizers and reading the grids back must survive any text; a text the grids were written into must
// read again, and whatever the reader takes is written as a text that reads back to the same objects and
// texts.
#include "Annotation/Containers/ObjectContainerTemplate.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "Visualization/CutPlanes/SliceGridLayers.h"
#include "Visualization/CutPlanes/SlicingData.h"
#include "Visualization/CutPlanes/SlicingGeometry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        Slicing::SlicingData slice;
        slice.GetOverlay().SetText(text);
        Slicing::SetSliceLabel(slice, 3);
        Slicing::SlicingData localizer;
        localizer.GetOverlay().SetText(text);
        Slicing::ShiftGridNumbers(localizer, 2);
        Slicing::MergeGrids(localizer, slice);
        std::vector<Slicing::SliceGridDescription> grids;
        Slicing::ReadGrids(localizer.GetOverlay().GetText(), grids);
        Annotation::LayerSet layers(true);
        if (localizer.GetOverlay().GetText() != text &&
            !Slicing::ReadOverlayLayers(localizer.GetOverlay().GetText(), layers))
            std::abort();
    } catch (const Visualization::Exception&) {
        // The writer's failures are the library's own exceptions; nothing else may leave.
    }
    // What the reader takes, written and read again, is written alike: the same objects and texts.
    try {
        Annotation::LayerSet read(true);
        if (!Slicing::ReadOverlayLayers(text, read))
            return 0;
        std::string written;
        Slicing::WriteOverlayLayers(read, written);
        Annotation::LayerSet again(true);
        if (!Slicing::ReadOverlayLayers(written, again))
            std::abort();
        std::string rewritten;
        Slicing::WriteOverlayLayers(again, rewritten);
        if (rewritten != written)
            std::abort();
    } catch (const Visualization::Exception&) {
    }
    return 0;
}
