#pragma once

#include <string>

#include <wx/string.h>

namespace Foundations::Common {

// Toolkit strings meet narrow texts only through UTF-8, never through the process's locale.
std::string ToUtf8(const wxString& text);
// False, with out untouched, when the bytes are not UTF-8.
bool FromUtf8(const std::string& text, wxString& out);

} // namespace Foundations::Common
