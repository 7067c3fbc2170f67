/*
 * Darkens what lies beneath it with a dialog that has no style bits, is painted black and is made
 * half transparent once its window exists.
 */
#include "Windows/TransparentCover.h"

namespace VantelGUIFramework::Advanced {

wxIMPLEMENT_DYNAMIC_CLASS(TransparentCover, wxDialog);

TransparentCover::TransparentCover() = default;

TransparentCover::TransparentCover(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                                   const wxSize& size, const wxString& name) {
    Create(parent, id, title, position, size, name);
}

TransparentCover::~TransparentCover() = default;

bool TransparentCover::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                              const wxSize& size, const wxString& name) {
    // A toolkit dialog starts hidden.
    const bool created = wxDialog::Create(parent, id, title, position, size, 0, name);
    SetBackgroundColour(*wxBLACK);
    // The scale runs from 0, invisible, to 255, opaque, so 128 lets about half of the picture
    // below through.
    SetTransparent(128);
    return created;
}

} // namespace VantelGUIFramework::Advanced
