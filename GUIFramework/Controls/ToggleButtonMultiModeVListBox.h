#pragma once

#include "Controls/VListBox.h"

namespace VantelGUIFramework::Advanced {

// The list of modes in the multi-mode toggle's popup: the dark list with a one-pixel grey frame. GUI
// thread only.
class ToggleButtonMultiModeVListBox : public Basics::VListBox {
public:
    explicit ToggleButtonMultiModeVListBox(wxWindow* parent);
    ~ToggleButtonMultiModeVListBox() override;

private:
    void OnFramedPaint(wxPaintEvent& event);
};

} // namespace VantelGUIFramework::Advanced
