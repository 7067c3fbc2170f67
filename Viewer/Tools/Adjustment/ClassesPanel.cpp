/*
 * Shows one row for each anatomical class, with its initial, colour and opacity, and reports edits
 * to a handler. A row updates its own state first and then skips the event, which travels up to
 * the panel; the panel calls the handler, so GetClasses already returns the new values at that
 * point. SetItemCount has to create the rows before SetClasses fills them.
 */
#include "Tools/Adjustment/ClassesPanel.h"

#include "App/Look/Arts.h"
#include "Tools/Adjustment/AdjustmentControls.h"
#include "Tools/Adjustment/IClassesPanelHandler.h"

#include "Controls/ColourPicker.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"

#include <wx/clrpicker.h>
#include <wx/sizer.h>

#include <cfloat>
#include <cmath>

namespace Velo {
namespace {

using VantelGUIFramework::Basics::ColourPicker;
using VantelGUIFramework::Basics::Slider;
using VantelGUIFramework::Basics::StaticText;

const wxColour LabelGrey(114, 114, 114);

StaticText* GreyText(wxWindow* parent, const wxString& text, const wxSize& size, long style) {
    auto* label = new StaticText(parent, wxID_ANY, text, wxDefaultPosition, size, style, "staticText");
    VeloDesign::Arts::GetInstance().ApplyTextStyle(label);
    // Set after the common text style, so that the style cannot replace the grey.
    label->SetForegroundColour(LabelGrey);
    return label;
}

// Two invalid colours count as equal, and channels are read from valid ones only. Alpha takes
// part, so a change of transparency alone is a change.
bool SameColour(const wxColour& a, const wxColour& b) {
    if (a.IsOk() != b.IsOk())
        return false;
    return !a.IsOk() || (a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue() &&
                         a.Alpha() == b.Alpha());
}

} // namespace

ClassesPanelItem::ClassesPanelItem() = default;

// Create's result is not available here; code that must know whether it failed uses the default
// constructor and calls Create itself.
ClassesPanelItem::ClassesPanelItem(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                   long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

bool ClassesPanelItem::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                              long style, const wxString& name) {
    if (!wxPanel::Create(parent, id, position, size, style, name))
        return false;
    SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    m_Initial = GreyText(this, " ", wxSize(10, 12), 0);
    sizer->Add(m_Initial, 0, wxALIGN_CENTER_VERTICAL | wxALL, 8);
    m_Picker = new ColourPicker(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(10, 10), wxTAB_TRAVERSAL,
                                "ColourPicker");
    m_Picker->SetColour(m_Colour);
    sizer->Add(m_Picker, 0, wxALIGN_CENTER_VERTICAL);
    m_Slider = new Slider(this, wxID_ANY, 100, 0, 100, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL,
                          wxDefaultValidator, "Slider");
    sizer->Add(m_Slider, 1, wxALIGN_CENTER_VERTICAL);
    m_Value = GreyText(this, "100", wxSize(20, 12), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    AdjustmentControls::FitPercentText(m_Value);
    sizer->Add(m_Value, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    SetSizer(sizer);
    // Thumb tracking keeps the number moving during a drag, and the changed event brings the final
    // position.
    m_Slider->Bind(wxEVT_SCROLL_THUMBTRACK, &ClassesPanelItem::OnSlider, this);
    m_Slider->Bind(wxEVT_SCROLL_CHANGED, &ClassesPanelItem::OnSlider, this);
    m_Picker->Bind(wxEVT_COLOURPICKER_CHANGED, &ClassesPanelItem::OnColour, this);
    return true;
}

ClassesPanelItem::~ClassesPanelItem() {
    // No slider means Create did not get through, so nothing was bound. The child windows still
    // exist at this point, as the base class destroys them later.
    if (m_Slider == nullptr)
        return;
    m_Slider->Unbind(wxEVT_SCROLL_THUMBTRACK, &ClassesPanelItem::OnSlider, this);
    m_Slider->Unbind(wxEVT_SCROLL_CHANGED, &ClassesPanelItem::OnSlider, this);
    m_Picker->Unbind(wxEVT_COLOURPICKER_CHANGED, &ClassesPanelItem::OnColour, this);
}

void ClassesPanelItem::SetClassName(const wxString& name) {
    if (name.empty())
        return;
    m_Initial->SetLabel(name.Left(1));
    m_Initial->SetToolTip(name);
    m_Name = name;
}

// The range is checked on the rounded percentage, but the opacity is kept as given: 0.333 shows 33
// and GetClass still returns 0.333. A refused value changes nothing.
bool ClassesPanelItem::SetOpacity(double opacity) {
    const int percent = AdjustmentControls::Percent(opacity);
    if (percent < 0 || percent > 100)
        return false;
    m_Opacity = opacity;
    m_Slider->SetValue(percent);
    m_Value->SetLabel(wxString::Format("%d", percent));
    return true;
}

void ClassesPanelItem::SetClassColour(const wxColour& colour) {
    if (!colour.IsOk())
        return;
    m_Colour = colour;
    // The stored hue, saturation and value described the previous colour, so they are marked as
    // unset with -1.
    m_ClassHue = m_ClassSaturation = m_ClassValue = -1.0;
    m_Picker->SetColour(colour);
}

// The colour goes first, because SetClassColour clears the hue, saturation and value that are
// copied afterwards. They are copied even when the colour is unchanged. An entry with an invalid
// colour leaves both the colour and these values as they were.
void ClassesPanelItem::SetClass(const AnatomicClassSetting& entry) {
    if (!SameColour(entry.m_Colour, m_Colour))
        SetClassColour(entry.m_Colour);
    if (entry.m_Colour.IsOk()) {
        const bool hsv = entry.IsHsvValid();
        m_ClassHue = hsv ? entry.m_Hue : -1.0;
        m_ClassSaturation = hsv ? entry.m_Saturation : -1.0;
        m_ClassValue = hsv ? entry.m_Value : -1.0;
    }
    if (entry.m_Name != m_Name)
        SetClassName(entry.m_Name);
    if (std::fabs(entry.m_Opacity - m_Opacity) > DBL_EPSILON)
        SetOpacity(entry.m_Opacity);
}

void ClassesPanelItem::GetClass(AnatomicClassSetting& entry) const {
    entry.Reset();
    entry.m_Colour = m_Colour;
    entry.m_Hue = m_ClassHue;
    entry.m_Saturation = m_ClassSaturation;
    entry.m_Value = m_ClassValue;
    entry.m_Name = m_Name;
    entry.m_Opacity = m_Opacity;
}

// A moved slider replaces the exact opacity with whole hundredths: a stored 0.333 becomes 0.34 at
// position 34.
void ClassesPanelItem::OnSlider(wxScrollEvent& event) {
    const int position = m_Slider->GetValue();
    m_Opacity = position / 100.0;
    m_Value->SetLabel(wxString::Format("%d", position));
    // Without this the panel would not receive the event and its handler would not hear of the
    // change.
    event.Skip();
}

void ClassesPanelItem::OnColour(wxColourPickerEvent& event) {
    // Going through SetClassColour also drops the hue, saturation and value of the old colour.
    SetClassColour(m_Picker->GetColour());
    event.Skip();
}

ClassesPanel::ClassesPanel() = default;

ClassesPanel::ClassesPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                           const wxString& name) {
    Create(parent, id, position, size, style, name);
}

bool ClassesPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                          const wxString& name) {
    if (!wxPanel::Create(parent, id, position, size, style, name))
        return false;
    m_Sizer = new wxBoxSizer(wxVERTICAL);
    m_Sizer->Add(0, 3, 0, wxEXPAND);
    SetSizer(m_Sizer);
    Bind(wxEVT_SCROLL_THUMBTRACK, &ClassesPanel::OnThumbTrack, this);
    Bind(wxEVT_SCROLL_CHANGED, &ClassesPanel::OnScrollChanged, this);
    Bind(wxEVT_COLOURPICKER_CHANGED, &ClassesPanel::OnColour, this);
    return true;
}

ClassesPanel::~ClassesPanel() {
    if (m_Sizer == nullptr)
        return;
    Unbind(wxEVT_SCROLL_THUMBTRACK, &ClassesPanel::OnThumbTrack, this);
    Unbind(wxEVT_SCROLL_CHANGED, &ClassesPanel::OnScrollChanged, this);
    Unbind(wxEVT_COLOURPICKER_CHANGED, &ClassesPanel::OnColour, this);
}

// Discards all rows with their settings and needs a panel that Create has set up. It must not run
// from within OnClassesChanged, as it would destroy the row whose event is still being handled.
void ClassesPanel::SetItemCount(int count) {
    m_Sizer->Clear(true);
    // The pointers are dropped together with the windows that Clear(true) has just destroyed.
    m_Items.clear();
    m_Sizer->Add(0, 3, 0, wxEXPAND);
    for (int i = 0; i < count; ++i) {
        auto* item = new ClassesPanelItem(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                          "ClassesPanelItem");
        item->SetOpacity(0.0);
        item->SetClassColour(*wxWHITE);
        // Inserts before the closing spacer, which stays last: the first row goes to index 0, the
        // second to 1. Rows thus appear in the same order as in m_Items.
        m_Sizer->Insert(m_Sizer->GetItemCount() - 1, item, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 3);
        m_Items.push_back(item);
    }
    Layout();
}

ClassesPanelItem* ClassesPanel::GetItem(int index) const {
    return index >= 0 && index < GetItemCount() ? m_Items[index] : nullptr;
}

// Entries and rows are matched by position, so a list of another length is ignored as a whole and
// no row changes.
void ClassesPanel::SetClasses(const std::vector<AnatomicClassSetting>& classes) {
    if (classes.size() != m_Items.size())
        return;
    for (size_t i = 0; i < classes.size(); ++i)
        m_Items[i]->SetClass(classes[i]);
}

void ClassesPanel::GetClasses(std::vector<AnatomicClassSetting>& classes) const {
    classes.clear();
    for (const ClassesPanelItem* item : m_Items) {
        AnatomicClassSetting entry;
        item->GetClass(entry);
        classes.push_back(entry);
    }
}

// False tells the handler that the drag is still going on; OnScrollChanged follows with true once
// the position is final.
void ClassesPanel::OnThumbTrack(wxScrollEvent& event) {
    if (m_Handler != nullptr)
        m_Handler->OnClassesChanged(false);
    event.Skip();
}

void ClassesPanel::OnScrollChanged(wxScrollEvent& event) {
    if (m_Handler != nullptr)
        m_Handler->OnClassesChanged(true);
    event.Skip();
}

// Picking a colour has no intermediate steps, so it is reported as final straight away.
void ClassesPanel::OnColour(wxColourPickerEvent& event) {
    if (m_Handler != nullptr)
        m_Handler->OnClassesChanged(true);
    event.Skip();
}

} // namespace Velo
