/*
 * Keeps the row of controls and the painted background of a container's strip. The constructor
 * seeds a horizontal sizer with one stretch spacer, and AddControl inserts each gap and control
 * relative to it, so the spacer must stay in the sizer. SetColours only stores the colours and
 * asks for a repaint; the erase handler then draws them through PaintBackground. The direction
 * read once in the constructor decides the insertion side, the corner that is marked and whether
 * chooser pictures are flipped. The static builders create controls as children of the strip but
 * do not put them in the row.
 */
#include "App/Containers/VeloViewContainerToolBar.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

using VantelGUIFramework::Basics::BlackComboBox;
using VantelGUIFramework::Basics::Button;

wxBitmap ContainerArt(const wxString& id) {
    return wxArtProvider::GetBitmap(id, "wxART_OTHER_C");
}

wxBEGIN_EVENT_TABLE(VeloViewContainerToolBar, wxPanel)
    EVT_ERASE_BACKGROUND(VeloViewContainerToolBar::OnEraseBackground)
wxEND_EVENT_TABLE()

VeloViewContainerToolBar::VeloViewContainerToolBar(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                   const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, position, size, style | wxCLIP_CHILDREN, name) {
    // The painting hangs on the erase event, which this style keeps coming.
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    SetBackgroundColour(m_Background);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->AddStretchSpacer(1);
    SetSizer(sizer);
    // Without an application or a top window the strip counts as left to right. A later change of
    // direction is not followed.
    const wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    m_LeftToRight = !(top && top->GetLayoutDirection() == wxLayout_RightToLeft);
}

wxSizerItem* VeloViewContainerToolBar::AddControl(wxWindow* control, int gap) {
    wxSizer* sizer = GetSizer();
    if (!sizer)
        return nullptr;
    if (m_LeftToRight) {
        // Before the stretch spacer, which stays last.
        const size_t stretch = sizer->GetItemCount() - 1;
        // From [stretch] the first call gives [gap, control, stretch], the second [gap, control,
        // gap, control, stretch].
        sizer->Insert(stretch, gap, gap);
        return sizer->Insert(stretch + 1, control, 0, wxALIGN_CENTER | wxTOP | wxBOTTOM, 2);
    }
    // Mirrored: inserting right after the stretch spacer keeps the visual order of left to right.
    sizer->Insert(1, gap, gap);
    // The control goes in at the same index and pushes its gap behind it: two calls give [stretch,
    // second, gap, first, gap].
    return sizer->Insert(1, control, 0, wxALIGN_CENTER | wxTOP | wxBOTTOM, 2);
}

void VeloViewContainerToolBar::SetColours(const wxColour& mark, const wxColour& background) {
    m_Mark = mark;
    // An invalid background turns black here, while an invalid mark is stored as it is and
    // replaced only when painting.
    m_Background = background.IsOk() ? background : wxColour(0, 0, 0);
    SetBackgroundColour(m_Background);
    Refresh();
}

void VeloViewContainerToolBar::PaintBackground(wxDC& dc) {
    dc.SetBackground(wxBrush(m_Background));
    dc.Clear();
    const wxSize size = GetClientSize();
    const int x = 0, y = 0, w = size.x, h = size.y;
    dc.SetPen(wxPen(m_Background, 0, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(m_Background, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(x, y, w, h);
    if (!m_CornerMark || h <= 0)
        return;
    // A view type without a colour of its own marks its corner in black.
    const wxColour mark = m_Mark.IsOk() ? m_Mark : wxColour(0, 0, 0);
    dc.SetPen(wxPen(mark, 0, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(mark, wxBRUSHSTYLE_SOLID));
    // The drawing context mirrors itself in a right-to-left window: the start of the logical
    // coordinates is then the visual right edge.
    wxPoint points[3];
    if (m_LeftToRight) {
        // For a strip of 600 by 24 the corners are (599, 0), (599, 23) and (576, 0): the legs are
        // as long as the strip is high.
        points[0] = wxPoint(x + w - 1, y);
        points[1] = wxPoint(x + w - 1, y + h - 1);
        points[2] = wxPoint(x + w - h, y);
    } else {
        points[0] = wxPoint(x, y);
        points[1] = wxPoint(x, y + h - 1);
        points[2] = wxPoint(x + h - 1, y);
    }
    dc.DrawPolygon(3, points, 0, 0, wxWINDING_RULE);
}

void VeloViewContainerToolBar::OnEraseBackground(wxEraseEvent& event) {
    if (wxDC* dc = event.GetDC()) {
        PaintBackground(*dc);
        return;
    }
    // An event may carry no context, so the strip is then painted straight onto its client area.
    wxClientDC dc(this);
    PaintBackground(dc);
}

Button* VeloViewContainerToolBar::CreateImageButton(VeloViewContainerToolBar* toolBar, wxWindowID id,
                                                    const wxString& normal, const wxString& hover,
                                                    const wxString& disabled, const wxString& toolTip) {
    auto* button = new Button(toolBar, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              "Button");
    button->SetNormalBitmap(ContainerArt(normal));
    button->SetHoverBitmap(ContainerArt(hover));
    button->SetDisabledBitmap(ContainerArt(disabled));
    button->SetToolTip(toolTip);
    return button;
}

namespace {
wxBitmap Mirrored(const wxBitmap& bitmap) {
    // An invalid bitmap is handed back untouched, as it has no image to convert.
    return bitmap.IsOk() ? wxBitmap(bitmap.ConvertToImage().Mirror(true)) : bitmap;
}
} // namespace

void VeloViewContainerToolBar::CreateChooser(const wxBitmap& normal, VeloViewContainerToolBar* toolBar,
                                             BlackComboBox*& out, wxWindowID id, bool useImages, bool buttonOnLeft,
                                             bool showDashes, const wxBitmap& pressed, const wxBitmap& hover,
                                             const wxBitmap& disabled) {
    const long style = showDashes ? (BlackComboBox::CentredText | BlackComboBox::DisabledDashes)
                                  : BlackComboBox::CentredText;
    out = new BlackComboBox(toolBar, id, wxDefaultPosition, wxDefaultSize, style, "BlackComboBox");
    if (!useImages) {
        // One-pixel pictures stand in for the drop button in all its states. The early return also
        // means that `buttonOnLeft` has no effect here.
        wxBitmap empty(1, 1);
        out->SetButtonBitmaps(empty, false, empty, empty, empty);
        return;
    }
    if (normal.IsOk()) {
        if (toolBar->IsLeftToRight())
            out->SetButtonBitmaps(normal, false, pressed, hover, disabled);
        else
            out->SetButtonBitmaps(Mirrored(normal), false, Mirrored(pressed), Mirrored(hover), Mirrored(disabled));
    } else {
        // Without a valid normal picture the caller's other three are ignored too, so the states
        // come from one set; this set is not mirrored.
        out->SetButtonBitmaps(ContainerArt("wxART_COMBODROPDOWNN"), false, ContainerArt("wxART_COMBODROPDOWNS"),
                              ContainerArt("wxART_COMBODROPDOWNH"), ContainerArt("wxART_COMBODROPDOWND"));
    }
    if (buttonOnLeft)
        out->SetButtonPosition(-1, -1, wxLEFT, 2);
}
