/*
 * Lays out the report page as a titled list above a download line, and turns report records into
 * rows. The constructor builds the list, SetReports then appends to it in record order, and
 * GetSelection answers with a row index that the caller can match to its records. Link clicks go
 * to the desktop's opener.
 */
#include "Browser/ReportPanel.h"

#include "Browser/BrowserConstants.h"
#include "Browser/ReportItem.h"
#include "Browser/VolumePanel.h"

#include "App/Windows/DesktopOpening.h"
#include "Controls/StaticText.h"
#include "Windows/PanelList.h"

#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/translation.h>

#ifndef ORVANE_PDF_READER_DOWNLOAD_PAGE
#define ORVANE_PDF_READER_DOWNLOAD_PAGE "https://packages.debian.org/bookworm/evince"
#endif

namespace Glimmer {

using VantelGUIFramework::Advanced::PanelList;
using VantelGUIFramework::Basics::StaticText;

ReportPanel::ReportPanel(wxWindow* parent)
    : wxPanel(parent, 50, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, " Report Panel") {
    SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_List = AddTitledList(this, sizer, 51, wxGetTranslation("Please select a Report"), 54);

    auto* download = new wxBoxSizer(wxHORIZONTAL);
    auto* text = new StaticText(this, 52, wxGetTranslation("Download PDF reader"), wxDefaultPosition, wxDefaultSize,
                                0, "StaticText");
    text->SetForegroundColour(*wxWHITE);
    download->Add(text, 0, wxEXPAND | wxALL, 5);
    // The toolkit's own link of this desktop keeps the theme's colours whatever it is told: the generic
    // one draws the link white on the black page.
    m_Link = new wxGenericHyperlinkCtrl(this, 53, wxGetTranslation("Here"), GetDownloadPage(), wxDefaultPosition,
                                 wxDefaultSize, wxHL_DEFAULT_STYLE, "hyperlink");
    m_Link->SetNormalColour(*wxWHITE);
    m_Link->SetHoverColour(*wxWHITE);
    m_Link->SetVisitedColour(*wxWHITE);
    download->Add(m_Link, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    sizer->Add(download, 0, wxEXPAND | wxALL, 5);
    SetSizer(sizer);
    // The page opens through the one launcher of other programs, not the toolkit's own browser call.
    m_Link->Bind(wxEVT_HYPERLINK, &ReportPanel::OnLink, this);
}

wxString ReportPanel::GetDownloadPage() {
    return wxString::FromUTF8(ORVANE_PDF_READER_DOWNLOAD_PAGE);
}

void ReportPanel::OnLink(wxHyperlinkEvent& event) {
    // The event is not skipped, so the link control counts it as handled and does not launch the
    // browser itself.
    Velo::OpenOnDesktop(
        this, event.GetURL(),
        wxString::Format(wxGetTranslation("The page %s could not be opened."), event.GetURL()),
        wxString::FromUTF8(ProductName));
}

void ReportPanel::SetReports(ReportRecords reports) {
    // Rows are appended without clearing the list, so row and record indices agree only for the
    // first call: after 3 records, a second call's first record lands in the fourth row.
    for (const ReportRecord& report : reports) {
        // The list is the row's parent window, so wxWidgets destroys the row along with it.
        auto* item = new ReportItem(m_List);
        // GetName drops folder and extension: /data/scan.pdf shows as scan, so reports that differ
        // just there look alike by name.
        item->SetFileName(report.fileName.GetName());
        item->SetDate(report.date);
        m_List->AddItem(item);
    }
}

int ReportPanel::GetSelection() const {
    return m_List != nullptr ? m_List->GetFirstSelected() : -1;
}

} // namespace Glimmer
