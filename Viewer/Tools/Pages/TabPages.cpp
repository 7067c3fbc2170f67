/*
 * Makes each notebook page as a new Tab, owned by its parent notebook.
 */
#include "Tools/Pages/TabPages.h"

#include "Tools/Pages/Tab.h"

namespace Velo {

ITabPage* TabPages::CreateTab(wxWindow* notebook) {
    return new Tab(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL, "VeloTab");
}

} // namespace Velo
