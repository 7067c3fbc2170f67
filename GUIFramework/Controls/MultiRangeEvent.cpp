/*
 * Defines the event that carries the slider's thumb values, and its two event types.
 */
#include "Controls/MultiRangeEvent.h"

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(MultiRangeEvent, wxCommandEvent);

wxDEFINE_EVENT(wxEVT_MULTIRANGE_CHANGING, MultiRangeEvent);
wxDEFINE_EVENT(wxEVT_MULTIRANGE_CHANGED, MultiRangeEvent);

MultiRangeEvent::MultiRangeEvent(wxEventType type, int id) : wxCommandEvent(type, id) {}

MultiRangeEvent::MultiRangeEvent(wxEventType type, int id, const std::vector<int>& values)
    : wxCommandEvent(type, id), m_Values(values) {}

// Clone uses this constructor, so a queued copy keeps the type, id and other command data as well
// as its own vector of values.
MultiRangeEvent::MultiRangeEvent(const MultiRangeEvent& other)
    : wxCommandEvent(other), m_Values(other.m_Values) {}

MultiRangeEvent& MultiRangeEvent::operator=(const MultiRangeEvent& other) {
    if (m_Values != other.m_Values)
        m_Values = other.m_Values;
    return *this;
}

} // namespace VantelGUIFramework::Basics
