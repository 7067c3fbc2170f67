#include "Core/Config/ColourText.h"

#include <wx/gdicmn.h>

wxString ColourToText(const wxColour& colour) {
    if (!colour.IsOk()) {
        return wxString();
    }
    const wxString numeric = colour.GetAsString(wxC2S_CSS_SYNTAX);
    if (wxTheColourDatabase == nullptr) {
        return numeric;
    }
    // The database answers a few colours with a name that it reads as another colour ((0, 255, 0) is
    // "green", which reads as (0, 128, 0)): such a colour keeps its numbers.
    const wxString named = colour.GetAsString(wxC2S_NAME | wxC2S_CSS_SYNTAX);
    wxColour back;
    if (named != numeric && (!back.Set(named) || back != colour)) {
        return numeric;
    }
    return named;
}

bool ColourFromText(const wxString& text, wxColour& colour) {
    const bool numeric = text.Lower().StartsWith(wxS("rgb")) || text.StartsWith(wxS("#"));
    if (text.empty() || (!numeric && wxTheColourDatabase == nullptr)) {
        return false;
    }
    wxColour parsed;
    if (!parsed.Set(text) || !parsed.IsOk()) {
        return false;
    }
    colour = parsed;
    return true;
}
