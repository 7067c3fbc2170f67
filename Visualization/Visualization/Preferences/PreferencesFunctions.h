#pragma once

#include <string>

// What the library derives from its preferences (CVisuPreferences): length units and their texts,
// font sizes, and the extents of the cut tools in voxels. Without a valid voxel spacing, lengths are
// in pixels ("pxl") with factor 1 and the cut-tool functions answer false.
namespace Visualization {

// With a valid spacing 39.4 for mils, 0.0394 for inches, 1 otherwise; 1 without. Lengths in
// millimetres are multiplied by it.
double GetLengthUnitFactor(int lengthUnit);
double GetLengthUnitFactor();
// "mm", "mi" or "in" with a valid spacing; "pxl" for any other unit or without one.
std::string GetLengthUnitLabel();
// Decimals of lengths in the current unit: 1 for mm, 2 for inches, 0 for mils; 0 without a valid
// spacing.
int GetLengthDecimals();
// Decimals to show a value with in the current unit: 0 for a value not above 0; from 0.1 up 1 for mm,
// 0 for mils and 2 for inches, below 0.1 one more; any other unit 0.
int GetValueDecimals(double value);
// The degree sign, as UTF-8 (C2 B0) or as the single byte B0.
std::string GetDegreeSymbol(bool utf8);
// The size of the orientation letters of a 2D view of that size: 6, 8, 10, 12, 14 or 16.
int GetOrientationFontSize(int size);

// The three default extents of a cut tool (CutToolType row e_Arch, e_TemporalBone, e_Tmj or e_Ear),
// millimetres divided by the voxel spacing component of their axis; false for other rows.
bool GetCutToolDefaultExtents(int cutToolType, double& first, double& second, double& third);
// The smallest extents: the first (height) for the four tool rows; the second and third (smallest and
// largest width) only for e_Tmj and e_Ear, the outputs being untouched otherwise.
bool GetCutToolMinimumExtents(int cutToolType, double& first, double& second, double& third);
// AutoClippingThreshold for e_Arch, 30 mm for every other row, in voxels of the z spacing.
bool GetCutToolDefaultThickness(int cutToolType, double& thickness);

// The application's trace hook: one text record at a time. None at start; a null function removes the
// one a previous call set. Forwards to the trace hook service (Services::TraceHook()).
using TraceHook = void (*)(const std::string& record);
void SetTraceHook(TraceHook hook);
// Passes a non-empty record to the hook when one is installed.
void TraceRecord(const std::string& record);

} // namespace Visualization
