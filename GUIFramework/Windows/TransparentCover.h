#pragma once

#include <wx/dialog.h>

namespace VantelGUIFramework::Advanced {

// A black borderless window at half opacity that dims the window under a modal dialog. Made only
// where the display can show transparent windows (see ModalDialog). GUI thread only.
class TransparentCover : public wxDialog {
public:
    TransparentCover();
    TransparentCover(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                     const wxSize& size, const wxString& name = "TransparentCover");
    ~TransparentCover() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position, const wxSize& size,
                const wxString& name = "TransparentCover");

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TransparentCover);
};

} // namespace VantelGUIFramework::Advanced
