/*
 * Gives a tool dialog its common frame by stacking heading, content and button row in one vertical
 * sizer. The content and the buttons must already be children of the dialog, because the sizer
 * only places them.
 */
#include "Tools/Dialogs/ToolDialogLayout.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Windows/ModalDialog.h"

#include <wx/panel.h>
#include <wx/sizer.h>

namespace Velo {

void LayOutToolDialog(VantelGUIFramework::Advanced::ModalDialog& dialog, const wxString& title, wxWindow* content,
                      const std::vector<VantelGUIFramework::Basics::Button2*>& buttons, int rowHeight) {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    dialog.SetBackgroundImage(arts.GetBlackPanelImage());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = new VantelGUIFramework::Basics::StaticText(&dialog, wxID_ANY, title, wxDefaultPosition,
                                                               wxDefaultSize, wxST_NO_AUTORESIZE);
    arts.ApplyTextStyle(heading);
    sizer->Add(heading, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(VeloDesign::CreateSeparator(&dialog, wxHORIZONTAL), 0, wxEXPAND);
    // The only item with a proportion, so the content takes all the spare height when the dialog
    // grows.
    sizer->Add(content, 1, wxEXPAND | wxALL, 5);
    sizer->Add(VeloDesign::CreateSeparator(&dialog, wxHORIZONTAL), 0, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // With 50 the row is at least 50 pixels high, 60 with its border of 5 above and below; zero or
    // less leaves the height to the buttons.
    if (rowHeight > 0)
        row->SetMinSize(wxSize(-1, rowHeight));
    for (VantelGUIFramework::Basics::Button2* button : buttons)
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sizer->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    dialog.SetSizer(sizer);
}

} // namespace Velo
