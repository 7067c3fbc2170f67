/*
 * Formats numbers with the separator fixed in the call, leaving the global locale unread and
 * unchanged.
 */
#include "Panels/MeasureText.h"

#include "Common/NumberText.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace ImplantLibrary {

wxString FixedText(double value, int decimals) {
    std::ostringstream stream;
    // Also keeps thousands ungrouped: 1234.5 with 2 decimals gives "1234.50".
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::setprecision(decimals) << value;
    return wxString::FromUTF8(stream.str());
}

wxString GeneralText(double value) {
    return wxString::FromUTF8(Foundations::Common::DoubleToString(value, '.'));
}

} // namespace ImplantLibrary
