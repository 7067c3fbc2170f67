/*
 * Renders the keyed buffers as one line of bracketed text, in key order.
 */
#include "DataSet/InstanceCustomDataType.h"

namespace Orvane::DataModule {

std::string InstanceCustomDataType::ToString(const std::string& separator) const {
    std::string text;
    for (const auto& [key, buffer] : m_Values) {
        // Any entry written leaves brackets in the text, so empty means first entry: keys a and b,
        // both null, with separator ";" give "[a] [];[b] []".
        if (!text.empty()) {
            text += separator;
        }
        text += "[" + key + "] [";
        if (!buffer.IsNull()) {
            text += buffer.ToString(0, std::string());
        }
        text += "]";
    }
    return text;
}

} // namespace Orvane::DataModule
