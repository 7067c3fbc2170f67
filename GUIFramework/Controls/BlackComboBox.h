#pragma once

#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/odcombo.h>

namespace VantelGUIFramework::Basics {

// The read-only choice control of the dark panels: the toolkit's owner-drawn combo box (selection,
// keys and wxEVT_COMBOBOX stay the toolkit's) whose control area and items the program draws in grey
// and white on black, each item with an optional picture, shortening a value too wide for the control
// area with "...", and dropping down a black list in a 1-pixel grey frame (BlackComboBoxPopup). The
// suite's style bits are kept by the control and never reach the toolkit, where some of them mean
// something else. GUI thread only.
class BlackComboBox : public wxOwnerDrawnComboBox {
public:
    // The suite's style bits.
    enum : long {
        // The disabled control area shows "---" instead of the value.
        DisabledDashes = 0x0040,
        // The value is centred in the control area.
        CentredText = 0x0100,
        // A value too wide for the control area is shortened at its start, its end or its middle; when
        // several are given, start wins over middle, middle over end.
        ShortenStart = 0x1000,
        ShortenEnd = 0x2000,
        ShortenMiddle = 0x4000,
    };
    enum class Shortening { None, Start, End, Middle };

    BlackComboBox();
    BlackComboBox(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "BlackComboBox");

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "BlackComboBox");

    // The suite's style bits given at creation.
    long GetComboStyle() const { return m_ComboStyle; }
    Shortening GetShortening() const;

    // The selection text colour follows the highlight text colour. Nothing is repainted.
    void SetColours(const wxColour& controlText, const wxColour& highlightText, const wxColour& disabledText,
                    const wxColour& listText);
    const wxColour& GetControlTextColour() const { return m_ControlText; }
    const wxColour& GetListTextColour() const { return m_ListText; }
    const wxColour& GetHighlightTextColour() const { return m_HighlightText; }
    const wxColour& GetSelectionTextColour() const { return m_SelectionText; }
    const wxColour& GetDisabledTextColour() const { return m_DisabledText; }
    const wxColour& GetItemBackgroundColour() const { return m_Background; }

    // Whether the control area shows the value's text and the current item's picture (list items always
    // show their pictures). Nothing is repainted.
    void ShowControlText(bool show) { m_ShowControlText = show; }
    void ShowControlBitmap(bool show) { m_ShowControlBitmap = show; }
    bool IsControlTextShown() const { return m_ShowControlText; }
    bool IsControlBitmapShown() const { return m_ShowControlBitmap; }

    // Items with pictures.
    int Append(const wxString& item, const wxBitmap& bitmap);
    int Insert(const wxString& item, const wxBitmap& bitmap, unsigned int position);
    using wxOwnerDrawnComboBox::Append;
    using wxOwnerDrawnComboBox::Insert;
    void SetItemBitmap(unsigned int n, const wxBitmap& bitmap);
    wxBitmap GetItemBitmap(unsigned int n) const;
    // The picture size every item gets room for: the first picture's; (-1, -1) before any.
    wxSize GetBitmapSize() const { return m_UsedImageSize; }

    // Leaves the drop-down list scrolled to its top.
    void SetSelection(int n) override;
    using wxOwnerDrawnComboBox::SetSelection;

    // The text as the control area shows it in `available` pixels: unchanged when it fits; otherwise
    // characters are taken away at the shortening's place until the rest with "..." fits. When that
    // leaves one character or none, the whole text stays (the control clips it).
    static wxString Shorten(const wxString& text, int available, Shortening mode,
                            const std::function<int(const wxString&)>& measure);

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    wxCoord OnMeasureItem(size_t item) const override;
    wxCoord OnMeasureItemWidth(size_t item) const override;
    wxSize DoGetBestSize() const override;
    void OnThemeChange() override;
    // Whether the pointer is over the control now (the control area is highlighted then).
    virtual bool IsPointerInside() const;

    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int position, void** clientData,
                      wxClientDataType type) override;
    void DoClear() override;
    void DoDeleteOneItem(unsigned int n) override;

private:
    long m_ComboStyle = 0;
    bool m_ShowControlText = true;
    bool m_CentredText = false;
    bool m_ShowControlBitmap = true;
    wxColour m_ControlText;
    wxColour m_ListText;
    wxColour m_HighlightText;
    wxColour m_SelectionText;
    wxColour m_DisabledText;
    wxColour m_Background;
    // What the background drawing of an item chose for the item's text, read by the item drawing
    // that follows it.
    mutable wxColour m_ItemTextColour;
    mutable bool m_MeasuringBestSize = false;
    std::vector<wxBitmap> m_Bitmaps;
    wxSize m_UsedImageSize{-1, -1};
};

} // namespace VantelGUIFramework::Basics
