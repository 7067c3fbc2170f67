/*
 * Keeps the thumbnail list and the snapshot manager in step in both directions, and opens pictures
 * in the review tab. Changes told by the manager arrive in the notification methods and are
 * carried into the list; the user's actions arrive as list events and become calls to the manager
 * or the application manager. m_Mirroring separates the two directions, so that a row removed on
 * the manager's word does not come back to it as a deletion. The constructor registers the gallery
 * with the manager and the destructor has to withdraw it.
 */
#include "Tools/Gallery/ImageGallery.h"

#include "App/Export/SnapshotManager.h"
#include "App/Gallery/ListPanelGallery.h"
#include "App/Gallery/wxGalleryEvent.h"
#include "App/Manager/AppManager.h"
#include "Core/Images/DCMReaderGeneric.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamReview.h"
#include "Core/Parameters/VeloParamViewOrientation.h"

#include <wx/artprov.h>
#include <wx/file.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace Velo {
namespace {

using Gallery::GUI::ListPanelGallery;
using Gallery::GUI::wxGalleryEvent;

constexpr int ReviewId = 72;
constexpr int Mode3DId = 0;
constexpr int ReviewLayout = 4106;
// The review layout's views: the 2D view base plus the stack's, the first and the second localizer's.
constexpr int StackView = 2097152 + 4096;
constexpr int FirstLocalizerView = 2097152 + 8192;
constexpr int SecondLocalizerView = 2097152 + 16384;

// The path as UTF-8, the form in which the review entries and the DICOM reader get it here.
std::string Narrow(const wxFileName& file) {
    return std::string(file.GetFullPath().utf8_str());
}

} // namespace

ImageGallery::ImageGallery(wxWindow* frame)
    : wxPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(0, 0), wxBORDER_NONE | wxTAB_TRAVERSAL, "panel") {
    m_List = new ListPanelGallery(wxSize(128, 128), this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                  "Gallery");
    m_List->SetBackgroundColour(wxColour(0, 0, 0));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_List, 1, wxEXPAND | wxALL, 0);
    SetSizer(sizer);

    VeloCore::SnapshotManager::GetInstance().SetNotificationHandler(this);
    Connect(true);
    // The stored switches give the list its starting state; later changes come through
    // OnViewOrientation.
    VeloParamViewOrientation orientation;
    orientation.Load(wxString());
    m_List->SetOrientationFlags(orientation.m_FrontToBack, orientation.m_HeadToFeet, orientation.m_LeftToRight,
                                orientation.m_BuccalToLingual);
    m_List->SetDefaultBitmap(wxArtProvider::GetBitmap("wxART_MINICAMERAN", "wxART_OTHER_C"));
}

ImageGallery::~ImageGallery() {
    // The list is a child window, deleted only by the base destructor, so its handlers can still
    // be taken off here.
    if (m_List != nullptr)
        Connect(false);
    // The manager holds its listener without owning it: it tells nobody once the gallery is gone.
    VeloCore::SnapshotManager::GetInstance().SetNotificationHandler(nullptr);
}

// Unbind finds a handler only by the same event, method, object and identifier, so a handler added
// to one branch needs its twin in the other.
void ImageGallery::Connect(bool connect) {
    const int id = m_List->GetId();
    if (connect) {
        m_List->Bind(Gallery::GUI::wxEVT_GALLERY_DELETE_ITEM, &ImageGallery::OnItemRemoving, this, id);
        m_List->Bind(Gallery::GUI::wxEVT_GALLERY_DELETE_ALL_ITEMS, &ImageGallery::OnAllItemsRemoving, this, id);
        m_List->Bind(Gallery::GUI::wxEVT_GALLERY_ITEM_ACTIVATED, &ImageGallery::OnItemActivated, this, id);
        m_List->Bind(Gallery::GUI::wxEVT_GALLERY_ITEM_SELECTED, &ImageGallery::OnItemSelected, this, id);
        m_List->Bind(Gallery::GUI::wxEVT_GALLERY_BEGIN_DRAG, &ImageGallery::OnDragStarting, this, id);
    } else {
        m_List->Unbind(Gallery::GUI::wxEVT_GALLERY_DELETE_ITEM, &ImageGallery::OnItemRemoving, this, id);
        m_List->Unbind(Gallery::GUI::wxEVT_GALLERY_DELETE_ALL_ITEMS, &ImageGallery::OnAllItemsRemoving, this, id);
        m_List->Unbind(Gallery::GUI::wxEVT_GALLERY_ITEM_ACTIVATED, &ImageGallery::OnItemActivated, this, id);
        m_List->Unbind(Gallery::GUI::wxEVT_GALLERY_ITEM_SELECTED, &ImageGallery::OnItemSelected, this, id);
        m_List->Unbind(Gallery::GUI::wxEVT_GALLERY_BEGIN_DRAG, &ImageGallery::OnDragStarting, this, id);
    }
}

