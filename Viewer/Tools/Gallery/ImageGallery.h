#pragma once

#include "App/Export/ISnapshotManagerNotificationHandler.h"
#include "App/Windows/IImageGallery.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"

#include <wx/panel.h>

namespace Gallery::GUI {
class ListPanelGallery;
class wxGalleryEvent;
} // namespace Gallery::GUI

namespace Velo {

// The main frame's snapshot gallery (window name "panel"): the thumbnail list ("Gallery", 128 x 128
// pixels) filling it, the snapshot manager's one listener from construction on. Every change of the
// manager's pictures is mirrored into the list, and a change the manager told is never handed back to
// it as the user's deletion. The user's deletions, a double click (review) and a drag out (the review
// tab stores what it reviews first) become the manager's and the application manager's calls; with
// the advanced option "Enable detection of distorted snapshot" on, selecting a picture with Alt held
// checks its frames for distortion. It hears the view orientation of the page the main frame attaches
// it to. GUI thread.
class ImageGallery : public wxPanel,
                     public VeloNotificationHandlerDefault,
                     public VeloCore::ISnapshotManagerNotificationHandler,
                     public IImageGallery {
public:
    explicit ImageGallery(wxWindow* frame);
    ~ImageGallery() override;

    // IImageGallery
    wxWindow* GetWindow() override { return this; }
    void AttachToPage(VeloGraphicalObject* object) override { AttachTo(object); }
    // Connects the review by double click again, or leaves it off.
    void EnableReview(bool enable) override;

    // 67: the list redraws only when one of the four switches changed.
    void OnViewOrientation(const VeloParamViewOrientation* parameter, bool own) override;

    // VeloCore::ISnapshotManagerNotificationHandler
    void OnSnapshotAdded(const wxFileName& file, const Portability::XmlStream& overlay) override;
    void OnFilesLinked(const wxFileName& image, const wxFileName& localizer) override;
    void OnSnapshotRemoved(const wxFileName& file) override;
    void OnSnapshotsCleared() override;
    // The review page shows the picture: the stack (view type 2101248) when its file exists, both
    // localizers (2105344, 2113536) only when both files exist; then notification 72 and the review
    // layout (4106), whose second flag marks a picture without overlays or in colour.
    void OnReview(const wxFileName& image, const Portability::XmlStream& imageOverlay, const wxFileName& localizer1,
                  const Portability::XmlStream& overlay1, const wxFileName& localizer2,
                  const Portability::XmlStream& overlay2) override;
    void OnOverlayChanged(const wxFileName& file, const Portability::XmlStream& overlay) override;

    // Whether a frame of the DICOM grey image stack has its row and column directions more than a
    // degree off the right angle: told in a message box ("Gallery"), and on Yes the picture leaves the
    // list. Nothing for a file that does not read as a CT or X-ray 3D image, or for a colour one.
    void TestDistortion(const wxFileName& file);

    Gallery::GUI::ListPanelGallery* GetList() const { return m_List; }

private:
    void OnItemRemoving(Gallery::GUI::wxGalleryEvent& event);
    void OnAllItemsRemoving(Gallery::GUI::wxGalleryEvent& event);
    void OnItemActivated(Gallery::GUI::wxGalleryEvent& event);
    void OnItemSelected(Gallery::GUI::wxGalleryEvent& event);
    void OnDragStarting(Gallery::GUI::wxGalleryEvent& event);
    void Connect(bool connect);

    Gallery::GUI::ListPanelGallery* m_List = nullptr;
    // Set while a change the snapshot manager told is carried into the list.
    bool m_Mirroring = false;
};

// Makes the main frame's image gallery; the viewer's main installs one (Services::ImageGallery).
class ImageGalleryMaker : public IImageGalleryMaker {
public:
    IImageGallery* CreateImageGallery(wxWindow* frame) override;
};

} // namespace Velo
