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
    // Only the 8-bit components: the parser may keep finer ones ("rgb(2, .4, 56)"), with which a
    // colour no longer equals the one its own text reads back as.
    colour = wxColour(parsed.Red(), parsed.Green(), parsed.Blue(), parsed.Alpha());
    return true;
}

bool SetColourFromText(const wxString& text, wxColour& colour) {
    if (ColourFromText(text, colour)) {
        return true;
    }
    const bool numeric =
        text.Lower().StartsWith(wxS("rgb")) || (text.StartsWith(wxS("#")) && text.length() == 7);
    return !text.empty() && !numeric && colour.IsOk();
}
