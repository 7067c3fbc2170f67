#pragma once

#include <vector>

#include <wx/fontenum.h>
#include <wx/string.h>

namespace FcLib {

// The font faces installed, as fontconfig lists them (the toolkit's own enumeration needs a display;
// the print road may run before any window exists). Any encoding lists every face: the faces are
// Unicode fonts.
class MyFontEnumerator : public wxFontEnumerator {
public:
    bool EnumerateFacenames(wxFontEncoding encoding = wxFONTENCODING_SYSTEM, bool fixedWidthOnly = false) override;
    bool OnFacename(const wxString& faceName) override;

    std::vector<wxString> m_FaceNames;
};

// Whether a face of exactly that name (letter case counts) is installed; with fixedWidthOnly among the
// fixed-width faces only.
bool IsFontAvailable(const wxString& faceName, bool fixedWidthOnly, wxFontEncoding encoding);

// Lists the faces and lets the user choose one (silent: the first is taken); false, with a warning
// unless silent, when there is none.
bool ChooseFontFace(bool fixedWidthOnly, wxFontEncoding encoding, bool silent);

} // namespace FcLib
