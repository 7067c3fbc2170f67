#pragma once

#include <wx/string.h>

namespace Foundations::Common {

// Number texts of the toolkit's strings. Reading writes the value always: the number read, or positive
// infinity when there is none; the answer is false then, and for a text that reads as positive infinity.
bool WxStringToDouble(const wxString& text, double& value);
// The number with "." as separator (see DoubleToString); always true.
bool DoubleToWxString(double value, wxString& text);

} // namespace Foundations::Common
