#pragma once

#include "Controls/VListBox.h"

namespace VantelGUIFramework::Advanced {

// The list in the tool button's popup: the dark list with a one-pixel grey frame. GUI thread only.
class ToolButtonVListBox : public Basics::VListBox {
public:
    explicit ToolButtonVListBox(wxWindow* parent);
    ~ToolButtonVListBox() override;

private:
    void OnFramedPaint(wxPaintEvent& event);
};

} // namespace VantelGUIFramework::Advanced
