#pragma once

#include <vector>

#include <wx/event.h>

namespace VantelGUIFramework::Basics {

// What a multi-range slider reports: its values, one per thumb, in ascending order. Two events compare
// equal when their values do; assignment copies the values only. GUI thread only.
class MultiRangeEvent : public wxCommandEvent {
public:
    MultiRangeEvent(wxEventType type = wxEVT_NULL, int id = 0);
    MultiRangeEvent(wxEventType type, int id, const std::vector<int>& values);
    MultiRangeEvent(const MultiRangeEvent& other);
    MultiRangeEvent& operator=(const MultiRangeEvent& other);

    wxEvent* Clone() const override { return new MultiRangeEvent(*this); }

    std::vector<int> GetValues() const { return m_Values; }
    void SetValues(const std::vector<int>& values) { m_Values = values; }

    bool operator==(const MultiRangeEvent& other) const { return m_Values == other.m_Values; }
    bool operator!=(const MultiRangeEvent& other) const { return !(*this == other); }

private:
    std::vector<int> m_Values;

    wxDECLARE_DYNAMIC_CLASS(MultiRangeEvent);
};

// Sent after every step of a drag, the first at the press included.
wxDECLARE_EVENT(wxEVT_MULTIRANGE_CHANGING, MultiRangeEvent);
// Sent when a press on the slider ends (the button released, or the mouse taken by another window).
wxDECLARE_EVENT(wxEVT_MULTIRANGE_CHANGED, MultiRangeEvent);

} // namespace VantelGUIFramework::Basics
