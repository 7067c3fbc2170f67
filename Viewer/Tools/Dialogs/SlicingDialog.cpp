/*
 * Builds the slicing dialog around one slicing panel and turns its two closing buttons into the
 * same extraction with a different flag. SetInput has to fill the panel before either button has
 * anything to extract. Print then ends the dialog through the normal OK route, Review through an
 * explicit EndModal, and a failed extraction leaves the dialog open in both cases.
 */
#include "Tools/Dialogs/SlicingDialog.h"

#include "App/Export/PrintManager.h"
#include "App/Slicing/SlicingPanel.h"
#include "Core/Access/AccessController.h"
#include "Tools/Dialogs/ToolDialogLayout.h"

#include "Controls/Button2.h"

#include <wx/intl.h>
#include <wx/utils.h>

namespace Velo {

using VantelGUIFramework::Basics::Button2;

SlicingDialog::SlicingDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                             const wxSize& size, const wxString& name) {
    if (!ModalDialog::Create(parent, id, title, position, size, 0, name))
        return;
    m_Panel = new VeloCore::SlicingTool::SlicingPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                      wxTAB_TRAVERSAL, "SlicingPanel");
    m_Cancel = new Button2(this, wxID_CANCEL, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                           "Button2");
    // Print carries wxID_OK so that a skipped click closes the dialog as OK; Review below gets a
    // generated identifier, which becomes its modal result.
    m_Print = new Button2(this, wxID_OK, wxGetTranslation("Print"), wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, "Button2");
    m_Review = new Button2(this, wxID_ANY, wxGetTranslation("Review"), wxDefaultPosition, wxDefaultSize, 0,
                           wxDefaultValidator, "Button2");
    LayOutToolDialog(*this, title, m_Panel, {m_Cancel, m_Print, m_Review});
    // A Print that cannot print says why where the pointer rests on it.
    const VeloCore::PrintManager printer;
    m_Print->Enable(printer.HasPrintApplication());
    if (!printer.HasPrintApplication())
        m_Print->SetToolTip(printer.DescribeNoPrintApplication());
    m_Review->Enable(!VeloCore::AccessController::GetInstance().IsStandAlone());

    m_Print->Bind(wxEVT_BUTTON, &SlicingDialog::OnPrint, this);
    m_Review->Bind(wxEVT_BUTTON, &SlicingDialog::OnReview, this);
}

SlicingDialog::~SlicingDialog() {
    // Null after a failed creation, when nothing was bound.
    if (m_Print == nullptr)
        return;
    m_Print->Unbind(wxEVT_BUTTON, &SlicingDialog::OnPrint, this);
    m_Review->Unbind(wxEVT_BUTTON, &SlicingDialog::OnReview, this);
}

void SlicingDialog::SetInput(const VeloParameters& parameters, const VeloParamPrint& print,
                             const VeloCore::SlicingTool::Presets& presets) {
    if (m_Panel == nullptr)
        return;
    m_Panel->SetInput(parameters, print, presets);
    // The sizer runs again so that the panel is placed with the content it has just been given.
    Layout();
}

int SlicingDialog::GetReviewId() const {
    return m_Review != nullptr ? m_Review->GetId() : wxID_NONE;
}

// Extract(true) extracts and prints. Leaving the event unskipped on failure stops it before the
// dialog's OK handling, so the user can change the settings and try again.
void SlicingDialog::OnPrint(wxCommandEvent& event) {
    wxBusyCursor busy;
    // The dialog closes with OK only when the slices were made.
    if (m_Panel != nullptr && m_Panel->Extract(true))
        event.Skip();
}

void SlicingDialog::OnReview(wxCommandEvent&) {
    wxBusyCursor busy;
    // The review identifier is no stock one, so EndModal is called here; the result differs from
    // wxID_OK and wxID_CANCEL and can be compared with GetReviewId().
    if (m_Panel != nullptr && m_Panel->Extract(false))
        EndModal(GetReviewId());
}

} // namespace Velo
