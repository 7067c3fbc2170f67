#pragma once

#include "Windows/PanelListItem.h"

#include <wx/datetime.h>

class wxStaticText;

namespace Glimmer {

// One row of the report page: the report's name and its date, white on the row's dark grey; a click or
// hover on either text acts on the row. GUI thread.
class ReportItem : public VantelGUIFramework::Advanced::PanelListItem {
public:
    explicit ReportItem(wxWindow* list);

    // Builds the two texts (empty) and lays the row out; true.
    virtual bool CreateControls();

    void SetFileName(const wxString& name);
    // The invalid date shows as an empty text, any other with "%c" in local time.
    void SetDate(const wxDateTime& date);

    const wxString& GetFileName() const { return m_FileName; }
    const wxDateTime& GetDate() const { return m_Date; }
    wxStaticText* GetNameText() const { return m_NameText; }
    wxStaticText* GetDateText() const { return m_DateText; }

private:
    wxString m_FileName;
    wxDateTime m_Date;
    wxStaticText* m_NameText = nullptr;
    wxStaticText* m_DateText = nullptr;
};

// The date as the browser's lists show it: "%c" in local time, empty for the invalid date.
wxString ListDateText(const wxDateTime& date);

} // namespace Glimmer
