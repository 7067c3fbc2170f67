/*
 * Defines the two event types and the constructors that tie each class to its own type and pass
 * the id to the base; the macros register both classes with wxWidgets.
 */
#include "FcLib/Windows/FCEvents.h"

namespace FcLib {

wxDEFINE_EVENT(wxEVT_FC_REFRESH, wxEventRefresh);
wxDEFINE_EVENT(wxEVT_FC_ITEM_SELECTION, wxItemSelectionEvent);

wxIMPLEMENT_DYNAMIC_CLASS(wxEventRefresh, wxNotifyEvent);
wxIMPLEMENT_DYNAMIC_CLASS(wxItemSelectionEvent, wxNotifyEvent);

wxEventRefresh::wxEventRefresh(int id, bool first, bool second)
    : wxNotifyEvent(wxEVT_FC_REFRESH, id), m_First(first), m_Second(second) {}

wxItemSelectionEvent::wxItemSelectionEvent(int id, int item)
    : wxNotifyEvent(wxEVT_FC_ITEM_SELECTION, id), m_Item(item) {}

} // namespace FcLib
