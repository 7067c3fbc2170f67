#include "Common/NumberText.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace Foundations::Common {

char GetDecimalSeparator() {
    std::ostringstream stream;
    stream.setf(std::ios::fixed, std::ios::floatfield);
    stream.precision(3);
    stream << 1.0;
    const std::string text = stream.str();
    return text.size() < 3 ? '\0' : text[1];
}

// Both directions go through classic-locale streams: a locale that groups digits ("1.234,5") would
// otherwise put a thousands separator into written documents, and the texts must not depend on the
// locale anyway. The results are those of reading with the locale's own separator.
bool StringToDouble(const std::string& text, double& value) {
    std::string copy = text;
    std::replace(copy.begin(), copy.end(), ',', '.');
    std::istringstream stream(copy);
    stream.imbue(std::locale::classic());
    double read = 0.0;
    stream >> read;
    if (stream.fail() || stream.bad())
        return false;
    value = read;
    return true;
}

double StringToDouble(const std::string& text, const double& fallback) {
    double value = fallback;
    return StringToDouble(text, value) ? value : fallback;
}

void ReplaceDecimalSeparator(std::string& text, char separator) {
    const char localeSeparator = GetDecimalSeparator();
    if (localeSeparator == '\0')
        return;
    std::replace(text.begin(), text.end(), localeSeparator, separator);
}

std::string DoubleToString(double value, char separator) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    std::string text = stream.str();
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

} // namespace Foundations::Common
