#pragma once

#include "Manager/InterfaceManager.h"
#include "Web/TransferFailure.h"

class wxWindow;

namespace ImplantLibrary {

// The update server's list of libraries asked for without holding the GUI thread: the request runs on
// a worker thread of its own, joined before Fetch returns, while a progress dialog over the parent names
// the server and offers Cancel; the GUI thread goes on drawing the windows and taking the clicks on the
// dialog. An answer that comes at once shows no dialog. Cancel gives the wait up (the transfer ends at
// its next look at the stop, within about a second). GUI thread.
namespace ServerListingWait {

// The title of the dialog shown while the server is waited for.
wxString Title();
// The libraries of the manager's update server; false with why when none came: no server set (no
// request is made), the transfer's failure, or the wait given up.
bool Fetch(InterfaceManager& manager, wxWindow* parent, InterfaceManager::Libraries& libraries,
           TransferFailure& failure);

} // namespace ServerListingWait

} // namespace ImplantLibrary
