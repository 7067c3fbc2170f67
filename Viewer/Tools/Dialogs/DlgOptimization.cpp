/*
 * Tunes the visualisation library's preferences live: a moved slider or a clicked box writes to
 * the CVisuPreferences instance at once, with no OK or Cancel step. The resample sliders hold
 * whole positions, which a scale turns into values as minimum + position * step. Each column has
 * one scale, shared by its two sliders and replaced when another slider step is picked in its
 * combo box. The slice sample factors are plain integers and need no scale.
 */
#include "Tools/Dialogs/DlgOptimization.h"

#include "Tools/Adjustment/AdjustmentControls.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include "Controls/BlackComboBox.h"
#include "Controls/CheckBox.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"

#include <wx/sizer.h>
#include <wx/statline.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Velo {

using VantelGUIFramework::Basics::BlackComboBox;
using VantelGUIFramework::Basics::CheckBox;
using VantelGUIFramework::Basics::Slider;
using VantelGUIFramework::Basics::StaticText;

namespace {

using wxComboClientDataSlider = AdjustmentControls::EntryData<DlgOptimization::Scale>;

// Has no resize border, so the user cannot change the size the layout was fitted to.
constexpr long DialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;

// Each scale holds 1.0 on one of its steps; the fourth depth step is 1 - sqrt(3) / 2, its ends the
// whole steps below 0.9 and 4 away from 1.
const double RootStep = 1.0 - std::sqrt(3.0) / 2.0;
// In the first row 1.0 is position 20: 0.1209 + 20 * 0.04396. In the fourth, 6 whole steps of
// 0.134 fit below 0.9 and 29 below 4, which gives the range 0.196 to 4.885. RootStep has to stay
// above this table, as initialisers in a file run in order of declaration.
const DlgOptimization::Scale DepthPresets[] = {
    {0.12087912087912178, 4.9999999999999964, 0.04395604395604391},
    {0.05, 5.0, 0.05},
    {0.134020618556701, 4.958762886597938, 0.061855670103092786},
    {1.0 - std::trunc(0.9 / RootStep) * RootStep, 1.0 + std::trunc(4.0 / RootStep) * RootStep, RootStep},
    {0.25, 5.0, 0.25},
    {1.0 / 3.0, 5.0, 1.0 / 3.0},
};
const DlgOptimization::Scale ImagePresets[] = {
    {0.25, 5.0, 0.25},
    {1.0 / 3.0, 5.0, 1.0 / 3.0},
};

CVisuPreferences& Library() {
    return CVisuPreferences::Instance();
}

StaticText* Text(wxWindow* parent, const wxString& text) {
    auto* label = new StaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    label->SetForegroundColour(*wxWHITE);
    return label;
}

// Starts at 1 with a minimum of 1. The slice factor sliders keep that minimum; the resample
// sliders get a range from 0 later, in SetRange.
Slider* MakeSlider(wxWindow* parent, int maximum) {
    return new Slider(parent, wxID_ANY, 1, 1, maximum, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL,
                      wxDefaultValidator, "slider");
}

CheckBox* Check(wxWindow* parent, const wxString& label) {
    auto* box = new CheckBox(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                             "CheckBox");
    box->SetForegroundColour(*wxWHITE);
    return box;
}

BlackComboBox* Combo(wxWindow* parent) {
    auto* combo = new BlackComboBox(parent, wxID_ANY, wxDefaultPosition, wxSize(80, -1), 0, "BlackComboBox");
    combo->SetColours(*wxWHITE, *wxWHITE, wxColour(64, 64, 64), wxColour(127, 127, 127));
    return combo;
}

} // namespace

// The order matters: the layout creates the controls, the presets fill the combo boxes, and
// InitControls reads the scales from their selected entries. Handlers are connected last, so that
// setting up the controls does not run them.
DlgOptimization::DlgOptimization(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                                 const wxSize& size, const wxString& name)
    : wxDialog(parent, id, title, position, size, DialogStyle, name) {
    SetBackgroundColour(*wxBLACK);
    BuildLayout();
    InitPresets();
    InitControls();
    InitSerializeChecks();
    Connect(true);
}

// The child controls still exist here, as the base class destroys them afterwards; their handlers
// are removed while this object is still whole.
DlgOptimization::~DlgOptimization() {
    Connect(false);
}

