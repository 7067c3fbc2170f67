#include "App/Windows/MainFrame.h"

#include "App/Manager/AppManager.h"

namespace Velo {

MainFrame::MainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                     const wxSize& size)
    : Frame(parent, id, title, position, size, wxDEFAULT_FRAME_STYLE, "Frame", true) {
    SetMinSize(wxSize(900, 700));
    SetBackgroundColour(wxColour(0, 0, 0));
}

MainFrame::~MainFrame() {
    if (AppManager::HasInstance() && AppManager::GetInstance().GetMainFrame() == this)
        AppManager::GetInstance().SetMainFrame(nullptr);
}

bool MainFrame::Show(bool show) {
    if (show && !m_Placed) {
        m_Placed = true;
        Centre(wxBOTH);
    }
    return Frame::Show(show);
}

} // namespace Velo
