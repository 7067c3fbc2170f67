#pragma once

#include <wx/string.h>

namespace ImplantLibrary {

// Measures as the implant library's windows write them: "." as the decimal separator whatever the
// process's locale.

// With that many decimals ("%.2f" for 2).
wxString FixedText(double value, int decimals);
// General notation with six significant digits ("%g").
wxString GeneralText(double value);

} // namespace ImplantLibrary