void DlgOptimization::BuildLayout() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    struct Group {
        const char* title;
        Slider** sliders;
        StaticText** texts;
        BlackComboBox** presets;
        int sliderFlags;
        int sliderBorder;
    };
    // Each group points at the members to fill, so one loop builds both columns and stores the
    // controls where the other methods look for them.
    const Group groups[] = {
        {"Depth Resample : ", m_Depth, m_DepthText, &m_DepthPresets, 0, 0},
        {"Image Resample : ", m_Image, m_ImageText, &m_ImagePresets, wxEXPAND | wxALL, 0},
    };
    for (const Group& group : groups) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(Text(this, group.title), 0, wxALL, 5);
        // Resample and Lod double as indexes into the slider and text arrays.
        for (int which = Resample; which <= Lod; ++which) {
            auto* row = new wxBoxSizer(wxHORIZONTAL);
            if (which == Lod)
                row->Add(Text(this, "LOD"), 0, wxALL, 5);
            // The maximum of 10 is provisional: SetRange replaces it with the step count of the
            // chosen scale.
            group.sliders[which] = MakeSlider(this, 10);
            row->Add(group.sliders[which], 1, group.sliderFlags, group.sliderBorder);
            group.texts[which] = Text(this, "00");
            row->Add(group.texts[which], 0, wxALL, 5);
            row->Add(10, 0);
            column->Add(row, 0, wxEXPAND, 5);
        }
        auto* presetRow = new wxBoxSizer(wxHORIZONTAL);
        presetRow->Add(Text(this, "Slider step : "), 0, wxALL, 5);
        *group.presets = Combo(this);
        presetRow->Add(*group.presets, 0, wxALL, 5);
        column->Add(presetRow, 0, wxEXPAND, 5);
        columns->Add(column, 1, wxEXPAND | wxALL, 5);
    }
    sizer->Add(columns, 0, wxEXPAND, 5);
    m_ForceNearest = Check(this, " Force thick slices interpolation mode to nearest");
    sizer->Add(m_ForceNearest, 0, wxALL, 5);
    sizer->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticLine"), 0,
               wxEXPAND | wxALL, 5);
    // The index ties a row together: 0 is the Nx box with the factor of view list 0, 1 the Visu
    // box with the factor of view list 1.
    CheckBox** boxes[2] = {&m_SerializeNx, &m_SerializeVisu};
    const char* labels[2] = {" Serialize Nx overlays", " Serialize Visu overlays"};
    const int spacers[2] = {15, 10};
    for (int index = 0; index < 2; ++index) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        *boxes[index] = Check(this, labels[index]);
        row->Add(*boxes[index]);
        row->Add(spacers[index], 0);
        row->Add(Text(this, "Slice sample factor : "));
        m_Factor[index] = MakeSlider(this, 30);
        row->Add(m_Factor[index], 1, wxEXPAND | wxALL, 5);
        m_FactorText[index] = Text(this, "00");
        row->Add(m_FactorText[index]);
        row->Add(10, 0);
        sizer->Add(row, 0, wxEXPAND, 5);
    }
    // Runs once all rows are in; it fits the dialog to them and makes that its minimum size.
    SetSizerAndFit(sizer);
}

// Each entry carries its whole scale as client object, so choosing an entry needs no lookup in the
// tables.
void DlgOptimization::InitPresets() {
    m_DepthPresets->Clear();
    m_ImagePresets->Clear();
    for (const Scale& scale : DepthPresets) {
        // The label is rounded to three decimals, 1/3 showing as 0.333, while the client object
        // keeps the step in full precision.
        const int index = m_DepthPresets->Append(FormatValue(scale.step));
        m_DepthPresets->SetClientObject(index, new wxComboClientDataSlider(scale));
    }
    for (const Scale& scale : ImagePresets) {
        const int index = m_ImagePresets->Append(FormatValue(scale.step));
        m_ImagePresets->SetClientObject(index, new wxComboClientDataSlider(scale));
    }
    // InitControls takes its first scales from these selections.
    m_DepthPresets->SetSelection(0);
    m_ImagePresets->SetSelection(0);
}

// Ranges come before values because a value's slider position depends on the scale. Opening the
// dialog also writes 1.0 to the library for all four resample values; the slice factors go the
// other way and are read from it.
void DlgOptimization::InitControls() {
    const auto selected = [](BlackComboBox* combo) {
        // Gives null when the entry has no scale of this type, and the range is then left alone.
        return dynamic_cast<const wxComboClientDataSlider*>(combo->GetClientObject(combo->GetSelection()));
    };
    if (const wxComboClientDataSlider* depth = selected(m_DepthPresets))
        SetDepthRange(depth->preset.minimum, depth->preset.maximum, depth->preset.step);
    SetDepthValue(1.0, Resample);
    SetDepthValue(1.0, Lod);
    if (const wxComboClientDataSlider* image = selected(m_ImagePresets))
        SetImageRange(image->preset.minimum, image->preset.maximum, image->preset.step);
    SetImageValue(1.0, Resample);
    SetImageValue(1.0, Lod);
    // The cast drops any fraction, as the slider holds whole numbers.
    SetSliceFactor1(static_cast<int>(Library().GetViewListFactor(0)));
    SetSliceFactor2(static_cast<int>(Library().GetViewListFactor(1)));
}

