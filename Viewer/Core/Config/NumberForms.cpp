/*
 * Writes numbers as text that does not depend on the process's locale, and narrows doubles to int
 * with a defined result for every input.
 */
#include "Core/Config/NumberForms.h"

#include "Common/NumberText.h"
#include "Common/WxUtf8.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

// Casting a NaN or an out-of-range double to int is undefined, so those cases are answered first.
// The NaN test is needed because a NaN fails both range comparisons. 2.9 gives 2, -2.9 gives -2.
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

// Without a precision, to_chars writes the shortest exact form, which fits well within 64
// characters. It adds no terminating null, hence the length from result.ptr.
wxString FormatExactNumber(double value) {
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return wxString::FromUTF8(buffer, static_cast<size_t>(result.ptr - buffer));
}

wxString FormatSwitch(bool value) {
    return value ? wxS("true") : wxS("false");
}

wxString SwitchToText(bool value) {
    return value ? wxS("1") : wxS("0");
}

bool SwitchFromText(const wxString& text) {
    return text != wxS("0");
}

wxString FormatDecimals(double value) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::setprecision(6) << value;
    return wxString::FromUTF8(stream.str());
}