void ImageGallery::EnableReview(bool enable) {
    const int id = m_List->GetId();
    // Taking the handler off first keeps it bound at most once. After two calls with true a second
    // binding would otherwise survive one call with false, and a double click would still open the
    // review. Unbinding when nothing is bound does no harm.
    m_List->Unbind(Gallery::GUI::wxEVT_GALLERY_ITEM_ACTIVATED, &ImageGallery::OnItemActivated, this, id);
    if (enable)
        m_List->Bind(Gallery::GUI::wxEVT_GALLERY_ITEM_ACTIVATED, &ImageGallery::OnItemActivated, this, id);
}

// A null parameter leaves the list's present switches as they are.
void ImageGallery::OnViewOrientation(const VeloParamViewOrientation* parameter, bool) {
    if (parameter != nullptr)
        m_List->SetOrientationFlags(parameter->m_FrontToBack, parameter->m_HeadToFeet, parameter->m_LeftToRight,
                                    parameter->m_BuccalToLingual);
}

void ImageGallery::OnSnapshotAdded(const wxFileName& file, const Portability::XmlStream& overlay) {
    m_List->AddFile(file, overlay.GetText());
}

void ImageGallery::OnFilesLinked(const wxFileName& image, const wxFileName& localizer) {
    m_List->LinkFiles(image, localizer);
}

void ImageGallery::OnSnapshotRemoved(const wxFileName& file) {
    // The manager has removed the picture already: the row goes whether or not its file is still there.
    const bool mirroring = m_Mirroring;
    // While the flag is set OnItemRemoving returns at once, so a removal event raised by
    // RemoveFile does not ask the manager to delete again. The earlier value is put back, not
    // false, so a call made inside another mirrored change does not end the outer one's
    // protection.
    m_Mirroring = true;
    m_List->RemoveFile(file);
    m_Mirroring = mirroring;
}

void ImageGallery::OnSnapshotsCleared() {
    // The rows go without the delete-all event: that one is the user's, and deletes every stored picture.
    const bool mirroring = m_Mirroring;
    m_Mirroring = true;
    m_List->RemoveAll();
    m_Mirroring = mirroring;
}

void ImageGallery::OnOverlayChanged(const wxFileName& file, const Portability::XmlStream& overlay) {
    m_List->UpdateFile(file, overlay.GetText());
}

// Collects the files that exist, opens the review tab, then sends the entries and last the layout
// request. With the image and only one localizer on disk the review gets one entry, the stack;
// with all three it gets three.
void ImageGallery::OnReview(const wxFileName& image, const Portability::XmlStream& imageOverlay,
                            const wxFileName& localizer1, const Portability::XmlStream& overlay1,
                            const wxFileName& localizer2, const Portability::XmlStream& overlay2) {
    VeloParamReview review;
    if (image.FileExists())
        review.AddEntry(Narrow(image), imageOverlay.GetText(), StackView);
    if (localizer1.FileExists() && localizer2.FileExists()) {
        review.AddEntry(Narrow(localizer1), overlay1.GetText(), FirstLocalizerView);
        review.AddEntry(Narrow(localizer2), overlay2.GetText(), SecondLocalizerView);
    }
    AppManager::GetInstance().OpenInReview(image.GetFullPath());
    VeloMediator::GetInstance().Request(this, ReviewId, review);

    // An empty overlay makes the picture plain without reading the file. Otherwise the file
    // decides: colour gives true, while grey or a failed read gives false.
    bool plain = imageOverlay.IsEmpty();
    if (!plain) {
        VeloCore::DCMReaderGeneric reader;
        // A colour picture is reviewed without its overlays too.
        plain = reader.Read(Narrow(image)) && reader.IsColor();
    }
    VeloMediator::GetInstance().Request(this, Mode3DId, VeloParamMode3D(ReviewLayout, 0, false, plain));
}

