#pragma once

#include "Windows/ModalDialog.h"

#include <wx/aboutdlg.h>
#include <wx/bitmap.h>

namespace VantelGUIFramework::Advanced {

// The about dialog of the suite on the framework's black skin: a centred column with the logo (the
// given bitmap, else the record's icon, else none), the name and version in large type, the rights
// notice and the description in small type (each only when the record has one), a thin grey line and
// OK. The record's name falls back to the application's. Its parent is the application's top window.
// GUI thread only.
class AboutBox : public ModalDialog {
public:
    AboutBox() = default;
    AboutBox(const wxAboutDialogInfo& info, long style);
    AboutBox(const wxAboutDialogInfo& info, long style, const wxBitmap* logo);

    bool Create(const wxAboutDialogInfo& info, long style, const wxBitmap* logo = nullptr);

    // Builds an about box, shows it modally and destroys it when it is closed; the modal result.
    static int ShowAbout(const wxAboutDialogInfo& info, long style = 0, const wxBitmap* logo = nullptr);

    // The title line: the name, with " " and the version when the record has one.
    static wxString TitleOf(const wxAboutDialogInfo& info);

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(AboutBox);
    wxDECLARE_EVENT_TABLE();
};

} // namespace VantelGUIFramework::Advanced
