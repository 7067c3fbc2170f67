#pragma once

#include "Visualization/Realist/R3DContainers.h"

#include <string>
#include <vector>

class TiXmlElement;

// The two documents in which colour sets and rendering presets are stored and exchanged: the
// colour-set document (root ColorSet) and the rendering-preset document (root Model, with the classes'
// limits in ClassesLimits and the colour set). Texts are UTF-8. No operation throws on bad input: each
// answers with its result, readers keep in the target what they read before a failure, and texts
// nested deeper than the XML codec takes are refused before they are parsed.
namespace R3D::Container {

// False, with an empty text, for a set without classes.
bool ColorSetToXml(std::string& text, const ColorSet& set);
// The root element (of any name) read as a colour set; false for an empty or unreadable text or a root
// that lacks Opacity, Gradient, ClassColor or LightParameters.
bool ColorSetFromXml(const std::string& text, ColorSet& set);
// Reads a colour-set element into `set`, in document order; false at the first missing part.
bool ColorSetFromElement(const TiXmlElement& element, ColorSet& set);
// Appends the colour-set element of `set` to `parent`; false for a set without classes.
bool AppendColorSetElement(TiXmlElement& parent, const ColorSet& set);

// False, with an empty text, for a rendering whose set has no classes.
bool RenderingToXml(std::string& text, const Rendering& rendering);
// The limits of ClassesLimits are appended to the rendering's classes and completed with the colours of
// the ColorSet element (MergeAnatomicClasses); false without a root or without a ColorSet element.
bool RenderingFromXml(const std::string& text, Rendering& rendering);

// The last colour-set document of a text that may hold several documents one after the other (a
// scanner profile followed by colour sets); the empty text when none reads.
std::string FindColorSetText(const std::string& text);

// `a` with the fields still -1 of each class filled from the first class of `b` of the same type; the
// classes of `b` whose type `a` lacks come first, in their order.
std::vector<AnatomicClass> MergeAnatomicClasses(const std::vector<AnatomicClass>& a,
                                                const std::vector<AnatomicClass>& b);

// The built-in default colour set ("Bone"), as its document text and as read.
const std::string& DefaultColorSetText();
const ColorSet& DefaultColorSet();

} // namespace R3D::Container
