#pragma once

#include <wx/string.h>

// Any thread may convert numbers and keys; labels (translated) are asked on the GUI thread.

// Lengths are measured and stored in millimetres and shown in the user's unit. Unit codes: 0
// millimetre ("mm", shown "millimeter"), 1 mil, a thousandth of an inch ("mil", "@milliinch"), 2 inch
// ("in", "inch"); 3 and any other code undefined ("UnDef", "@UnDef").
namespace VeloLengthUnit {
constexpr int Millimetre = 0;
constexpr int Mil = 1;
constexpr int Inch = 2;
constexpr int Undefined = 3;
} // namespace VeloLengthUnit

// The stored key of a unit.
wxString GetLengthUnitKey(int code);
// The translated display name of a unit.
wxString GetLengthUnitLabel(int code);
// 0 for "mm" or "millimeter", 1 for "mil" or "milliinch", 2 for "in" or "inch" (exact, case
// counting), 3 for any other text.
int LengthUnitFromKey(const wxString& key);
// Inches in one millimetre as the lengths are shown: 0.0394, whatever is known of the volume.
double GetInchPerMillimetre();
// "µm" and "°".
wxString GetMicrometreSymbol();
wxString GetDegreeSymbol();
// The display text of a length already expressed in the unit of the code: empty for a negative
// length; micrometres below one millimetre, whole mils below one inch. Callers multiply millimetres
// by GetInchPerMillimetre when the unit is the inch.
wxString FormatLength(int code, double length);
