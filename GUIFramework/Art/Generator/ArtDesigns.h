#pragma once

#include "ArtRaster.h"

#include <string>

// The drawings of the art table. A design is named in the table with the state it is drawn in:
// "N" normal, "H" hover, "S" selected or checked, "D" disabled, "U" undetermined, "DN" and "DS"
// disabled unchecked and checked, "I" a picture of several colours, "-" a skin piece without state.
namespace ArtGenerator {

struct Style {
    std::string state;
    // The glyph colour of the state: (128, 128, 128) normal, white hover and selected, (64, 64, 64)
    // disabled; a light grey for the pictures of several colours.
    Colour ink;
    // The second colour of the pictures of several colours.
    Colour accent;
    // Two-colour pictures (XPM) have no partial pixels.
    bool hard = false;
};

Style StyleForState(const std::string& state, bool hard);

// Draws the design on the canvas: a name, or names joined by "+" drawn one over the other. False
// when a name is unknown.
bool DrawDesign(const std::string& design, Canvas& canvas, const Style& style);

} // namespace ArtGenerator