// Reads the library's state into the boxes and writes nothing back.
void DlgOptimization::InitSerializeChecks() {
    m_SerializeNx->SetValue(Library().GetSerializeNxOverlays());
    m_SerializeVisu->SetValue(Library().GetSerializeVisuOverlays());
}

// Binding and unbinding share one routine because Unbind only finds a handler given the same event
// type, method and object as in Bind. A control added to one branch needs its counterpart in the
// other.
void DlgOptimization::Connect(bool connect) {
    for (Slider* slider : {m_Depth[0], m_Depth[1], m_Image[0], m_Image[1], m_Factor[0], m_Factor[1]}) {
        // The first event type arrives while the thumb is being dragged, which makes the change
        // live; the second when a movement has ended.
        for (const wxEventTypeTag<wxScrollEvent>& type : {wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_CHANGED}) {
            if (connect)
                slider->Bind(type, &DlgOptimization::OnSlidersChanged, this);
            else
                slider->Unbind(type, &DlgOptimization::OnSlidersChanged, this);
        }
    }
    if (connect) {
        m_DepthPresets->Bind(wxEVT_COMBOBOX, &DlgOptimization::OnDepthPreset, this);
        m_ImagePresets->Bind(wxEVT_COMBOBOX, &DlgOptimization::OnImagePreset, this);
        m_ForceNearest->Bind(wxEVT_CHECKBOX, &DlgOptimization::OnForceNearest, this);
        m_SerializeNx->Bind(wxEVT_CHECKBOX, &DlgOptimization::OnSerialize, this);
        m_SerializeVisu->Bind(wxEVT_CHECKBOX, &DlgOptimization::OnSerialize, this);
    } else {
        m_DepthPresets->Unbind(wxEVT_COMBOBOX, &DlgOptimization::OnDepthPreset, this);
        m_ImagePresets->Unbind(wxEVT_COMBOBOX, &DlgOptimization::OnImagePreset, this);
        m_ForceNearest->Unbind(wxEVT_CHECKBOX, &DlgOptimization::OnForceNearest, this);
        m_SerializeNx->Unbind(wxEVT_CHECKBOX, &DlgOptimization::OnSerialize, this);
        m_SerializeVisu->Unbind(wxEVT_CHECKBOX, &DlgOptimization::OnSerialize, this);
    }
}

// Three decimals hide the rounding in the tables: 4.9999999999999964 shows as 5.000.
wxString DlgOptimization::FormatValue(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return wxString::FromAscii(text);
}

// Sets a scale and the ranges of both its sliders together, so positions and values keep matching.
// A range from 0.25 to 5.0 in steps of 0.25 gives 4.75 / 0.25 = 19, thus positions 0 to 19.
void DlgOptimization::SetRange(Scale& scale, Slider* const sliders[2], double minimum, double maximum,
                               double step) {
    // Written as negated comparisons so that NaN is refused too. A refused call leaves scale and
    // sliders as they were.
    if (!(minimum < maximum) || !(step > 0.0))
        return;
    // The limits apply after the test, so a range wholly above 100 shrinks to the single position
    // 0.
    minimum = std::clamp(minimum, 0.05, 100.0);
    maximum = std::clamp(maximum, 0.05, 100.0);
    scale.minimum = minimum;
    scale.maximum = maximum;
    scale.step = step;
    // Truncated, so that the last position does not go beyond the maximum by a part of a step.
    const int count = static_cast<int>((maximum - minimum) / step);
    for (int which = Resample; which <= Lod; ++which)
        sliders[which]->SetRange(0, count);
}

// The text shows the value itself, the slider the nearest step. With minimum and step 0.25, the
// value 1.0 gives floor(3 + 0.5) = 3; 6.0 gives 23, beyond the last position 19, so the thumb
// stays where it was.
void DlgOptimization::SetValue(const Scale& scale, Slider* slider, StaticText* text, double value) {
    text->SetLabel(FormatValue(value));
    const double position = std::floor((value - scale.minimum) / scale.step + 0.5);
    // Compared as a double before the cast, so a value too large for an int, or NaN, is never
    // converted.
    if (position >= slider->GetMin() && position <= slider->GetMax())
        slider->SetValue(static_cast<int>(position));
}

void DlgOptimization::SetDepthRange(double minimum, double maximum, double step) {
    SetRange(m_DepthScale, m_Depth, minimum, maximum, step);
}

