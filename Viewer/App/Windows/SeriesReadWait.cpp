#include "App/Windows/SeriesReadWait.h"

#include "App/Manager/AppManager.h"

#include "Controls/StaticText.h"
#include "Windows/DialogParts.h"
#include "Windows/ModalDialog.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/thread.h>
#include <wx/utils.h>

namespace Velo {

SeriesReadWait::SeriesReadWait() = default;

SeriesReadWait::~SeriesReadWait() {
    CloseDialog();
}

wxString SeriesReadWait::WaitText(int read, int total) {
    return wxString::Format(wxGetTranslation("Reading the headers of the series' files: %d of %d"), read, total);
}

void SeriesReadWait::Waiting(int read, int total, std::chrono::milliseconds waited) {
    if (!wxThread::IsMain() || wxTheApp == nullptr)
        return;
    if (m_Dialog == nullptr) {
        if (waited < ShowAfter)
            return;
        ShowDialog();
        if (AppManager::HasInstance())
            AppManager::GetInstance().Log(3, "Reading the headers of %d files: shown after %d ms", total,
                                          static_cast<int>(waited.count()));
    }
    const wxString text = WaitText(read, total);
    if (m_Text->GetLabel() != text)
        m_Text->SetLabel(text);
    const int value = total > 0 ? static_cast<int>(100LL * read / total) : 0;
    if (m_Gauge->GetValue() != value)
        m_Gauge->SetValue(value);
    // Only the dialog's paints: no timer, idle pass or queued call of the program runs while the
    // headers are read.
    constexpr long DialogEvents = wxEVT_CATEGORY_UI;
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
        loop->YieldFor(DialogEvents);
    } else {
        // At start-up, before the program's event loop runs: a loop of the wait's own for the dialog.
        if (!m_OwnLoop)
            m_OwnLoop = std::make_unique<wxGUIEventLoop>();
        const wxEventLoopActivator active(m_OwnLoop.get());
        m_OwnLoop->YieldFor(DialogEvents);
    }
}

void SeriesReadWait::Ended() {
    if (wxThread::IsMain())
        CloseDialog();
}

void SeriesReadWait::ShowDialog() {
    const wxString title = wxGetTranslation("Loading");
    wxWindow* parent = wxTheApp->GetTopWindow();
    auto* dialog = new VantelGUIFramework::Advanced::ModalDialog(parent, wxID_ANY, title, wxDefaultPosition,
                                                                 wxDefaultSize, 0, "SeriesReadWaitDialog");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    dialog->SetSizer(sizer);
    sizer->Add(VantelGUIFramework::Advanced::MakeDialogTitle(dialog, title), 0, wxEXPAND | wxALL, 5);
    sizer->Add(VantelGUIFramework::Advanced::MakeDialogLine(dialog), 0, wxEXPAND | wxALL, 0);
    m_Text = VantelGUIFramework::Advanced::MakeDialogText(dialog, WaitText(0, 0), *wxWHITE, 420);
    sizer->Add(m_Text, 0, wxEXPAND | wxALL, 15);
    m_Gauge = new wxGauge(dialog, wxID_ANY, 100, wxDefaultPosition, wxSize(420, 16), wxGA_HORIZONTAL);
    m_Gauge->SetBackgroundColour(*wxBLACK);
    sizer->Add(m_Gauge, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 15);
    sizer->SetSizeHints(dialog);
    dialog->Layout();
    dialog->Centre(wxBOTH);
    m_Dialog = dialog;
    dialog->Show(true);
    m_Disabled = std::make_unique<wxWindowDisabler>(dialog);
    dialog->Raise();
    dialog->Update();
}

void SeriesReadWait::CloseDialog() {
    if (m_Dialog == nullptr)
        return;
    m_Disabled.reset();
    m_Dialog->Hide();
    m_Dialog->Destroy();
    m_Dialog = nullptr;
    m_Text = nullptr;
    m_Gauge = nullptr;
}

} // namespace Velo
