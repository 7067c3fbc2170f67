#pragma once

#include <wx/filename.h>

#include <set>

namespace VeloCore::SlicingTool {

// The values the slicing tool offers for the loaded volume: spacings not finer than a voxel, odd slice
// counts that fit the volume, whole angle steps, and the default print template of a tab. Doubles are
// compared within a thousandth. Any thread, except DefaultPrintTemplate (the settings store: GUI thread).

// A and b less than 0.001 apart.
bool IsSameValue(double a, double b);
// A not above b by 0.001 or more.
bool IsNotAbove(double a, double b);

// The floor of the value, plus 1 when that is even (4.9 gives 5, 6.0 gives 7).
int RoundUpToOdd(double value);
// The minimum with every one of 0.1, 0.2, 0.3, 0.4, 0.5, 1, 2, 3 and 4 mm not finer than it; empty for
// a minimum that is not positive.
std::set<double> SpacingChoices(double minimum);
// The choice nearest to the wanted spacing, the larger of two equally near; -1 without choices.
double NearestSpacing(double minimum, double wanted);
// 1, 5, 10, 20 and 30 degrees.
std::set<int> AngleStepChoices();
// The odd counts that fit a maximum of unit slices along the slice type's direction: 1, 3, 5 and 7
// below the maximum, then fractions of the maximum (fifths for the curved slice types 4 to 8, quarters
// for the others) rounded up to odd, and the maximum itself.
std::set<unsigned> SliceCountChoices(int sliceType, unsigned maximum);
// The count of unit thicknesses whose extent comes nearest to the wanted extent, the larger of two
// equally near; 0 without choices.
unsigned NearestSliceCount(double extent, double unit, int sliceType, unsigned maximum);
// Average (0) and maximum (1).
std::set<int> IntegrationModeChoices();
// The shared print-template folder ("TemplateDir" of the group "Shared") as a folder; unset when the
// value is missing.
wxFileName SharedPrintTemplateFolder();
// The tab's print template of the templates section in the shared folder, extension "rpt" (an empty
// name when the section names none).
wxFileName DefaultPrintTemplate(int tabKind);

} // namespace VeloCore::SlicingTool
