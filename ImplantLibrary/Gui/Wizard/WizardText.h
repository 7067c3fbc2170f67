#pragma once

#include <string>

#include <wx/font.h>
#include <wx/string.h>

class wxStaticText;
class wxWindow;

namespace ImplantLibrary {

// What the library wizard's pages share: their 8-point Tahoma type, their plain labels and the
// conversions between their UTF-8 names and the toolkit's strings. GUI thread.
namespace WizardText {

wxFont PageFont(wxFontWeight weight = wxFONTWEIGHT_NORMAL);
// A toolkit label named "staticText" in the page font, drawn white.
wxStaticText* Label(wxWindow* parent, const wxString& text, long style = 0);
inline wxString FromUtf8(const std::string& text) {
    return wxString::FromUTF8(text);
}
inline std::string ToUtf8(const wxString& text) {
    return text.utf8_string();
}

} // namespace WizardText

} // namespace ImplantLibrary
