/*
 * Turns thumb positions on a 0 to 100 slider into anatomic class limits and back again. Parameters
 * come in through UpdateTool, which fills the ranges from an adjustment and the thumbs from the
 * classes. Thumb events go out through OnSliderChanged, and NotifyClasses then reads the slider
 * afresh, so the slider itself holds the state and no copy of the classes is kept. Reset reads the
 * rendering manager instead of the slider. Both event paths stop early while m_Handler is null.
 */
#include "Tools/Strips/Tool3DView.h"

#include "App/Look/Arts.h"
#include "App/Views/IIntegratedToolsNotificationHanlder.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Presets/VeloRenderingManager.h"

#include "Controls/Button.h"
#include "Controls/MultiRangeEvent.h"
#include "Controls/MultiRangeSlider.h"

#include <wx/sizer.h>

#include <cmath>
#include <vector>

namespace Velo {
namespace {

using VantelGUIFramework::Basics::MultiRangeEvent;
using VantelGUIFramework::Basics::MultiRangeSlider;

// A limit on the 0 to 100 scale as a thumb: the nearest whole value, halves up.
int ThumbOf(double limit) {
    // Adding 0.5 before the floor sends 29.5 to 30 and 30.4 to 30.
    return static_cast<int>(std::floor(limit + 0.5));
}

} // namespace

Tool3DView::Tool3DView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style, "panel") {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    m_Slider = new MultiRangeSlider(this, wxID_ANY, 0, 100, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                    "MultiRangeSlider");
    m_Slider->SetValues({0, 1, 2, 3, 4, 5, 6});
    sizer->Add(m_Slider, 1, 0, 5);
    m_Reset = VeloDesign::Arts::GetInstance().CreateResetButton(this, wxID_ANY);
    sizer->Add(m_Reset, 0, wxLEFT | wxRIGHT, 5);
    SetSizer(sizer);
    Layout();
    sizer->Fit(this);

    m_Slider->Bind(VantelGUIFramework::Basics::wxEVT_MULTIRANGE_CHANGING, &Tool3DView::OnSliderChanged, this);
    m_Slider->Bind(VantelGUIFramework::Basics::wxEVT_MULTIRANGE_CHANGED, &Tool3DView::OnSliderChanged, this);
    m_Reset->Bind(wxEVT_BUTTON, &Tool3DView::OnReset, this);
}

// The slider and button are child windows, destroyed by the wxWidgets base class after this body
// has run, so the handlers are taken off while the strip is still whole.
Tool3DView::~Tool3DView() {
    m_Slider->Unbind(VantelGUIFramework::Basics::wxEVT_MULTIRANGE_CHANGING, &Tool3DView::OnSliderChanged, this);
    m_Slider->Unbind(VantelGUIFramework::Basics::wxEVT_MULTIRANGE_CHANGED, &Tool3DView::OnSliderChanged, this);
    m_Reset->Unbind(wxEVT_BUTTON, &Tool3DView::OnReset, this);
}

void Tool3DView::UpdateTool(const VeloParameter& parameter) {
    if (const auto* adjustment = dynamic_cast<const VeloParam3DAdjustment*>(&parameter)) {
        SetRangesFromAdjustment(*adjustment);
    } else if (const auto* classes = dynamic_cast<const VeloParam3DClasses*>(&parameter)) {
        SetThumbsFromClasses(*classes);
    }
}

// Classes without a valid colour get no range. If none has one, the slider keeps the ranges it
// had, and no lone pair of "Trimmed" ranges is set.
void Tool3DView::SetRangesFromAdjustment(const VeloParam3DAdjustment& adjustment) {
    std::vector<MultiRangeSlider::Range> ranges;
    for (const AnatomicClassSetting& setting : adjustment.m_Classes) {
        if (setting.m_Colour.IsOk())
            ranges.push_back({setting.m_Colour, setting.m_Name});
    }
    if (ranges.empty())
        return;
    const MultiRangeSlider::Range trimmed{wxNullColour, "Trimmed"};
    ranges.insert(ranges.begin(), trimmed);
    ranges.push_back(trimmed);
    m_Slider->SetRanges(ranges);
}

// A limit of -1 counts as unset. Each lower limit gives a thumb and the last upper limit set
// closes the row, or 100 if there is none: classes 10 to 30 and 30 to 70.4 give the thumbs 10, 30,
// 70.
void Tool3DView::SetThumbsFromClasses(const VeloParam3DClasses& classes) {
    std::vector<int> thumbs;
    int end = 100;
    for (const AnatomicClassSetting& setting : classes.m_Classes) {
        if (setting.m_LowerLimit != -1.0)
            thumbs.push_back(ThumbOf(setting.m_LowerLimit));
        if (setting.m_UpperLimit != -1.0)
            end = ThumbOf(setting.m_UpperLimit);
    }
    if (thumbs.empty())
        return;
    thumbs.push_back(end);
    m_Slider->SetValues(thumbs);
}

void Tool3DView::OnSliderChanged(MultiRangeEvent& event) {
    event.Skip();
    if (m_Handler == nullptr)
        return;
    m_Handler->OnInteraction(event.GetEventType() == VantelGUIFramework::Basics::wxEVT_MULTIRANGE_CHANGING);
    NotifyClasses();
}

// Thumbs 10, 30, 70 over Trimmed, Bone, Enamel, Trimmed give Bone 10 to 30, Enamel 30 to 70, and a
// last Trimmed from 70 with its upper limit unset. Opacity goes out as -1 because the strip does
// not edit it.
void Tool3DView::NotifyClasses() {
    VeloParam3DClasses classes;
    const std::vector<int> thumbs = m_Slider->GetValues();
    const std::vector<MultiRangeSlider::Range> ranges = m_Slider->GetRanges();
    // The first range is the leading "Trimmed": each thumb starts the range after it.
    for (std::size_t i = 0; i < thumbs.size() && i + 1 < ranges.size(); ++i) {
        AnatomicClassSetting setting;
        setting.m_Name = ranges[i + 1].name;
        setting.m_Colour = ranges[i + 1].colour;
        setting.m_Opacity = -1.0;
        setting.m_LowerLimit = thumbs[i];
        setting.m_UpperLimit = i + 1 < thumbs.size() ? thumbs[i + 1] : -1.0;
        classes.m_Classes.push_back(setting);
    }
    m_Handler->On3DClassesChanged(classes);
}

// The thumbs are not moved here; they change only when classes come back through UpdateTool.
void Tool3DView::OnReset(wxCommandEvent& event) {
    event.Skip();
    if (m_Handler == nullptr)
        return;
    VeloParam3DClasses kept;
    if (VeloRenderingManager::GetInstance().GetAnatomicClasses(kept))
        m_Handler->On3DClassesReset(kept);
}

} // namespace Velo
