#pragma once

#include <wx/string.h>

// The number forms of the viewer's settings and documents.

// A double narrowed to an int toward zero; values beyond the int range give its nearest end, a NaN 0.
int TruncateToInt(double value);
// "%g" of the number in the C locale, whatever the process's locale: six significant digits, "." as
// the decimal separator, no grouping. What documents and the text dumps of sections hold.
wxString FormatNumber(double value);
// "%d" of the number.
wxString FormatInteger(int value);
// The shortest text that reads back to the same double, in the C locale ("4.1", "0.1", "12345678"):
// for values that must survive a round trip through text exactly.
wxString FormatExactNumber(double value);
// A switch in a text dump: "true" or "false".
wxString FormatSwitch(bool value);
// A switch stored as text: written "0" or "1", read as true unless the text is exactly "0" (so
// "false", "no" and the empty text read as true).
wxString SwitchToText(bool value);
bool SwitchFromText(const wxString& text);
// "%f" of the number in the C locale: six decimals, trailing zeros kept ("4.100000").
wxString FormatDecimals(double value);
