#pragma once

#include <map>
#include <string>

namespace Annotation {

class GraphicObjectContainerSorted;

// The generated decorations of an image overlay. Each adds its objects to the layer given and answers
// whether they were made and added; without a layer nothing is made.

// A white 8-point ruler in pixels with secondary labels, no base line and no zero: along the bottom
// (placement 3) labelled in "mm" from the first unit only when `labelled`, or unlabelled; along any
// other border without labels.
bool AddRuler(GraphicObjectContainerSorted* layer, const int& placement, const bool& labelled);
// An orange bold 8-point text in display units at the side's place: side 0 left (3, 50), 1 right
// (98, 50), 2 bottom (50, 98), 3 top (50, 3); any other side in the middle (50, 50).
bool AddOrientationLabel(const std::string& text, const int& side, GraphicObjectContainerSorted* layer);
// The four labels of sides 0 to 3 in this order; false unless the map holds exactly four entries.
bool AddOrientationLabels(GraphicObjectContainerSorted* layer, const std::map<int, std::string>& labels);
// The number, white, 8 points, its top-right corner at (98, 98) in display units.
bool AddFrameNumberText(GraphicObjectContainerSorted* layer, const int& number);

} // namespace Annotation
