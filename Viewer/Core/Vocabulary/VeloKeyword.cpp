/*
 * Holds a keyword's key and untranslated label, and looks the translation up at each GetLabel
 * call; null texts become empty ones.
 */
#include "Core/Vocabulary/VeloKeyword.h"

#include <wx/translation.h>

VeloKeyword::VeloKeyword(const wxString& key, const wxString& label) : m_Key(key), m_Label(label) {}

VeloKeyword::VeloKeyword(const char* key, const char* label)
    : m_Key(wxString::FromUTF8(key != nullptr ? key : "")),
      m_Label(wxString::FromUTF8(label != nullptr ? label : "")) {}

VeloKeyword::~VeloKeyword() = default;

wxString VeloKeyword::GetKey() const {
    return m_Key;
}

wxString VeloKeyword::GetLabel() const {
    // In a gettext catalogue the empty message id belongs to the header, so an empty label skips
    // the lookup.
    if (m_Label.empty()) {
        return wxString();
    }
    return wxString(wxGetTranslation(m_Label));
}

VeloKeyword MakeRuleKeyword(const char* key) {
    const wxString text = wxString::FromUTF8(key != nullptr ? key : "");
    return VeloKeyword(text, wxS("@") + text);
}
