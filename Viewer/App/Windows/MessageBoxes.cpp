#include "App/Windows/MessageBoxes.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace Velo {

void ShowWarningBox(const wxString& text) {
    ShowMessageBox(nullptr, text, wxGetTranslation("Warning"), wxICON_EXCLAMATION);
}

void ShowMessageBox(wxWindow* parent, const wxString& text, const wxString& caption, long icon) {
    wxMessageDialog dialog(parent, text, caption, wxOK | icon | wxCENTRE);
    dialog.ShowModal();
}

} // namespace Velo
