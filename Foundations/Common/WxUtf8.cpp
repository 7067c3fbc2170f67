/*
 * Converts toolkit strings to and from UTF-8 bytes, passing lengths explicitly rather than relying
 * on a terminator.
 */
#include "Common/WxUtf8.h"

namespace Foundations::Common {

std::string ToUtf8(const wxString& text) {
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

bool FromUtf8(const std::string& text, wxString& out) {
    // Settled first, because below an empty result means the conversion failed.
    if (text.empty()) {
        out.clear();
        return true;
    }
    wxString converted(text.data(), wxConvUTF8, text.size());
    if (converted.empty())
        return false;
    out = converted;
    return true;
}

} // namespace Foundations::Common