// Handles a removal the user started: the manager deletes the file, and the row follows only if
// that worked.
void ImageGallery::OnItemRemoving(wxGalleryEvent& event) {
    if (m_Mirroring)
        return;
    const wxFileName file = event.GetFileName();
    // The last argument tells whether the row is one of several selected: true with 3 selected,
    // false with 1.
    VeloCore::SnapshotManager::GetInstance().Delete(file, false, event.GetSelectedCount() > 1);
    // A picture the manager did not delete keeps its row; one the review showed leaves the review.
    if (wxFile::Access(file.GetFullPath(), wxFile::read))
        event.Veto();
    AppManager::GetInstance().CloseErasedReview();
}

void ImageGallery::OnAllItemsRemoving(wxGalleryEvent&) {
    // A clearing that the manager itself reported must not turn into a DeleteAll of the stored
    // pictures.
    if (m_Mirroring)
        return;
    VeloCore::SnapshotManager::GetInstance().DeleteAll();
    AppManager::GetInstance().CloseErasedReview();
}

// Only the file name goes to the manager; overlays and localizers come in with OnReview.
void ImageGallery::OnItemActivated(wxGalleryEvent& event) {
    VeloCore::SnapshotManager::GetInstance().Review(event.GetFileName());
}

void ImageGallery::OnDragStarting(wxGalleryEvent& event) {
    // The review is saved before the event goes on, so the drag starts with the stored files up to
    // date.
    AppManager::GetInstance().SaveReview();
    event.Skip();
}

void ImageGallery::OnItemSelected(wxGalleryEvent& event) {
    // The option is loaded at each selection, so a change to it counts from the next click on.
    VeloParamAdvance advanced;
    advanced.Load(wxString());
    if (advanced.m_DistortedSnapshotDetection && wxGetKeyState(WXK_ALT))
        TestDistortion(event.GetFileName());
}

void ImageGallery::TestDistortion(const wxFileName& file) {
    wxBusyCursor busy;
    VeloCore::DCMReaderGeneric reader;
    if (!reader.Read(Narrow(file)) || reader.IsColor())
        return;
    bool distorted = false;
    // One skewed frame is enough to call the whole stack distorted, so the search stops at the
    // first.
    for (const VeloCore::ImageOrientation& orientation : reader.GetOrientations()) {
        double deviation = 0.0;
        if (VeloCore::IsOrientationSkewed(orientation.Row(), orientation.Column(), deviation)) {
            distorted = true;
            break;
        }
    }
    if (!distorted) {
        wxMessageBox(_("No image distortion detected."), _("Gallery"), wxOK | wxCENTRE, nullptr);
        return;
    }
    const wxString text = wxString::Format("%s\n%s", _("Image distortion detected."),
                                           _("Do you want to delete this image stack ?"));
    // m_Mirroring is not set here, unlike in OnSnapshotRemoved: a removal event raised by this
    // call counts as the user's deletion and goes on to the snapshot manager.
    if (wxMessageBox(text, _("Gallery"), wxYES_NO | wxICON_EXCLAMATION | wxCENTRE, nullptr) == wxYES)
        m_List->RemoveFile(file);
}

IImageGallery* ImageGalleryMaker::CreateImageGallery(wxWindow* frame) {
    // The frame owns the gallery as its child window and deletes it; the caller must not.
    return new ImageGallery(frame);
}

} // namespace Velo
