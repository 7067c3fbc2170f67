/*
 * Turns the owner's calls on the gallery panel into calls on the controller, and the user's tool
 * bar actions into deletions and overlay switching. File names go down as UTF-8 strings and come
 * back as wide names in the gallery events. A derived class supplies the rows and must call
 * BuildToolBar once from its constructor. Row deletions started here run through the controller,
 * and SendGalleryEvent carries the owner's veto back to the code that asked.
 */
#include "App/Gallery/GalleryBase.h"

#include "App/Gallery/Controller.h"
#include "App/Gallery/Thumbnail.h"
#include "App/Gallery/wxGalleryEvent.h"

#include "Controls/Button.h"
#include "Controls/ToggleButton.h"
#include "Windows/Panel.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

namespace Gallery::GUI {

wxDEFINE_EVENT(wxEVT_GALLERY_DELETE_ITEM, wxGalleryEvent);
wxDEFINE_EVENT(wxEVT_GALLERY_DELETE_ALL_ITEMS, wxGalleryEvent);
wxDEFINE_EVENT(wxEVT_GALLERY_ITEM_ADDED, wxGalleryEvent);
wxDEFINE_EVENT(wxEVT_GALLERY_ITEM_ACTIVATED, wxGalleryEvent);
wxDEFINE_EVENT(wxEVT_GALLERY_ITEM_SELECTED, wxGalleryEvent);
wxDEFINE_EVENT(wxEVT_GALLERY_BEGIN_DRAG, wxGalleryEvent);
wxDEFINE_EVENT(wxEVT_GALLERY_END_DRAG, wxGalleryEvent);
wxIMPLEMENT_DYNAMIC_CLASS(wxGalleryEvent, wxNotifyEvent);

namespace {

// The full path in UTF-8. The loader's queue compares paths byte for byte, so adding, updating,
// linking and removing go through this one conversion to name the same file alike.
std::string Narrow(const wxFileName& file) {
    return std::string(file.GetFullPath().utf8_str());
}

} // namespace

// The controller receives this view while its derived part is not yet built: AddItem and the other
// row methods are still pure virtual here, so nothing run from this constructor may call them.
GalleryBase::GalleryBase(const wxSize& thumbnailSize, wxWindow* parent, wxWindowID id, const wxPoint& position,
                         const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, position, size, style, name), m_Controller(std::make_unique<Controller>(this)) {
    m_Controller->SetThumbnailSize(thumbnailSize.GetWidth(), thumbnailSize.GetHeight());
}

// The derived part is already gone here, while the child windows live on until the base class
// destroys them.
GalleryBase::~GalleryBase() {
    // The controller stops taking the loader's reports before the rows go.
    m_Controller.reset();
}

// The controller takes parallel lists, so the one path and its one kind share index 0.
void GalleryBase::AddFile(const wxFileName& file) {
    m_Controller->AddFiles({Narrow(file)}, {Core::GetFileKind(file.GetFullPath())});
}

// An overlay travels as a single string that holds either a side file's path or the overlay text;
// this overload sends the path through the text overload.
void GalleryBase::AddFile(const wxFileName& file, const wxFileName& overlayFile) {
    AddFile(file, Narrow(overlayFile));
}

void GalleryBase::AddFile(const wxFileName& file, const std::string& overlayText) {
    m_Controller->AddFilesWithOverlays({Narrow(file)}, {overlayText}, {Core::GetFileKind(file.GetFullPath())});
}

void GalleryBase::UpdateFile(const wxFileName& file, const wxFileName& overlayFile) {
    m_Controller->UpdateFile(Narrow(file), Narrow(overlayFile));
}

void GalleryBase::UpdateFile(const wxFileName& file, const std::string& overlayText) {
    m_Controller->UpdateFile(Narrow(file), overlayText);
}

void GalleryBase::RemoveFile(const wxFileName& file) {
    m_Controller->RemoveFile(Narrow(file));
}

// Sends no delete event from here and so leaves the owner no veto, unlike DeleteSelection.
void GalleryBase::RemoveAll() {
    m_Controller->Clear();
    DeleteAllItems();
}

void GalleryBase::LinkFiles(const wxFileName& first, const wxFileName& second) {
    m_Controller->AddLink(Narrow(first), Narrow(second));
}

void GalleryBase::SetOrientationFlags(bool frontToBack, bool headToFeet, bool leftToRight, bool buccalToLingual) {
    m_Controller->SetOrientationFlags(frontToBack, headToFeet, leftToRight, buccalToLingual);
}

void GalleryBase::GetOrientationFlags(bool& frontToBack, bool& headToFeet, bool& leftToRight,
                                      bool& buccalToLingual) const {
    m_Controller->GetOrientationFlags(frontToBack, headToFeet, leftToRight, buccalToLingual);
}

void GalleryBase::SetDefaultBitmap(const wxBitmap& bitmap) {
    m_Controller->SetDefaultBitmap(bitmap);
}

// May be called before the tool bar exists: the flag is kept, and BuildToolBar applies it to the
// new button.
void GalleryBase::EnableDeletion(bool enable) {
    if (enable == m_Deletion)
        return;
    m_Deletion = enable;
    if (m_Erase != nullptr) {
        m_Erase->Show(enable);
        Layout();
    }
}

int GalleryBase::ShowMessage(const wxString& message, const wxString& caption, long style) {
    wxMessageDialog dialog(this, message, caption, style);
    return dialog.ShowModal();
}

bool GalleryBase::DeleteAllItems() {
    return ClearList();
}

// The event goes out before the rows go, with index -1 for "no single row". Its answer is not
// used, so the owner is told but cannot stop the clearing.
bool GalleryBase::Clear() {
    SendGalleryEvent(wxEVT_GALLERY_DELETE_ALL_ITEMS, -1);
    return ClearList();
}

// Creates the bar as a child named "Panel" but puts it in no sizer; the derived class finds it by
// that name and places it.
void GalleryBase::BuildToolBar() {
    auto* bar = new VantelGUIFramework::Basics::Panel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                      wxTAB_TRAVERSAL | 4 | 8, "Panel");
    bar->SetBackgroundBitmap(wxArtProvider::GetBitmap("wxART_STATUSBAR", "wxART_OTHER_C"));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->AddStretchSpacer(1);
    m_Erase = new VantelGUIFramework::Basics::Button(bar, wxID_ANY, "Erase", wxDefaultPosition, wxDefaultSize, 0,
                                                     wxDefaultValidator, "Button");
    m_Erase->SetToolTip(_("Erase selection"));
    m_Erase->SetNormalBitmap(wxArtProvider::GetBitmap("wxART_REMOVEN", "wxART_OTHER_C"));
    // Command events climb from the button through the bar to this panel, so the handler is bound
    // here and told apart by the button's id.
    Bind(wxEVT_BUTTON, &GalleryBase::OnErase, this, m_Erase->GetId());
    sizer->Add(m_Erase, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    m_Overlays = new VantelGUIFramework::Basics::ToggleButton(bar, wxID_ANY, "Overlays", wxDefaultPosition,
                                                              wxDefaultSize, 0, wxDefaultValidator, "check");
    m_Overlays->SetToolTip(_("Show/Hide overlays"));
    m_Overlays->SetNormalBitmap(wxArtProvider::GetBitmap("wxART_VISIBILITYHIDE", "wxART_OTHER_C"));
    m_Overlays->SetSelectedBitmap(wxArtProvider::GetBitmap("wxART_VISIBILITYSHOW", "wxART_OTHER_C"));
    m_Overlays->SetValue(true);
    Bind(wxEVT_TOGGLEBUTTON, &GalleryBase::OnOverlaysToggled, this, m_Overlays->GetId());
    sizer->Add(m_Overlays, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    bar->SetSizer(sizer);
    // Takes over a choice made through EnableDeletion before the button existed.
    m_Erase->Show(m_Deletion);
}

void GalleryBase::OnErase(wxCommandEvent&) {
    DeleteSelection();
}

void GalleryBase::OnOverlaysToggled(wxCommandEvent& event) {
    m_Controller->SetShowOverlays(event.GetInt() != 0);
}

void GalleryBase::DeleteSelection() {
    if (!m_Deletion)
        return;
    const int selected = GetSelectedCount();
    const int total = GetItemCount();
    if (selected <= 0) {
        ShowMessage(_("Nothing to delete."), _("Deleting files"), wxOK | wxICON_EXCLAMATION);
        return;
    }
    if (ShowMessage(_("Are you Sure?"), _("Deleting files"), wxYES_NO | wxICON_EXCLAMATION) != wxID_YES)
        return;
    // With every row selected the controller clears the gallery in one call instead of row by row.
    if (selected == total) {
        m_Controller->RemoveAll();
        return;
    }
    // From the last row down, because a deletion moves the later rows up. With rows 1 and 3 of 5
    // selected, 3 goes first and 1 keeps its index; going upwards, removing 1 would turn 3 into 2.
    for (int i = total - 1; i >= 0; --i)
        if (IsSelected(i))
            m_Controller->RemoveItem(i);
}

// ProcessEvent runs the owner's handlers before it returns, which is what lets the veto be read
// from the event afterwards. The event is allowed unless a handler vetoes it.
bool GalleryBase::SendGalleryEvent(wxEventType type, int index) {
    if (GetEventHandler() == nullptr)
        return true;
    wxGalleryEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetIndex(index);
    event.SetSelectedCount(GetSelectedCount());
    // Index -1 has no file behind it, so the name stays empty. For a row, the controller is asked
    // by index, so a delete event must be sent while the row still exists.
    if (index != -1)
        event.SetFileName(wxFileName(wxString(m_Controller->GetFileName(index).c_str(), wxConvUTF8)));
    GetEventHandler()->ProcessEvent(event);
    return event.IsAllowed();
}

} // namespace Gallery::GUI
