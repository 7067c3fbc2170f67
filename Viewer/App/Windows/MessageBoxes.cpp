#include "App/Windows/MessageBoxes.h"

#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/window.h>

#include <algorithm>

namespace Velo {

namespace {

// Where a word that is too wide breaks: the length of its first piece, after the last "/" or backslash
// of the longest start that fits, else that whole start (at least one character).
std::size_t BreakOf(const wxString& word, int width, const std::function<int(const wxString&)>& extent) {
    std::size_t fits = 1;
    std::size_t low = 1, high = word.length();
    while (low <= high) {
        const std::size_t middle = (low + high) / 2;
        if (extent(word.Left(middle)) <= width) {
            fits = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    const size_t separator = word.Left(fits).find_last_of("/\\");
    return separator != wxString::npos && separator > 0 ? separator + 1 : fits;
}

} // namespace

wxString WrapToWidth(const wxString& text, int width, const std::function<int(const wxString&)>& extent) {
    wxString wrapped;
    wxString word;
    const auto flush = [&] {
        while (word.length() > 1 && extent(word) > width) {
            const std::size_t cut = BreakOf(word, width, extent);
            wrapped += word.Left(cut) + wxS("\n");
            word = word.Mid(cut);
        }
        wrapped += word;
        word.clear();
    };
    for (const wxUniChar character : text) {
        if (character == ' ' || character == '\n') {
            flush();
            wrapped += character;
        } else {
            word += character;
        }
    }
    flush();
    return wrapped;
}

wxString FitToScreen(const wxString& text, const wxWindow* window) {
    const int shown = window != nullptr ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    const wxRect screen = wxDisplay(shown != wxNOT_FOUND ? static_cast<unsigned>(shown) : 0u).GetClientArea();
    // A word breaks only where the box would not fit the screen otherwise: the box adds its icon and
    // margins to its longest line, and its own font may draw a little wider than the one measured here
    // (measured bold and a size larger to be sure).
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.MakeBold();
    font.MakeLarger();
    wxScreenDC dc;
    dc.SetFont(font);
    return WrapToWidth(text, std::max(200, screen.width - 200),
                       [&dc](const wxString& line) { return dc.GetTextExtent(line).GetWidth(); });
}

void ShowWarningBox(const wxString& text) {
    ShowMessageBox(nullptr, text, wxGetTranslation("Warning"), wxICON_EXCLAMATION);
}

void ShowMessageBox(wxWindow* parent, const wxString& text, const wxString& caption, long icon) {
    wxMessageDialog dialog(parent, FitToScreen(text, parent), caption, wxOK | icon | wxCENTRE);
    dialog.ShowModal();
}

} // namespace Velo
