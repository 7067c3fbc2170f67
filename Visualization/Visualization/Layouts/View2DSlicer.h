#pragma once

#include "VisuCore/Events/Updatable.h"
#include "VisuCore/Events/VisuSignal.h"

#include <memory>

class View2DList;

// The stage of a 2D view that fills the images of its list: from the list's kind it chooses the cut-plane
// manager and plane the view shows, hands both to the list, and gives every item its slice, a cut-plane
// slicer of its own (or the panoramic view's shared curved-cut slices manager), kept in step with the
// list's format, slab mode, slice step and view direction. Each item is placed at its slice position
// along the plane's normal. While the user interacts the slicers sample more coarsely (more so the more
// items the list shows), and the preferences' quality returns when the interaction ends. GUI thread
// only.
class View2DSlicer : public VisuUtils::Updatable {
public:
    explicit View2DSlicer(View2DList* list);
    ~View2DSlicer() override;

    // The pixel size and sample distance last handed to the item slicers.
    double GetPixelSize() const;
    double GetSampleDistance() const;

    // 0 to 1 while a thick slice is cast.
    VisuSignal<double> Progress;

protected:
    void DoUpdate() override;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
