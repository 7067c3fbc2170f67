#include "Annotation/Burning/BurnOverlayIntoBitmap.h"

#include <map>
#include <set>

#include <tinyxml.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "Annotation/Drawing/wxRenderer.h"
#include "Annotation/Overlays/OverlayLayers.h"
#include "Annotation/Placement/DrawingInfos.h"
#include "TraceLog/TraceLogFormatter.h"
#include "XmlCodec/XmlNesting.h"

namespace Annotation {

namespace {

namespace Codec = Orvane::DataModule::DataAdapterModule::XmlCodecModule;

// The document of the text, or false when it does not parse. TinyXML reads by recursion: outside text
// is measured first.
bool ParseOverlay(const std::string& text, TiXmlDocument& document) {
    if (!Codec::IsNestingAcceptable(text))
        return false;
    document.Parse(Codec::TerminatedForTinyXml(text).c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    return !document.Error();
}

// One pass of the burning: the layers drawn with the settings as they stand; a set the renderer
// refuses is skipped, a drawing that stops is logged.
void DrawPass(wxMemoryDC& dc, const DrawingInfos& settings, const LayerSet& layers, const char* pass) {
    wxRenderer renderer(settings);
    if (!renderer.SetLayers(layers))
        return;
    if (renderer.Draw(dc, 0, 0, 0, 0, false))
        return;
    const DrawingStop& stop = renderer.GetLastStop();
    if (!stop.stopped)
        return;
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelWarning)(
        "Burning the %s layers of an overlay stopped at layer %d \"%s\", object \"%s\"", pass, stop.layerId,
        stop.layerName.c_str(), stop.objectType.c_str());
}

} // namespace

bool BurnOverlayIntoBitmap(wxBitmap& bitmap, const std::string& overlayXml, const int& mirrorMode) {
    if (!bitmap.IsOk())
        return false;
    // No override colour, both element groups, the line scale unset: objects keep their own colours
    // and sizes.
    DrawingInfos settings(1.0f, 1.0f, bitmap.GetWidth(), bitmap.GetHeight(), 1.0f, 1.0f, 96, 96, mirrorMode, nullptr, 3,
                          -1.0f, 0, 0, true);
    return BurnOverlayIntoBitmap(bitmap, overlayXml, settings, 1.0);
}

bool BurnOverlayIntoBitmap(wxBitmap& bitmap, const std::string& overlayXml, DrawingInfos settings, double userScale) {
    if (!bitmap.IsOk())
        return false;
    TiXmlDocument document;
    if (!ParseOverlay(overlayXml, document))
        return false;
    const OverlayLayers overlay(document.RootElement(), false);
    std::map<int, std::string> names;
    std::set<int> keys;
    if (overlay.GetLayerNames(names))
        for (const auto& entry : names)
            keys.insert(entry.first);

    wxMemoryDC dc(bitmap);
    dc.SetUserScale(userScale, userScale);
    DrawPass(dc, settings, overlay.GetLayers(1, keys), "annotation");
    // Decorations such as the orientation labels read the same whatever the image's mirroring.
    settings.SetAxisOrientation(2);
    DrawPass(dc, settings, overlay.GetLayers(0, keys), "treatment-free");
    dc.SelectObject(wxNullBitmap);
    return true;
}

} // namespace Annotation
