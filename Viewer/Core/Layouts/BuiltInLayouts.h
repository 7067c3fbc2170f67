#pragma once

#include <wx/string.h>

#include <map>

// The layout descriptions the viewer carries: for each view mode the document that tells the
// visualization library which views a window shows and where each sits, as fractions of the window.
// Each is one line of UTF-8 XML, written as the viewer always wrote them (some with a blank before
// "?>" and "/>", the others without; both read the same). Pure functions, any thread.
namespace VeloCore::CanvasLayout {

// View mode to its description; an empty text where the viewer has none.
using DescriptionTable = std::map<int, wxString>;

// One group holding one view of the pipeline covering the whole window.
wxString MakeSingleViewLayout(const char* layoutType, const char* pipeline);
// A main view over four fifths of the width and three side views stacked in the last fifth (the
// first fifth when right to left), each in a group of its own.
wxString MakeMaximisedLayout(const char* pipeline, const char* layoutType, const char* side1,
                             const char* side2, const char* side3, bool rightToLeft);
// The same with two side views, each half the height.
wxString MakeMaximisedLayoutNo3D(const char* pipeline, const char* layoutType, const char* side1,
                                 const char* side2, bool rightToLeft);

// Writes the whole catalogue into the table: the layouts 4097 to 4106 (4101 and 4106 empty), the
// single views 8193 to 8211, the maximised views 16385 to 16404 and an empty 0.
void FillBuiltInLayouts(DescriptionTable& table, bool rightToLeft);
// Replaces the four-view, panoramic, oriented and segment layouts and the maximised views whose main
// view is a plane by variants without a 3D view.
void ApplyNo3DLayouts(DescriptionTable& table, bool rightToLeft);
// Writes the four-view (4097) and oriented (4102) layouts with the 3D view in the quadrant: 0 top
// right, 1 top left, 2 bottom right, 3 bottom left; any other value as 0.
void WriteFourViewsLayouts(DescriptionTable& table, int quadrant);
// Writes the segment layouts (4104, 4105) for a volume kind already exchanged for the display
// orientation: 16 one side with the axial view on the left, 1 one side with it on the right, 0 or 17
// both sides (frontToBack puts the first side on the right). Any other kind changes nothing.
void WriteSegmentLayouts(DescriptionTable& table, int volumeKind, bool frontToBack);
// Writes the review layout (4106): the stack with two localizers for exactly three images, the stack
// alone for any other count.
void WriteReviewLayout(DescriptionTable& table, int imageCount);

} // namespace VeloCore::CanvasLayout
