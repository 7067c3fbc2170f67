#pragma once

#include "Windows/PanelListItem.h"

#include <wx/datetime.h>

#include <functional>

class wxStaticText;

namespace VantelGUIFramework::Basics {
class Button;
}

namespace Velo {

// A row of the analyses list: the analysis's name and creation date on one line (the date grey on the
// row's dark grey, in the name's colour on the hover and selection blues), its comment below
// (wrapped), and a Remove button, hidden for the volume's current analysis. Clicks on the texts select
// the row. Remove deletes the analysis from the data source and then the row; a deletion the data
// source refuses keeps the row and is told to the owner. GUI thread.
class ContextItem : public VantelGUIFramework::Advanced::PanelListItem {
public:
    ContextItem(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "ContextItem");
    ~ContextItem() override;

    // The row's colour, and the date's that reads on it.
    bool SetBackgroundColour(const wxColour& colour) override;

    // Each setter updates its label at once.
    void SetAnalysisId(const wxString& id) { m_AnalysisId = id; }
    void SetCurrent(bool current);
    void SetAnalysisName(const wxString& name);
    void SetComment(const wxString& comment);
    // Shown as the locale's date and time ("%c"); an invalid date shows nothing.
    void SetDate(const wxDateTime& date);

    const wxString& GetAnalysisId() const { return m_AnalysisId; }
    bool IsCurrent() const { return m_Current; }
    const wxString& GetAnalysisName() const { return m_Name; }
    const wxString& GetComment() const { return m_Comment; }
    VantelGUIFramework::Basics::Button* GetRemoveButton() const { return m_Remove; }
    wxStaticText* GetNameLabel() const { return m_NameLabel; }
    wxStaticText* GetDateLabel() const { return m_DateLabel; }

    // Told when the data source refused to delete the analysis.
    void SetRemoveRefused(std::function<void()> refused) { m_RemoveRefused = std::move(refused); }

private:
    void OnRemove(wxCommandEvent& event);

    wxString m_AnalysisId;
    bool m_Current = false;
    wxString m_Name;
    wxString m_Comment;
    wxDateTime m_Date;
    wxStaticText* m_NameLabel = nullptr;
    wxStaticText* m_DateLabel = nullptr;
    wxStaticText* m_CommentLabel = nullptr;
    VantelGUIFramework::Basics::Button* m_Remove = nullptr;
    std::function<void()> m_RemoveRefused;
};

} // namespace Velo
