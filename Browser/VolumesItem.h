#pragma once

#include "Windows/PanelListItem.h"

#include <wx/datetime.h>

class wxStaticText;

namespace Glimmer {

// One row of the volume page: the patient's name; the analysis's name beside its date; when the analysis
// was last stored ("Last changed" and the time; nothing when unknown), which tells apart two exports of
// one analysis; its comment ("Any Comment!" when it has none), white on the row's dark grey; a click or
// hover on any text acts on the row. GUI thread.
class VolumesItem : public VantelGUIFramework::Advanced::PanelListItem {
public:
    explicit VolumesItem(wxWindow* list);

    // Builds the five texts (empty) and lays the row out; true.
    virtual bool CreateControls();

    void SetPatientName(const wxString& name);
    void SetAnalysisName(const wxString& name);
    void SetComment(const wxString& comment);
    void SetDate(const wxDateTime& date);
    void SetChanged(const wxDateTime& changed);

    wxStaticText* GetPatientText() const { return m_PatientText; }
    wxStaticText* GetAnalysisText() const { return m_AnalysisText; }
    wxStaticText* GetDateText() const { return m_DateText; }
    wxStaticText* GetCommentText() const { return m_CommentText; }
    wxStaticText* GetChangedText() const { return m_ChangedText; }

private:
    wxString m_PatientName;
    wxString m_AnalysisName;
    wxString m_Comment;
    wxDateTime m_Date;
    wxDateTime m_Changed;
    wxStaticText* m_PatientText = nullptr;
    wxStaticText* m_AnalysisText = nullptr;
    wxStaticText* m_DateText = nullptr;
    wxStaticText* m_CommentText = nullptr;
    wxStaticText* m_ChangedText = nullptr;
};

} // namespace Glimmer
