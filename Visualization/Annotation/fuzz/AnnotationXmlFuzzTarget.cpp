// The fuzz entry of the annotation layers reader: the files come from exports, the archive and other
// programs. The input is read as a file of its own and as an element handed over, written back, read
// again, and made into an image overlay and its copy.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include <tinyxml.h>

#include "FuzzWorkFolder.h"
#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Overlays/OverlayLayers.h"
#include "Annotation/Xml/AnnotationLayersDocument.h"
#include "XmlCodec/XmlNesting.h"

using namespace Annotation;

namespace {

// The layer and object counts of a set, to compare a reading with the reading of what it wrote.
std::string Shape(const LayerSet& layers) {
    std::string shape;
    for (const GraphicObjectContainerSorted* layer : layers.GetObjects())
        shape += std::to_string(layer->GetId()) + ":" + std::to_string(layer->Count()) + " ";
    return shape;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const OrvaneTest::FuzzWorkFolder& folder = OrvaneTest::FuzzWorkFolder::Process();
    const std::string input = folder.File("input.xml");
    const std::string output = folder.File("output.xml");
    if (!folder.Write("input.xml", data, size))
        std::abort();

    LayerSet layers(true);
    if (LoadAnnotationLayersFromFile(input, layers) && !layers.IsEmpty()) {
        // What was read is written whole and reads back alike.
        if (!SaveAnnotationLayersToFile(layers, output))
            std::abort();
        LayerSet again(true);
        if (!LoadAnnotationLayersFromFile(output, again) || Shape(again) != Shape(layers))
            std::abort();
    }

    // The same text as an element a caller hands over, measured first as every reader of outside text is.
    const std::string text(reinterpret_cast<const char*>(data), size);
    namespace Codec = Orvane::DataModule::DataAdapterModule::XmlCodecModule;
    if (!Codec::IsNestingAcceptable(text))
        return 0;
    TiXmlDocument document;
    document.Parse(Codec::TerminatedForTinyXml(text).c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    const TiXmlElement* root = document.RootElement();
    if (root == nullptr)
        return 0;
    LayerSet fromElement(true);
    LoadAnnotationLayersFromElement(root, fromElement);
    const OverlayLayers overlay(root, true);
    const OverlayLayers copy(overlay);
    std::map<int, std::string> names;
    std::map<int, std::string> copyNames;
    if (overlay.GetLayerNames(names) != copy.GetLayerNames(copyNames) || names != copyNames)
        std::abort();
    overlay.GetLayers(0, {-5, -4, -3, -2, 0});
    return 0;
}
