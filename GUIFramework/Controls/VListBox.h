#pragma once

#include <vector>

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/vlbox.h>

namespace VantelGUIFramework::Basics {

// The owner-drawn list of the drop-down controls, in the dark look: each item is an icon and a text
// on black, with a background picture per state (normal, hover, selected; the disabled one is kept
// but not drawn) and a text colour per state. The icon's grey (128, 128, 128) pixels take the hover or
// selected colour: the configured text colours when "use colours" is on, else fixed ones (white for
// the selection, (102, 102, 102) for hover). The item under the pointer is highlighted; a pointer over
// no item leaves the last one highlighted. The toolkit's selection operations are used as they are.
// GUI thread only.
class VListBox : public wxVListBox {
public:
    enum BackgroundState {
        NormalBackground = 0,
        HoverBackground = 1,
        SelectedBackground = 2,
        DisabledBackground = 3
    };

    VListBox() = default;
    VListBox(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "VListBox");
    ~VListBox() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "VListBox");

    // Appends an item (an invalid icon makes a row that is counted but drawn empty); its index.
    int AddItem(const wxString& text, const wxBitmap& icon);

    // Out of range: the null bitmap, an empty text; setting changes nothing.
    virtual wxBitmap GetItemBitmap(int index) const;
    virtual wxString GetItemText(int index) const;
    virtual void SetItemBitmap(int index, const wxBitmap& icon);
    virtual void SetBackgroundBitmaps(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& selected,
                                      const wxBitmap& disabled);
    virtual void SetColours(const wxColour& normalText, const wxColour& hoverText,
                            const wxColour& selectedText, bool useColours);
    // The widest of all items below 30 items; from 30 on, the widest of the first ten, the last ten
    // and the ten around the middle.
    virtual int EstimateMaxWidth() const;
    // The widest item from `from` up to `to` (exclusive); negated when `to` comes first.
    virtual int GetMaxWidth(int from, int to) const;
    // Icon, text in the list's font and 9 pixels of margins.
    virtual int GetItemWidth(int index) const;

    int GetHoverItem() const { return m_HoverItem; }
    const wxColour& GetNormalTextColour() const { return m_NormalText; }
    const wxColour& GetHoverTextColour() const { return m_HoverText; }
    const wxColour& GetSelectedTextColour() const { return m_SelectedText; }
    bool GetUseColours() const { return m_UseColours; }
    wxBitmap GetBackgroundBitmap(int state) const;

    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    // No selection background of the toolkit's.
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;

    // The toolkit list's own paint (for the framed lists).
    void PaintList(wxPaintEvent& event) { wxVListBox::OnPaint(event); }

protected:
    virtual void OnMotion(wxMouseEvent& event);
    wxSize DoGetBestSize() const override;
    // The framed lists draw their own frame.
    wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }

private:
    std::vector<wxBitmap> m_Icons;
    wxArrayString m_Texts;
    std::vector<wxBitmap> m_Backgrounds = std::vector<wxBitmap>(4);
    wxColour m_HoverText{102, 102, 102};
    wxColour m_SelectedText{96, 143, 183};
    wxColour m_NormalText{85, 85, 85};
    bool m_UseColours = false;
    int m_HoverItem = -1;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VListBox);
};

// The frame of the drop-down lists: the list's own paint, then a one-pixel grey line around its client
// area. The framed lists connect their paint events to it.
void PaintFramedList(VListBox& list, wxPaintEvent& event);

} // namespace VantelGUIFramework::Basics
