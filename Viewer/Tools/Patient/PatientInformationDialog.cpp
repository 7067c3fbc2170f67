/*
 * Builds the whole window in the constructor with empty value labels and leaves it to SetData to
 * fill them from a record. SetData may be called again: each call replaces the texts and fits the
 * window anew. The two are tied by position alone, since the icon table, m_Values and the list of
 * texts in SetData share one order, and a change to one must be made in the other two. The
 * controls are children of the dialog, which deletes them, so the members are plain pointers.
 */
#include "Tools/Patient/PatientInformationDialog.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"
#include "DataSources/PatientInfoRecord.h"

#include "Controls/Button2.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace Velo {
namespace {

// The tool tip is held untranslated, as the table is a compile-time constant; the translation is
// looked up when a dialog is built.
struct Field {
    const char* art;
    const char* toolTip;
};

// Three rows of two, in the order of the value labels.
constexpr Field Fields[6] = {{"wxART_FILE", "Doctor"},           {"wxART_EXPOSITION", "Exposure"},
                             {"wxART_IDENTIFIER", "Patient UID"}, {"wxART_DOSE", "Dose"},
                             {"wxART_DATETIME", "Study Date Time"}, {"wxART_VOXEL", "Voxel Size"}};

wxStaticBitmap* Icon(wxWindow* parent, const char* art, const wxString& toolTip) {
    auto* icon = new wxStaticBitmap(parent, wxID_ANY, wxArtProvider::GetBitmap(art, "wxART_OTHER_C"));
    // The warning icon passes an empty text and so gets no tool tip.
    if (!toolTip.empty())
        icon->SetToolTip(toolTip);
    return icon;
}

} // namespace

PatientInformationDialog::PatientInformationDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                                   const wxPoint& position, const wxSize& size,
                                                   const wxString& name)
    : ModalDialog(parent, id, title, position, size, 0, name) {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* caption = new wxStaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    arts.ApplyTextStyle(caption);
    column->Add(caption, 0, wxEXPAND | wxALL, 5);
    column->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND);

    auto* block = new wxBoxSizer(wxVERTICAL);
    for (int row = 0; row < 3; ++row) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        for (int pair = 0; pair < 2; ++pair) {
            // Row 1, pair 0 gives 2, the patient identifier; row 2, pair 1 gives 5, the voxel
            // size.
            const int index = row * 2 + pair;
            line->Add(Icon(this, Fields[index].art, wxGetTranslation(Fields[index].toolTip)), 0,
                      wxALIGN_CENTRE_VERTICAL | wxALL, 5);
            m_Values[index] = new wxStaticText(this, wxID_ANY, wxString());
            arts.ApplyTextStyle(m_Values[index]);
            line->Add(m_Values[index], 1, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
        }
        block->Add(line, 0, wxEXPAND);
    }
    auto* warning = new wxBoxSizer(wxHORIZONTAL);
    m_WarningIcon = Icon(this, "wxART_WARNING", wxString());
    warning->Add(m_WarningIcon, 0, wxALL, 5);
    m_Warning = new wxStaticText(this, wxID_ANY, wxString());
    arts.ApplyTextStyle(m_Warning);
    m_Warning->SetForegroundColour(*wxRED);
    warning->Add(m_Warning, 1, wxEXPAND | wxALL, 5);
    block->Add(warning, 1, wxEXPAND);
    column->Add(block, 1, wxEXPAND | wxALL, 5);

    column->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND);
    column->Add(new VantelGUIFramework::Basics::Button2(this, wxID_OK), 0, wxALIGN_CENTRE | wxALL, 5);
    SetSizer(column);
    // Hidden before the fit below, because a sizer leaves hidden windows out of its minimum size.
    m_WarningIcon->Hide();
    column->SetSizeHints(this);
    // Comes after SetSizeHints, which fits the window to its content and would undo a size set
    // earlier.
    if (size != wxDefaultSize)
        SetSize(size);
}

void PatientInformationDialog::SetData(const VeloCore::PatientInfoRecord& record) {
    // Points into the caller's record, which is needed only during this call.
    const wxString* texts[6] = {&record.doctor, &record.exposure, &record.patientId,
                                &record.dose,   &record.studyDate, &record.voxelSize};
    for (int i = 0; i < 6; ++i)
        m_Values[i]->SetLabel(*texts[i]);
    m_WarningIcon->Show(!record.warnings.empty());
    m_Warning->SetLabel(record.warnings);
    // Longer texts or a shown warning raise the minimum size, so the window is fitted again, which
    // also replaces a size given to the constructor.
    GetSizer()->SetSizeHints(this);
    Layout();
}

} // namespace Velo
