#pragma once

#include <wx/odcombo.h>
#include <wx/panel.h>

namespace VantelGUIFramework::Basics {

// The drop-down list of the dark combo box: a borderless black list inside a panel that frames it with
// a 1-pixel grey line. The combo box shows and sizes the panel; keys and the mouse wheel that reach
// the panel go on to the list. Owned by the combo box once installed. GUI thread only.
class BlackComboBoxPopup : public wxVListBoxComboPopup {
public:
    BlackComboBoxPopup();
    ~BlackComboBoxPopup() override;

    bool Create(wxWindow* parent) override;
    wxWindow* GetControl() override { return m_Frame; }
    // Room for the frame around the list.
    wxSize GetAdjustedSize(int minWidth, int prefHeight, int maxHeight) override;

    wxPanel* GetFramePanel() const { return m_Frame; }

private:
    void OnListErase(wxEraseEvent& event);
    void OnPanelPaint(wxPaintEvent& event);
    void OnPanelSize(wxSizeEvent& event);
    void OnPanelKey(wxKeyEvent& event);
    void OnPanelWheel(wxMouseEvent& event);

    wxPanel* m_Frame = nullptr;
};

} // namespace VantelGUIFramework::Basics
