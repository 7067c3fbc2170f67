#pragma once

#include "VisuCore/Geometry/CVisuPoint.h"

#include <pugixml.hpp>

#include <vector>

// Points in the library's documents (the volume context's reslice tools, the graphic objects): an
// element with the attributes x, y and z. A missing y or z takes the x just read, so that an element
// written with x alone stands for a point on the diagonal.
namespace VisuUtils {

// The first child element of that name into the point: false, the point untouched, when there is none.
// A missing x keeps the point's own x.
bool ReadNamedPoint(const pugi::xml_node& node, const char* name, CVisuPoint& point);
void WriteNamedPoint(pugi::xml_node node, const char* name, const CVisuPoint& point);
// Appends one point per child element "Point", in document order; a missing x reads as 0.
void ReadPointList(const pugi::xml_node& node, std::vector<CVisuPoint>& points);
void WritePointList(pugi::xml_node node, const std::vector<CVisuPoint>& points);

} // namespace VisuUtils
