#pragma once

#include <string>

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>

namespace Annotation {

class DrawingInfos;
class GraphicObjectBase;

// The model's codes for pens, brushes, filling and fonts as the toolkit's values, through tables; a
// code outside a table takes the table's fallback. Fonts are made on the GUI thread (or the thread that
// draws into a memory bitmap); the rest is plain arithmetic for any thread.

// 0 transparent, 1 solid, 2 dot, 3 long dash, 4 short dash, 5 dot-dash; solid otherwise.
wxPenStyle ToWxPenStyle(int code);
// 0 transparent, 1 solid, 2 to 7 the hatches (backward diagonal, crossed diagonal, forward diagonal,
// cross, horizontal, vertical); solid otherwise.
wxBrushStyle ToWxBrushStyle(int code);
// 1 winding; odd-even otherwise.
wxPolygonFillMode ToWxFillRule(int code);
// 1 decorative, 2 roman, 3 script, 4 swiss, 5 modern; the default family otherwise.
wxFontFamily ToWxFontFamily(int code);
// 1 italic; normal otherwise.
wxFontStyle ToWxFontStyle(int code);
// The numeric weight: 1 light (300), 2 bold (700); normal (400) otherwise.
int ToWxFontWeight(int code);
// 1 the system's encoding; the default encoding otherwise.
wxFontEncoding ToWxFontEncoding(int code);

// A font of the model's codes; the face name is UTF-8 (empty: the family's face).
wxFont MakeFont(int pointSize, int familyCode, int styleCode, int weightCode, bool underlined,
                const std::string& faceName, int encodingCode);

// v + 0.5 truncated toward zero: Nearest(-1.2) is 0, Nearest(2.5) is 3.
int Nearest(double value);

// The width of an object's pen on the device: as given without settings or with equal resolutions;
// otherwise Nearest(width x target / source resolution), halved.
int ScaledPenWidth(int width, const DrawingInfos* settings);
// Nearest(size x the settings' line scale). A line scale that was never set (-1) or is not above 0
// counts as 1, so that a text keeps its own size instead of getting a negative one.
int ScaledFontSize(int size, const DrawingInfos* settings);

// The colour every pen, brush and text of the object takes: the settings' override colour when they
// hold a valid one, else the object's own.
wxColour DrawingColour(const GraphicObjectBase& object, const DrawingInfos* settings);

// Poly-lines, polygons and curved grids are drawn that many times larger under as small a user scale,
// so that their vertices keep two decimals of a device pixel: 100 for a solid or transparent pen. This
// toolkit lays the dashes of a pen out in user units, where a hundredth of the scale would close them
// up: dashed pens (codes 2 to 5) are drawn at the device's own scale, 1.
int FineDrawingFactor(int penStyleCode);

// (px, py) turned about (x, y) by an angle in degrees, counter-clockwise on the screen (y down), each
// offset rounded with Nearest.
wxPoint TurnAbout(int px, int py, int x, int y, float degrees);
wxPoint TurnAbout(double px, double py, int x, int y, float degrees);

} // namespace Annotation
