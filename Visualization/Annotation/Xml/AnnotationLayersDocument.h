#pragma once

#include <string>

#include "Annotation/Containers/ObjectContainerTemplate.h"

class TiXmlElement;

// The entry points through which the rest of the system loads and saves annotation layers, from and to
// a file of their own or a Layers element inside another document (XMLParser). Each answers false as
// soon as a step fails. The layers read own their objects; the set's owner flag decides whether it
// deletes the layers.
namespace Annotation {

// Empties the set (deleting its layers when it owns them), then reads the file's layers into it.
// False for an empty path or a document that cannot be read; a read that fails part way leaves the
// layers read before it in the set.
bool LoadAnnotationLayersFromFile(const std::string& path, LayerSet& layers);
// The same from a Layers element; false for a null element. The element's version is not looked at.
bool LoadAnnotationLayersFromElement(const TiXmlElement* element, LayerSet& layers);
// Writes the set as a file of its own, replaced whole. False, with no file written, for an empty set
// (callers decide what an overlay without layers means) or an empty path.
bool SaveAnnotationLayersToFile(const LayerSet& layers, const std::string& path);
// Appends a Layers element holding the set to the parent; false for a null parent.
bool SaveAnnotationLayersToElement(const LayerSet& layers, TiXmlElement* parent);
// As the element forms above, except that the set is not emptied first.
bool ReadAnnotationLayers(const TiXmlElement* element, LayerSet& layers);
bool WriteAnnotationLayers(const LayerSet& layers, TiXmlElement* parent);

} // namespace Annotation
