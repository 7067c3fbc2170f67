#pragma once

#include <wx/event.h>

namespace FcLib {

class wxUpdateEvent;
wxDECLARE_EVENT(wxEVT_FC_UPDATE, wxUpdateEvent);

// The film composer's news that something numbered is up to date (a thumbnail's frame is ready): a
// command event with two values. Nothing in the program reacts to it yet; it stops where no handler
// takes it.
class wxUpdateEvent : public wxCommandEvent {
public:
    wxUpdateEvent(int id = wxID_ANY, int first = 0, int second = 0)
        : wxCommandEvent(wxEVT_FC_UPDATE, id), m_First(first), m_Second(second) {}
    int GetFirst() const { return m_First; }
    int GetSecond() const { return m_Second; }
    wxEvent* Clone() const override { return new wxUpdateEvent(*this); }

private:
    int m_First;
    int m_Second;
};

} // namespace FcLib
