#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <tinyxml.h>

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Model/GraphicObjectBase.h"

namespace AnnotationTest {

// Every field of an object, its points and vertices included, as one line of text: two objects are
// alike when their descriptions are equal.
std::string Describe(const Annotation::GraphicObjectBase& object);

// A set that owns its layers (which own their objects).
struct OwnedLayers : Annotation::LayerSet {
    OwnedLayers() : Annotation::LayerSet(true) {}
};

// A new owning layer appended to the set.
Annotation::GraphicObjectContainerSorted* AddLayer(Annotation::LayerSet& layers, int id, const std::string& name = "",
                                                   bool treatmentFree = false);

// A parse of the text; null (with the parser's message in the test's failure) when it is not well-formed.
std::unique_ptr<TiXmlDocument> ParseXml(const std::string& text);

// A "Parent" element holding the set's Layers element, as WriteAnnotationLayers makes it.
std::unique_ptr<TiXmlElement> WriteToElement(const Annotation::LayerSet& layers);

// The first GraphicObject element of the first layer under a Layers element; null when there is none.
const TiXmlElement* FirstObjectElement(const TiXmlElement* layers);

// The attributes in document order, as name and value.
std::vector<std::pair<std::string, std::string>> Attributes(const TiXmlElement* element);
// The attributes of each Point child in order, as "x,y".
std::vector<std::string> PointTexts(const TiXmlElement* element);

// A Layers element text with one layer of id 1 whose GraphicObjects hold the given text.
std::string LayersWithObjects(const std::string& objects);

// Reads the Layers element text into the set; the reader's answer (false also for text that is not
// well-formed).
bool ReadLayersText(const std::string& text, Annotation::LayerSet& layers);

// The XML text of a node printed compactly.
std::string PrintNode(const TiXmlNode& node);

} // namespace AnnotationTest
