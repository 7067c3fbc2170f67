/*
 * Draws small flag bitmaps from a table and offers the available languages in a combo box. A flag
 * is found by its language code and painted pixel by pixel from a design and a list of colours.
 * The dialog stores the code with each entry, and its OK handler reads it back and passes it to
 * SelectLanguage. The outcome travels as the dialog's return code, 1 for a language that was
 * selected, to the function that shows the dialog and turns it into a bool.
 */
#include "Languages/LanguagesDialog.h"

#include "Languages/Translations.h"

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include <wx/bmpcbox.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace VantelGUIFramework {
namespace {

constexpr int FlagWidth = 16;
constexpr int FlagHeight = 11;

struct Rgb {
    unsigned char r, g, b;
};

const Rgb White{255, 255, 255}, Red{206, 17, 38}, Blue{0, 56, 168}, Green{0, 122, 61}, Yellow{252, 209, 22},
    Black{0, 0, 0}, Gold{255, 206, 0}, SkyBlue{13, 94, 175};

// The design fixes how many colours Draw reads, without checking: the two stripe designs take any
// number from one up, Disc and Canton need two, and the others need three.
enum class Design { Horizontal, Vertical, NordicCross, Disc, Canton, Union, Stars, Hoist };

struct Flag {
    const char* code;
    Design design;
    std::vector<Rgb> colours;
};

// Simple pictures of the flags: stripes, crosses, discs and cantons in the flags' main colours.
const std::vector<Flag>& Flags() {
    // Repeating a colour makes its stripe wider: red, yellow, yellow, red gives 3, 6 and 2 rows.
    // For a NordicCross the second colour is the border and the third the core, so equal ones give
    // a plain cross.
    static const std::vector<Flag> flags = {
        {"en", Design::Union, {Blue, White, Red}},
        {"en_GB", Design::Union, {Blue, White, Red}},
        {"en_US", Design::Stars, {Red, White, Blue}},
        {"zh_CN", Design::Canton, {Red, Yellow}},
        {"zh_TW", Design::Canton, {Red, Blue}},
        {"cs_CZ", Design::Hoist, {White, Red, Blue}},
        {"de_DE", Design::Horizontal, {Black, Red, Gold}},
        {"da_DK", Design::NordicCross, {Red, White, White}},
        {"es_ES", Design::Horizontal, {Red, Yellow, Yellow, Red}},
        {"fi_FI", Design::NordicCross, {White, Blue, Blue}},
        {"fr_FR", Design::Vertical, {Blue, White, Red}},
        {"el_GR", Design::Horizontal, {SkyBlue, White, SkyBlue, White, SkyBlue}},
        {"he_IL", Design::Horizontal, {White, Blue, White, White, Blue, White}},
        {"hr_HR", Design::Horizontal, {Red, White, Blue}},
        {"hu_HU", Design::Horizontal, {Red, White, Green}},
        {"it_IT", Design::Vertical, {Green, White, Red}},
        {"ja_JP", Design::Disc, {White, Red}},
        {"ko_KR", Design::Disc, {White, Blue}},
        {"lt_LT", Design::Horizontal, {Yellow, Green, Red}},
        {"nl_NL", Design::Horizontal, {Red, White, Blue}},
        {"nn_NO", Design::NordicCross, {Red, White, Blue}},
        {"pl_PL", Design::Horizontal, {White, Red}},
        {"pt_PT", Design::Vertical, {Green, Green, Red, Red, Red}},
        {"ru_RU", Design::Horizontal, {White, Blue, Red}},
        {"ar_SA", Design::Horizontal, {Green}},
        {"sv_SE", Design::NordicCross, {Blue, Yellow, Yellow}},
        {"sl_SI", Design::Horizontal, {White, Blue, Red}},
        {"tr_TR", Design::Disc, {Red, White}},
    };
    return flags;
}

// Points outside the flag are dropped.
void Paint(wxImage& image, int x, int y, const Rgb& colour) {
    if (x >= 0 && y >= 0 && x < FlagWidth && y < FlagHeight)
        image.SetRGB(x, y, colour.r, colour.g, colour.b);
}

wxImage Draw(const Flag& flag) {
    wxImage image(FlagWidth, FlagHeight);
    const std::vector<Rgb>& c = flag.colours;
    const int n = static_cast<int>(c.size());
    for (int y = 0; y < FlagHeight; ++y) {
        for (int x = 0; x < FlagWidth; ++x) {
            Rgb colour = c[0];
            switch (flag.design) {
            case Design::Horizontal:
                // The largest row is FlagHeight - 1, so the index stays below n. Three colours
                // over 11 rows give stripes of 4, 4 and 3.
                colour = c[y * n / FlagHeight];
                break;
            case Design::Vertical:
                colour = c[x * n / FlagWidth];
                break;
            case Design::NordicCross: {
                const bool outer = (x >= 4 && x <= 6) || (y >= 4 && y <= 6);
                const bool inner = x == 5 || y == 5;
                // The core lies inside the border, so it must be tested first.
                colour = inner ? c[2] : outer ? c[1] : c[0];
                break;
            }
            case Design::Disc: {
                // Doubled coordinates keep the centre, which lies between columns 7 and 8, in
                // whole numbers. The limit 36 is then a radius of 3 pixels, and the disc comes out
                // 6 wide and 5 high.
                const int dx = 2 * x - (FlagWidth - 1), dy = 2 * y - (FlagHeight - 1);
                colour = dx * dx + dy * dy <= 36 ? c[1] : c[0];
                break;
            }
            case Design::Canton:
                colour = x < 7 && y < 5 ? c[1] : c[0];
                break;
            case Design::Union: {
                const bool cross = std::abs(x - 7) <= 1 || std::abs(y - 5) <= 1;
                const bool centre = std::abs(x - 7) == 0 || std::abs(y - 5) == 0;
                // Column 7 and row 5 get the third colour, with one pixel of the second on either
                // side; no diagonals are drawn.
                colour = centre ? c[2] : cross ? c[1] : c[0];
                break;
            }
            case Design::Stars:
                // A block of 7 x 6 pixels over stripes one row high; rows 0 and 10 both have the
                // first colour.
                colour = x < 7 && y < 6 ? c[2] : (y % 2 == 0 ? c[0] : c[1]);
                break;
            case Design::Hoist: {
                // The distance to the nearer edge, 0 to 5, makes a wedge at the left: 2 pixels
                // wide in the outer rows and 7 in the middle one.
                const int depth = y <= FlagHeight / 2 ? y : FlagHeight - 1 - y;
                colour = x <= depth + 1 ? c[2] : (y < FlagHeight / 2 ? c[0] : c[1]);
                break;
            }
            }
            Paint(image, x, y, colour);
        }
    }
    return image;
}

} // namespace

// The code must match exactly, so a bare "de" finds nothing and yields the null bitmap. The
// picture is drawn anew on each call.
wxBitmap GetLanguageFlag(const wxString& code) {
    for (const Flag& flag : Flags())
        if (code == flag.code)
            return wxBitmap(Draw(flag));
    return wxNullBitmap;
}

wxLanguagesDialog::wxLanguagesDialog(wxWindow* parent, wxWindowID id, const wxString& title)
    : wxDialog(parent, id, title, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX,
               "dialog") {
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const int flags = wxALL | wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL;
    const wxArrayString& names = GetAvailableLanguageNames();
    const wxArrayString& codes = GetAvailableLanguageCodes();
    if (!names.empty()) {
        row->Add(new wxStaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, 0, "staticText"),
                 0, flags, 8);
        m_Combo = new wxBitmapComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(180, -1), 0,
                                       nullptr, wxCB_READONLY, wxDefaultValidator, "bitmapComboBox");
        // Names and codes are parallel lists. The combo box does not sort, so an entry's position
        // is also its index in the codes, which SetSelection below relies on. The box takes
        // ownership of the client data.
        for (std::size_t i = 0; i < names.size(); ++i)
            m_Combo->Append(names[i], GetLanguageFlag(codes[i]), new wxStringClientData(codes[i]));
        const wxString current = GetCurrentLanguageCode();
        int selected = codes.Index(current);
        if (selected == wxNOT_FOUND) {
            // If the current language is not offered, the first entry is the fallback, and an
            // English one replaces it. The loop does not stop at a match, so the last code
            // starting with "en" wins.
            selected = 0;
            for (std::size_t i = 0; i < codes.size(); ++i)
                if (codes[i].StartsWith("en"))
                    selected = static_cast<int>(i);
        }
        m_Combo->SetSelection(selected);
        row->Add(m_Combo, 0, flags, 8);
    } else {
        // Without a list there is no combo box, only the name of the current language.
        row->Add(new wxStaticText(this, wxID_ANY, GetLanguageDisplayName(GetCurrentLanguageCode())), 0, flags,
                 8);
    }
    main->Add(row, 0, wxALL, 8);
    auto* ok = new wxButton(this, wxID_OK, wxGetTranslation("OK"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    ok->SetDefault();
    main->Add(ok, 0, flags, 8);
    SetAutoLayout(true);
    SetSizer(main);
    main->Fit(this);
    main->SetSizeHints(this);
    // OnOk does not skip the event, so the standard handling does not end the dialog with wxID_OK
    // in place of 1 or 0.
    Bind(wxEVT_BUTTON, &wxLanguagesDialog::OnOk, this, wxID_OK);
}

void wxLanguagesDialog::OnOk(wxCommandEvent&) {
    m_Chosen.clear();
    bool selected = false;
    const int index = m_Combo != nullptr ? m_Combo->GetSelection() : wxNOT_FOUND;
    if (index != wxNOT_FOUND) {
        // The code comes from the entry's client data, not from its translated name. An entry
        // without such data leaves the choice empty and the result 0.
        if (auto* data = dynamic_cast<wxStringClientData*>(m_Combo->GetClientObject(index))) {
            m_Chosen = data->GetData();
            selected = SelectLanguage(m_Chosen);
        }
    }
    const int result = selected ? 1 : 0;
    // EndModal is valid only while ShowModal runs; otherwise just the code is stored and the
    // window stays open.
    if (IsModal())
        EndModal(result);
    else
        SetReturnCode(result);
}

bool ShowLanguagesDialog(wxWindow* parent, const wxString& title) {
    // With fewer than two languages there is nothing to choose, so no dialog appears and the
    // answer is false.
    if (GetAvailableLanguageNames().size() < 2)
        return false;
    auto* dialog = new wxLanguagesDialog(parent, wxID_ANY, title);
    dialog->Centre(wxBOTH);
    const int result = dialog->ShowModal();
    // Top-level windows are destroyed this way instead of with delete, so that pending events can
    // still be handled; the result was read beforehand.
    dialog->Destroy();
    return result == 1;
}

} // namespace VantelGUIFramework
