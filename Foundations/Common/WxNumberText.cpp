/*
 * Converts between toolkit strings and doubles by way of UTF-8 text.
 */
#include "Common/WxNumberText.h"

#include <limits>

#include "Common/NumberText.h"
#include "Common/WxUtf8.h"

namespace Foundations::Common {

bool WxStringToDouble(const wxString& text, double& value) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Infinity as the fallback marks failure, so "abc" gives infinity and the answer false.
    value = StringToDouble(ToUtf8(text), infinity);
    return value != infinity;
}

bool DoubleToWxString(double value, wxString& text) {
    FromUtf8(DoubleToString(value, '.'), text);
    return true;
}

} // namespace Foundations::Common
