// The fuzz entry of the clip surfaces that patients' documents bring back: reads the input as a
// "ClipSurfaces" element and as one "ClipSurface" element, asks what was read for its outlines, writes
// it, and requires the written text to be well-formed and to be read again. A reader may refuse the
// input only with the library's exception.
#include "GraphicObjectsRoundTrip.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/ClipSurfaceCollection.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using FuzzRoundTrip::Check;
using Visualization::GraphicObjects::ClipSurface;
using Visualization::GraphicObjects::ClipSurfaceCollection;

void Inspect(const ClipSurface& surface) {
    for (unsigned i = 0; i <= surface.GetOutlineCount(); ++i) {
        surface.GetOutline(i).IsClosed();
        surface.GetOutlineNormal(i);
        surface.IsOutlineInside(i);
        surface.GetOutlinePipelineType(i);
        surface.IsCutUndone(i);
    }
    surface.IsValid();
    surface.GetObjectInfo();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    Check<ClipSurfaceCollection>(input);
    Check<ClipSurface>(input);
    ClipSurfaceCollection surfaces;
    try {
        surfaces.Read(input);
    } catch (const Visualization::VisuException&) {
        return 0;
    }
    for (unsigned i = 0; i < surfaces.GetCount(); ++i)
        Inspect(surfaces.GetAt(i));
    return 0;
}
