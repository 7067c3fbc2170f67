#pragma once

#include "Browser/BrowserRecords.h"

#include <wx/panel.h>

class wxGenericHyperlinkCtrl;
class wxHyperlinkEvent;

namespace VantelGUIFramework::Advanced {
class PanelList;
}

namespace Glimmer {

// The page that lists the report records, one row (ReportItem) each, under the title "Please select a
// Report", with a line offering a PDF reader: "Download PDF reader" and the link "Here", which opens the
// download page (a build setting) with the desktop's handler. GUI thread.
class ReportPanel : public wxPanel {
public:
    explicit ReportPanel(wxWindow* parent);

    // Appends one row per record, in order: the file's name without folder and extension, and its date.
    void SetReports(ReportRecords reports);
    // The first selected row, -1 when none.
    int GetSelection() const;

    VantelGUIFramework::Advanced::PanelList* GetList() const { return m_List; }
    wxGenericHyperlinkCtrl* GetDownloadLink() const { return m_Link; }
    // The address the link opens.
    static wxString GetDownloadPage();

private:
    void OnLink(wxHyperlinkEvent& event);

    VantelGUIFramework::Advanced::PanelList* m_List = nullptr;
    wxGenericHyperlinkCtrl* m_Link = nullptr;
};

} // namespace Glimmer
