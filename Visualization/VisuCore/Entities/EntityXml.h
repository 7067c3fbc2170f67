#pragma once

#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

struct Vector3d;

// The XML forms the entities share (inside the library only).
namespace Visualization::Entities::Xml {

// A document whose top element "Root" holds one element of that name, filled by `fill`; answers the
// "Root" node as text.
std::string WriteUnderRoot(const char* name, const std::function<void(pugi::xml_node element)>& fill);
// Parses the text and hands `read` the first node the query selects (a null node when none).
void ReadSelected(const std::string& text, const char* query,
                  const std::function<void(pugi::xml_node node)>& read);

// Numbers of the entities: written with six significant digits and "." whatever the locale; read with
// "." or ","; an absent or unreadable value leaves `value` as it was.
void SetNumber(pugi::xml_node node, const char* name, double value);
void ReadNumber(const pugi::xml_node& node, const char* name, double& value);

// A polyline as one "Point" child ("x", "y", "z") per point, in order; reading ignores other children
// and reads an absent or unreadable coordinate as 0.
void WritePoints(pugi::xml_node parent, const std::vector<Vector3d>& points);
std::vector<Vector3d> ReadPoints(const pugi::xml_node& parent);

// Runs the work, turning every failure inside it into a VisuException (which passes unchanged).
void ConvertFailures(const std::function<void()>& work);

} // namespace Visualization::Entities::Xml
