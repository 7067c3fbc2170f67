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
