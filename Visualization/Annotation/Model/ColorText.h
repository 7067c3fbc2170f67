#pragma once

#include <string>

#include "Annotation/Model/GraphicObjectColor.h"

// The text form of annotation colours in documents.
namespace Annotation {

// Red, green and blue in decimal joined by commas, and a fourth number for alpha when it is below 255.
// An unset colour is written as three times 255.
std::string ColorToString(const GraphicObjectColor& color);

// "#RRGGBB" or "#RRGGBBAA" (spaces anywhere ignored), or three or four decimal numbers split at commas
// ("255, 128 ,0"; each limited to 0..255, alpha 255 when not given). Never fails: any other text, the
// empty one included, gives the default.
GraphicObjectColor ColorFromString(const std::string& text, const GraphicObjectColor& defaultColor);

} // namespace Annotation
