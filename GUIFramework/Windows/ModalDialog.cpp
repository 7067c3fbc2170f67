/*
 * Builds a borderless dialog whose outline and background come from one nine-slice image, with an
 * optional dimming window beside it. Create makes the cover, then the dialog, applies the skin and
 * only then connects the erase and size handlers. From there a new size rebuilds the shape and
 * centres the dialog again, and children fetch the piece of background that lies under them. The
 * cover is a window of its own, so it is shown, hidden and destroyed by explicit calls next to
 * those of the dialog.
 */
#include "Windows/ModalDialog.h"

#include "Windows/TransparentCover.h"

#include <vector>

#include <wx/artprov.h>
#include <wx/display.h>

namespace VantelGUIFramework::Advanced {

wxIMPLEMENT_DYNAMIC_CLASS(ModalDialog, wxDialog);

namespace {

// One check shared by all dialogs, made at first use; while it is empty, the window itself is
// asked.
ModalDialog::TransparencyCheck& Check() {
    static ModalDialog::TransparencyCheck check;
    return check;
}

bool CanBeTransparent(wxWindow* window) {
    return Check() ? Check()(window) : window->CanSetTransparent();
}

wxBitmap Art(const char* id) {
    return wxArtProvider::GetBitmap(id, wxART_OTHER, wxDefaultSize);
}

} // namespace

ModalDialog::ModalDialog() = default;

ModalDialog::ModalDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                         const wxSize& size, long style, const wxString& name) {
    Create(parent, id, title, position, size, style, name);
}

ModalDialog::~ModalDialog() {
    // The handlers go while this is still a ModalDialog, before the base destructors run.
    Disconnect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(ModalDialog::OnEraseBackground));
    Disconnect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(ModalDialog::OnSize));
    // The weak reference is null when no cover was kept or when the parent has already destroyed
    // it.
    if (m_Cover)
        m_Cover->Destroy();
}

ModalDialog::TransparencyCheck ModalDialog::SetTransparencyCheck(TransparencyCheck check) {
    // The former check is returned so that the caller can put it back with a second call; an empty
    // one brings back the default.
    TransparencyCheck previous = std::move(Check());
    Check() = std::move(check);
    return previous;
}

bool ModalDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                         const wxSize& size, long style, const wxString& name) {
    m_BackgroundReady = false;
    // The style is read for this bit alone and goes no further: the base gets a fixed style below.
    if ((style & NoCover) == 0)
        MakeCover(parent, wxID_ANY);
    const bool created = wxDialog::Create(parent, id, title, position, size, wxBORDER_NONE | wxFRAME_SHAPED, name);
    if (!created)
        return false;

    // Row by row from the top left; the centre slice stays null, and black is passed along with
    // the slices.
    const std::vector<wxBitmap> slices = {
        Art("wxART_BLACKPANELTOPLEFT"),    Art("wxART_BLACKPANELTOPMIDDLE"),    Art("wxART_BLACKPANELTOPRIGHT"),
        Art("wxART_BLACKPANELMIDDLELEFT"), wxNullBitmap,                        Art("wxART_BLACKPANELMIDDLERIGHT"),
        Art("wxART_BLACKPANELBOTTOMLEFT"), Art("wxART_BLACKPANELBOTTOMMIDDLE"), Art("wxART_BLACKPANELBOTTOMRIGHT"),
    };
    // A fresh image has no size yet, so installing it always builds the bitmap and the shape.
    Utils::BackgroundImage background;
    background.SetImages(slices, *wxBLACK);
    SetBackgroundImage(background);

    SetBackgroundColour(*wxBLACK);
    KeepCentred();
    // Connected last, so sizes sent during the creation above do not reach OnSize before the skin
    // is in place.
    Connect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(ModalDialog::OnEraseBackground));
    Connect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(ModalDialog::OnSize));
    return created;
}

