#pragma once

#include <string>

namespace Foundations::Common {

// Number texts of the system's documents. Reading accepts "." and "," alike as the decimal separator,
// writing uses the separator the caller names, whatever the process's locale says.

// The decimal separator of the process's global stream locale ('\0' when it cannot be told).
char GetDecimalSeparator();

// Reads the leading number of the text (leading white space skipped, trailing text ignored). The value is
// written only on success; an empty text or one that does not start with a number fails.
bool StringToDouble(const std::string& text, double& value);
// The number read as above, or fallback when there is none. (By const reference, so that a plain double
// variable picks the form above.)
double StringToDouble(const std::string& text, const double& fallback);

// Replaces every occurrence of the locale's decimal separator in the text by separator.
void ReplaceDecimalSeparator(std::string& text, char separator);

// General notation with six significant digits, written with the given decimal separator and no digit
// grouping. Documents pass '.'.
std::string DoubleToString(double value, char separator);

} // namespace Foundations::Common
