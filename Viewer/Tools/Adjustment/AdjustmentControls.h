#pragma once

#include <wx/bitmap.h>
#include <wx/clntdata.h>
#include <wx/string.h>

class wxSizer;
class wxWindow;

namespace VantelGUIFramework::Basics {
class BlackComboBox;
class Button;
class Slider;
class StaticText;
} // namespace VantelGUIFramework::Basics

// The pieces the 3D and MPR adjustment sections share: the manager button of their title row, the
// slider rows with their value text, the preset combo and the "*" that marks a preset changed in the
// panel but not stored. GUI thread.
namespace Velo::AdjustmentControls {

// A section's top in its black panel: the separator line, then the title row (the title, and a stretch
// after it for the buttons the caller adds), which is returned. The panel's vertical sizer is made.
wxSizer* CreateSectionTop(wxWindow* panel, const wxString& title);

// "Mng", 16 by 16, drawn with "wxART_INFORMATIONPLUS" (disabled: "...D").
VantelGUIFramework::Basics::Button* CreateManagerButton(wxWindow* parent, const wxString& toolTip);

// A fraction as a whole percentage, halves up.
int Percent(double fraction);
// A percentage's text made wide enough for "100" in its font.
void FitPercentText(wxWindow* text);

// A copy of a preset as the data of its combo entry.
template <typename Preset> class EntryData : public wxClientData {
public:
    explicit EntryData(const Preset& preset) : preset(preset) {}
    Preset preset;
};

// A slider of 0 to 100 at the value with its value text ("%d"), as the look's icon row.
struct SliderRow {
    VantelGUIFramework::Basics::Slider* slider = nullptr;
    VantelGUIFramework::Basics::StaticText* text = nullptr;
    wxSizer* row = nullptr;
};
SliderRow CreateSliderRow(wxWindow* parent, int value, const char* art, const wxString& toolTip);
// The slider and its text at the percentage.
void ShowPercent(const SliderRow& row, int percent);

// The dark combo in the panels' four colours and the hand cursor.
VantelGUIFramework::Basics::BlackComboBox* CreatePresetCombo(wxWindow* parent);

// "*" appended to the selected entry's text unless it ends with one; the selection kept.
void StarSelected(VantelGUIFramework::Basics::BlackComboBox* combo);
// The "*" of the first entry that ends with one removed, the selection kept.
void UnstarFirst(VantelGUIFramework::Basics::BlackComboBox* combo);

// A grey (128) picture of the given size, 1 pixel of margin around the content.
wxBitmap CreatePreviewBase(int width, int height);

} // namespace Velo::AdjustmentControls
