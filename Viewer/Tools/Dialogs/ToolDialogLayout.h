#pragma once

#include <wx/string.h>

#include <vector>

class wxWindow;

namespace VantelGUIFramework::Advanced {
class ModalDialog;
}
namespace VantelGUIFramework::Basics {
class Button2;
}

namespace Velo {

// Lays a tool's dialog out as the tools' dialogs look: the black panel's skin, the title centred in the
// application text style over a separator line, the content (expanding, border 5), another separator,
// then the buttons in a centred row (at least the height given, none when -1). GUI thread.
void LayOutToolDialog(VantelGUIFramework::Advanced::ModalDialog& dialog, const wxString& title, wxWindow* content,
                      const std::vector<VantelGUIFramework::Basics::Button2*>& buttons, int rowHeight = -1);

} // namespace Velo
