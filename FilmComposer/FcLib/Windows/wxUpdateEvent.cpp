/*
 * Defines the event type that update events carry and handlers bind.
 */
#include "FcLib/Windows/wxUpdateEvent.h"

namespace FcLib {

wxDEFINE_EVENT(wxEVT_FC_UPDATE, wxUpdateEvent);

} // namespace FcLib