void DlgOptimization::SetImageRange(double minimum, double maximum, double step) {
    SetRange(m_ImageScale, m_Image, minimum, maximum, step);
}

// The library gets the value as given, even if the slider cannot show it; Lod goes to the list's
// own depth setting.
void DlgOptimization::SetDepthValue(double value, Which which) {
    if (which == Resample)
        Library().SetDepthResample(value);
    else
        Library().SetListDepthResample(value);
    SetValue(m_DepthScale, m_Depth[which], m_DepthText[which], value);
}

// The counterpart for the image scale, with the same split between the two library settings.
void DlgOptimization::SetImageValue(double value, Which which) {
    if (which == Resample)
        Library().SetImageResample(value);
    else
        Library().SetListImageResample(value);
    SetValue(m_ImageScale, m_Image[which], m_ImageText[which], value);
}

// Updates the slider and its text only; the library is written by OnSlidersChanged.
void DlgOptimization::SetSliceFactor1(int value) {
    m_Factor[0]->SetValue(value);
    m_FactorText[0]->SetLabel(wxString::Format("%d", value));
}

void DlgOptimization::SetSliceFactor2(int value) {
    m_Factor[1]->SetValue(value);
    m_FactorText[1]->SetLabel(wxString::Format("%d", value));
}

// Serves all six sliders without asking which one moved: every position is read again and written
// to the library. Position 3 on a scale with minimum and step 0.25 becomes 0.25 + 3 * 0.25 = 1.0,
// and SetDepthValue or SetImageValue rounds that back to position 3, so the thumb does not drift.
void DlgOptimization::OnSlidersChanged(wxScrollEvent& event) {
    for (int which = Resample; which <= Lod; ++which) {
        if (m_Depth[which] == nullptr || m_Image[which] == nullptr)
            continue;
        SetDepthValue(m_DepthScale.minimum + m_Depth[which]->GetValue() * m_DepthScale.step, Which(which));
        SetImageValue(m_ImageScale.minimum + m_Image[which]->GetValue() * m_ImageScale.step, Which(which));
    }
    for (int index = 0; index < 2; ++index)
        Library().SetViewListFactor(index, m_Factor[index]->GetValue());
    // The sliders already hold these numbers; the calls bring the texts up to date.
    SetSliceFactor1(m_Factor[0]->GetValue());
    SetSliceFactor2(m_Factor[1]->GetValue());
    event.Skip();
}

namespace {

// The scale of the entry the event chose.
const wxComboClientDataSlider* ChosenScale(const wxCommandEvent& event, BlackComboBox* combo) {
    // A negative number in the event means no index, and the combo box's own selection is used.
    // That can be negative too, hence the range check before the client object is fetched.
    const int index = event.GetInt() >= 0 ? event.GetInt() : combo->GetSelection();
    if (index < 0 || index >= static_cast<int>(combo->GetCount()))
        return nullptr;
    return dynamic_cast<const wxComboClientDataSlider*>(combo->GetClientObject(index));
}

} // namespace

// Both values go back to 1.0 because an old position means something else on a new scale: position
// 20 is 1.0 on the first depth scale but 0.05 + 20 * 0.05 = 1.05 on the second. Nothing changes if
// the entry has no scale.
void DlgOptimization::OnDepthPreset(wxCommandEvent& event) {
    if (const auto* scale = ChosenScale(event, m_DepthPresets)) {
        SetDepthRange(scale->preset.minimum, scale->preset.maximum, scale->preset.step);
        SetDepthValue(1.0, Resample);
        SetDepthValue(1.0, Lod);
    }
}

// Works as OnDepthPreset does, on the image scale and its two sliders.
void DlgOptimization::OnImagePreset(wxCommandEvent& event) {
    if (const auto* scale = ChosenScale(event, m_ImagePresets)) {
        SetImageRange(scale->preset.minimum, scale->preset.maximum, scale->preset.step);
        SetImageValue(1.0, Resample);
        SetImageValue(1.0, Lod);
    }
}

// The box and the setting have opposite senses: ticked means nearest, so linear interpolation is
// switched off.
void DlgOptimization::OnForceNearest(wxCommandEvent& event) {
    Library().SetThickSliceLinearInterpolation(!m_ForceNearest->GetValue());
    event.Skip();
}

// Both boxes share this handler, so a click on either writes both settings.
void DlgOptimization::OnSerialize(wxCommandEvent& event) {
    Library().SetSerializeNxOverlays(m_SerializeNx->GetValue());
    Library().SetSerializeVisuOverlays(m_SerializeVisu->GetValue());
    event.Skip();
}

} // namespace Velo
