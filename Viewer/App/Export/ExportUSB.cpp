#include "App/Export/ExportUSB.h"

#include "App/Export/ExportManager.h"

#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/intl.h>

namespace VeloCore {
namespace {

ExportUSB::Chooser& CurrentChooser() {
    static ExportUSB::Chooser chooser;
    return chooser;
}

bool ChooseWithDialog(wxWindow* parent, wxString& folder) {
    const wxString media = wxFileName::DirExists("/media") ? wxString("/media") : wxString("/");
    wxDirDialog dialog(parent, wxGetTranslation("Export"), media, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    folder = dialog.GetPath();
    return !folder.empty();
}

} // namespace

ExportUSB::Chooser ExportUSB::SetChooser(Chooser chooser) {
    Chooser previous = CurrentChooser();
    CurrentChooser() = std::move(chooser);
    return previous;
}

bool ExportUSB::ChooseVolume(wxWindow* parent) {
    wxString folder;
    const bool chosen =
        CurrentChooser() ? CurrentChooser()(parent, folder) : ChooseWithDialog(parent, folder);
    if (!chosen || folder.empty())
        return false;
    m_Root = folder;
    ExportManager::GetInstance().SetExportRoot(folder);
    return true;
}

wxString ExportUSB::GetTargetFolder(const wxString& patientPath) const {
    if (m_Root.empty())
        return wxString();
    wxString target = m_Root;
    for (const wxString& name : ExportManager::GetInstance().GetDiscFolderNames(patientPath))
        target += "/" + name;
    return target;
}

bool ExportUSB::Finish() {
    return true;
}

} // namespace VeloCore
