/*
 * Wraps a short-lived XMLParser in free functions, one parser per call, so nothing is kept between
 * calls. The load functions check their argument, empty the set and then read; the save functions
 * check and then write. File forms chain open, transfer and save with &&, so a failed step stops
 * the later ones.
 */
#include "Annotation/Xml/AnnotationLayersDocument.h"

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Xml/XMLParser.h"

namespace Annotation {

namespace {
// A set that owns its layers deletes those it drops; one that does not only forgets them.
void Empty(LayerSet& layers) { layers.Clear(layers.IsOwner()); }
} // namespace

bool LoadAnnotationLayersFromFile(const std::string& path, LayerSet& layers) {
    if (path.empty())
        return false;
    // Comes after the path check, so an empty path leaves the set as it was, whereas a file that
    // fails to open leaves it empty.
    Empty(layers);
    XMLParser parser;
    return parser.Open(path, false) && parser.ReadLayers(layers) && parser.Save(false);
}

bool LoadAnnotationLayersFromElement(const TiXmlElement* element, LayerSet& layers) {
    if (element == nullptr)
        return false;
    Empty(layers);
    XMLParser parser;
    return parser.ReadLayers(element, layers);
}

bool SaveAnnotationLayersToFile(const LayerSet& layers, const std::string& path) {
    // Tested before the parser opens anything, so a refused save does not touch an existing file.
    // The element form has no such test for an empty set.
    if (layers.IsEmpty() || path.empty())
        return false;
    XMLParser parser;
    return parser.Open(path, true) && parser.WriteLayers(layers) && parser.Save(true);
}

bool SaveAnnotationLayersToElement(const LayerSet& layers, TiXmlElement* parent) {
    if (parent == nullptr)
        return false;
    return WriteAnnotationLayers(layers, parent);
}

bool ReadAnnotationLayers(const TiXmlElement* element, LayerSet& layers) {
    XMLParser parser;
    return parser.ReadLayers(element, layers);
}

bool WriteAnnotationLayers(const LayerSet& layers, TiXmlElement* parent) {
    XMLParser parser;
    return parser.WriteLayers(layers, parent);
}

} // namespace Annotation
