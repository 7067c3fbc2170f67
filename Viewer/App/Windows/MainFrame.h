#pragma once

#include "Windows/Frame.h"

namespace Velo {

// The viewer's main window as start-up shows it: the skinned frame (window name "Frame", at least
// 900 x 700) with the product's branding in its caption and the version in its strip. Its tabs, header
// buttons and gallery come with the views. Closing it ends the program. GUI thread.
class MainFrame : public VantelGUIFramework::Basics::Frame {
public:
    MainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
              const wxSize& size);
    // Tells the application manager that the main frame is gone.
    ~MainFrame() override;

    // Shown centred on its screen the first time.
    bool Show(bool show = true) override;

private:
    bool m_Placed = false;
};

} // namespace Velo
