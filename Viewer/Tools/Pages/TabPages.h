#pragma once

#include "App/Windows/ITabPage.h"

namespace Velo {

// The main frame's pages as this library makes them (Tab); the viewer's main installs one
// (Services::TabPages). GUI thread.
class TabPages : public ITabPages {
public:
    ITabPage* CreateTab(wxWindow* notebook) override;
};

} // namespace Velo
