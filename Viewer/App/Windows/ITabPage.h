#pragma once

class VeloGraphicalObject;
class wxWindow;

namespace Velo {

// A page of the main frame's notebook as the frame drives it: built once for its tab kind (0 four
// views, 1 curved slicing, 2 custom slicing, 3 implants, 4 review) right after it was added, given the
// tab's graphical object (again once the review tab shows an item), its view shown instead of the review
// tab's placeholder when asked, activated when shown and deactivated when left or closed. GUI thread.
class ITabPage {
public:
    virtual ~ITabPage() = default;
    virtual wxWindow* GetWindow() = 0;
    virtual void BuildContent(int tabKind) = 0;
    virtual void AttachGraphicalObject(VeloGraphicalObject* object) = 0;
    virtual void ShowViewOrPlaceholder(bool placeholder) = 0;
    virtual void ActivateView() = 0;
    virtual void DeactivateView() = 0;
    virtual void StoreViewReview() = 0;
    // Whether the frame's gallery is shown, for the page's gallery toggle.
    virtual void SetGalleryToggle(bool shown) = 0;
    // A user's input is about to reach the window (one of the frame's): the shown view tells its object
    // the layout it laid out until then, unless the input only shows or hides the gallery, which
    // changes the views' size and nothing of the user's. Whether the input counts as the user's.
    virtual bool KnowLayoutBeforeInput(const wxWindow* target) = 0;
};

// Makes the pages with their side bars, which live in the viewer's tool library; the viewer's main
// installs it (Velo::Services::TabPages). None installed: the frame makes pages of the view alone
// (BasicTab). GUI thread.
class ITabPages {
public:
    // A page in the notebook, owned by the window tree.
    virtual ITabPage* CreateTab(wxWindow* notebook) = 0;

protected:
    ~ITabPages() = default;
};

} // namespace Velo
