#pragma once

#include <wx/string.h>

// A named text constant of the application: the key is what settings stores, context documents and
// XML files hold and what is compared when text is read back; the label is what the user sees,
// translated at each request. Every stored or shown enumeration is a set of keywords.
//
// The application's keywords are process-wide constants built with the program's static objects;
// they are read-only afterwards, so any thread may read their keys. They are not for use by other
// static initialisers (their order across files is not fixed).
class VeloKeyword {
public:
    VeloKeyword() = default;
    VeloKeyword(const wxString& key, const wxString& label);
    // Key and label given as UTF-8 texts.
    VeloKeyword(const char* key, const char* label);
    VeloKeyword(const VeloKeyword& other) = default;
    VeloKeyword& operator=(const VeloKeyword& other) = default;
    virtual ~VeloKeyword();

    wxString GetKey() const;
    // The label translated through the toolkit's current catalogues (GUI thread); the label itself
    // when no catalogue holds it or no locale is set.
    wxString GetLabel() const;

private:
    wxString m_Key;
    wxString m_Label;
};

// The keyword whose label follows the common rule of the parameter keys and keyword sets: "@"
// followed by the key.
VeloKeyword MakeRuleKeyword(const char* key);
