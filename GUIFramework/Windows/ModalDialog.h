#pragma once

#include "Background/BackgroundImage.h"
#include "Background/IBackgoundProvider.h"

#include <functional>

#include <wx/dialog.h>
#include <wx/weakref.h>

namespace VantelGUIFramework::Advanced {

class TransparentCover;

// The base of every dialog: borderless, shaped by the dark nine-slice skin of the art provider (curved
// corners instead of a system frame), centred on its parent whenever its size changes and as it is shown
// after its parent moved. While it is
// shown, a half-transparent black cover dims its parent (the display's work area without a parent),
// unless its style has NoCover or the display cannot show transparent windows (then there is no cover
// at all, never an opaque one). Its skinned children paint its background under them. GUI thread only.
class ModalDialog : public wxDialog, public Interfaces::IBackgoundProvider {
public:
    // The one bit of the caller's style the dialog reads; the window itself is always borderless and
    // shaped.
    static constexpr long NoCover = 0x0004;

    ModalDialog();
    ModalDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "ModalDialog");
    ~ModalDialog() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "ModalDialog");

    // Installs another skin: sized to the window, its shape applied.
    void SetBackgroundImage(const Utils::BackgroundImage& image);
    void PaintBackground(wxDC& dc);
    void DrawBackground(wxDC& dc, const wxRect& childRect) override;

    // Shows the cover first and then the dialog; hides the dialog first and then the cover. True only
    // when both windows changed as asked.
    bool Show(bool show = true) override;

    // Whether a window can be made transparent on this display (by default its CanSetTransparent);
    // tests replace the check to reach the cover where the display has no compositing.
    using TransparencyCheck = std::function<bool(wxWindow* window)>;
    static TransparencyCheck SetTransparencyCheck(TransparencyCheck check);

private:
    void MakeCover(wxWindow* parent, wxWindowID id);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    // Centred on the parent (the display without one) unless it already is, at its size and the parent's
    // place.
    void KeepCentred();

    bool m_BackgroundReady = false;
    Utils::BackgroundImage m_Background;
    // The size the shape was made for.
    wxSize m_ShapedSize;
    // The size and the parent's place at the last centring.
    bool m_Centred = false;
    wxSize m_CentredSize;
    wxRect m_CentredOn;
    // Lives beside the dialog under the same parent and is destroyed with the dialog (or with the parent,
    // should that go first).
    wxWeakRef<TransparentCover> m_Cover;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ModalDialog);
};

} // namespace VantelGUIFramework::Advanced
