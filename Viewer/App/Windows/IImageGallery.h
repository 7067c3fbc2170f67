#pragma once

class VeloGraphicalObject;
class wxWindow;

namespace Velo {

// The main frame's one snapshot gallery as the viewer's tool library makes it: a panel under the
// frame's tabs that mirrors the snapshot manager's pictures and hears the notifications of the page in
// front. GUI thread.
class IImageGallery {
public:
    // The panel, a child of the frame (the window tree owns it).
    virtual wxWindow* GetWindow() = 0;
    // Hears the notifications of that page's view state only (none: of no page).
    virtual void AttachToPage(VeloGraphicalObject* object) = 0;
    // A double click on a picture reviews it (true) or does nothing.
    virtual void EnableReview(bool enable) = 0;

protected:
    ~IImageGallery() = default;
};

// Makes the gallery for a main frame; the viewer's main installs one (Velo::Services::ImageGallery).
// None installed: the frame keeps a plain strip of its own. GUI thread.
class IImageGalleryMaker {
public:
    virtual IImageGallery* CreateImageGallery(wxWindow* frame) = 0;

protected:
    ~IImageGalleryMaker() = default;
};

} // namespace Velo
