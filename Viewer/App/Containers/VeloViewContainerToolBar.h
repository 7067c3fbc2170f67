#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/panel.h>

class wxSizerItem;

namespace VantelGUIFramework::Basics {
class Button;
class BlackComboBox;
} // namespace VantelGUIFramework::Basics

// The 24-pixel strip at the top of a view container: it paints its background in the view's colours
// with a corner triangle in the view's mark colour, and lines its controls up in one row in the order
// they are added. It handles no command event itself: the controls' events travel up to the container.
// GUI thread.
class VeloViewContainerToolBar : public wxPanel {
public:
    VeloViewContainerToolBar(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                             const wxSize& size = wxSize(-1, 24), long style = wxTAB_TRAVERSAL,
                             const wxString& name = "VeloViewContainerToolBar");

    // Places the control after those added before it, `gap` pixels after them; null without a sizer.
    wxSizerItem* AddControl(wxWindow* control, int gap);
    void SetColours(const wxColour& mark, const wxColour& background);
    void SetCornerMark(const bool& on) { m_CornerMark = on; }

    const wxColour& GetMarkColour() const { return m_Mark; }
    const wxColour& GetBackgroundFill() const { return m_Background; }
    bool HasCornerMark() const { return m_CornerMark; }
    bool IsLeftToRight() const { return m_LeftToRight; }

    // Draws the strip's background (fill and corner mark) onto a context of the client size.
    void PaintBackground(wxDC& dc);

    // The image buttons and choosers of the containers, built on a toolbar with the art of the client
    // "wxART_OTHER_C".
    static VantelGUIFramework::Basics::Button* CreateImageButton(VeloViewContainerToolBar* toolBar, wxWindowID id,
                                                                 const wxString& normal, const wxString& hover,
                                                                 const wxString& disabled, const wxString& toolTip);
    // The chooser is stored through `out` before its drop-button images are set. `showDashes`: the
    // disabled chooser shows "---" instead of its value.
    static void CreateChooser(const wxBitmap& normal, VeloViewContainerToolBar* toolBar,
                              VantelGUIFramework::Basics::BlackComboBox*& out, wxWindowID id, bool useImages,
                              bool buttonOnLeft, bool showDashes, const wxBitmap& pressed, const wxBitmap& hover,
                              const wxBitmap& disabled);

private:
    void OnEraseBackground(wxEraseEvent& event);

    wxColour m_Mark{0, 0, 0};
    wxColour m_Background{0, 0, 0};
    bool m_CornerMark = true;
    bool m_LeftToRight = true;

    wxDECLARE_EVENT_TABLE();
};

// An art picture of the containers' client.
wxBitmap ContainerArt(const wxString& id);
