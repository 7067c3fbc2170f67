#include "Core/Config/NumberForms.h"

#include "Common/NumberText.h"
#include "Common/WxUtf8.h"

#include <cmath>
#include <limits>
#include <string>

int TruncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

wxString FormatNumber(double value) {
    wxString text;
    Foundations::Common::FromUtf8(Foundations::Common::DoubleToString(value, '.'), text);
    return text;
}

wxString FormatInteger(int value) {
    wxString text;
    Foundations::Common::FromUtf8(std::to_string(value), text);
    return text;
}
