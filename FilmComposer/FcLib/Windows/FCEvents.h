#pragma once

#include <wx/event.h>

namespace FcLib {

// The refresh notice of the film composer's windows: a vetoable notify event with two flags.
class wxEventRefresh : public wxNotifyEvent {
public:
    wxEventRefresh(int id = 0, bool first = false, bool second = false);
    wxEventRefresh(const wxEventRefresh& other) = default;

    bool GetFirst() const { return m_First; }
    bool GetSecond() const { return m_Second; }
    wxEvent* Clone() const override { return new wxEventRefresh(*this); }

private:
    bool m_First;
    bool m_Second;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(wxEventRefresh);
};

// The item-selection notice of the film composer's windows: a vetoable notify event with a number.
class wxItemSelectionEvent : public wxNotifyEvent {
public:
    wxItemSelectionEvent(int id = 0, int item = 0);
    wxItemSelectionEvent(const wxItemSelectionEvent& other) = default;

    int GetItem() const { return m_Item; }
    wxEvent* Clone() const override { return new wxItemSelectionEvent(*this); }

private:
    int m_Item;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(wxItemSelectionEvent);
};

wxDECLARE_EVENT(wxEVT_FC_REFRESH, wxEventRefresh);
wxDECLARE_EVENT(wxEVT_FC_ITEM_SELECTION, wxItemSelectionEvent);

} // namespace FcLib