void ModalDialog::MakeCover(wxWindow* parent, wxWindowID id) {
    auto* cover = new TransparentCover;
    if (parent != nullptr)
        cover->Create(parent, id, wxEmptyString, parent->GetPosition(), parent->GetSize(), "ModalDialog");
    else {
        const wxRect area = wxGetClientDisplayRect();
        cover->Create(nullptr, id, wxEmptyString, area.GetPosition(), area.GetSize(), "ModalDialog");
    }
    // Without compositing the cover would hide the parent under opaque black.
    if (!CanBeTransparent(cover)) {
        // A window has to exist before its transparency can be asked about, so the cover is made
        // first and dropped here if refused. m_Cover then stays null, which the other methods take
        // as having no cover.
        cover->Destroy();
        return;
    }
    m_Cover = cover;
}

void ModalDialog::SetBackgroundImage(const Utils::BackgroundImage& image) {
    m_Background = image;
    m_BackgroundReady = true;
    // Noted so that a later size event with the same size does not build the shape again.
    m_ShapedSize = GetSize();
    m_Background.SetSize(m_ShapedSize);
    SetShape(m_Background.GetShape());
}

void ModalDialog::PaintBackground(wxDC& dc) {
    if (!m_BackgroundReady) {
        dc.Clear();
        return;
    }
    m_Background.SetSize(GetClientSize());
    if (m_Background.GetBitmap().IsOk())
        dc.DrawBitmap(m_Background.GetBitmap(), 0, 0, true);
}

void ModalDialog::DrawBackground(wxDC& dc, const wxRect& childRect) {
    if (!m_BackgroundReady) {
        dc.Clear();
        return;
    }
    // Drawing is in the child's coordinates, so the bitmap is shifted back by the child's place:
    // for a child at (30, 50) it starts at (-30, -50), and the child's own corner shows the
    // dialog's pixel (30, 50).
    const wxPoint corner = childRect.GetTopLeft();
    if (m_Background.GetBitmap().IsOk())
        dc.DrawBitmap(m_Background.GetBitmap(), -corner.x, -corner.y, true);
}

bool ModalDialog::Show(bool show) {
    if (show) {
        // A missing cover counts as success, so the result is then the dialog's alone.
        const bool coverShown = m_Cover ? m_Cover->Show(true) : true;
        const bool shown = wxDialog::Show(true);
        return coverShown && shown;
    }
    const bool hidden = wxDialog::Show(false);
    const bool coverHidden = m_Cover ? m_Cover->Show(false) : true;
    return hidden && coverHidden;
}

void ModalDialog::OnEraseBackground(wxEraseEvent& event) {
    if (!m_BackgroundReady || event.GetDC() == nullptr) {
        // Skipping leaves the erasing to the toolkit; otherwise the event ends here and the skin
        // is not wiped afterwards.
        event.Skip();
        return;
    }
    PrepareDC(*event.GetDC());
    PaintBackground(*event.GetDC());
}

void ModalDialog::OnSize(wxSizeEvent& event) {
    // The toolkit sends the size again as the window is shown and once more as it is mapped: each
    // shape and centring asks the window system, which the first paint then waits for.
    if (event.GetSize() != m_ShapedSize) {
        m_ShapedSize = event.GetSize();
        m_Background.SetSize(m_ShapedSize);
        SetShape(m_Background.GetShape());
    }
    // Again when the parent moved since (the size the toolkit sends as the dialog is shown).
    KeepCentred();
    // Passed on so that the toolkit's own size handling still lays out the sizer.
    event.Skip();
}

void ModalDialog::KeepCentred() {
    wxWindow* parent = GetParent();
    const wxRect parentRect = parent != nullptr ? parent->GetRect() : wxRect();
    // While neither the size nor the parent's rectangle changes, the dialog stays where it is,
    // even if it was moved since. Without a parent the rectangle is always empty, so only a new
    // size centres it again. The flag makes the first call go through whatever the stored values
    // are.
    if (m_Centred && GetSize() == m_CentredSize && parentRect == m_CentredOn)
        return;
    Centre(wxBOTH);
    m_Centred = true;
    m_CentredSize = GetSize();
    m_CentredOn = parentRect;
}

} // namespace VantelGUIFramework::Advanced
