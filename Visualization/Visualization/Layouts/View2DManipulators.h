#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Events/VisuObject.h"

#include <memory>

class View2DList;
class View2DObjectsManipulator;
class View2DPixelInfo;
class View2DSlicerManipulators;
class View2DTransformation;

// The input tools a 2D view's list gets, wired to the list, to the application and to each other: zoom,
// pan and brightness (every list), the slicer manipulators (not the image lists), the graphic objects'
// creation and editing (not the review list) and the pixel value under the pointer (every list). Each
// tool goes when the list announces its destruction, in that order; the set owns none of them. While a
// brightness drag runs, the list and its synchronised lists are in interaction state 1. GUI thread only.
class View2DManipulators : public VisuObject, public Visualization::NotCopyable {
public:
    // Pipeline and layout types as PipelineType and LayoutType rows; nothing is made without a list.
    View2DManipulators(View2DList* list, int pipelineType, int layoutType);
    // The tools stay: they go with the list.
    ~View2DManipulators() override;

    // The view's activation reaches the crop box of the slicer manipulators (shown while active).
    void OnViewActiveChanged(bool active);
    // The review list's localizer lines go to the scout range of the cut planes.
    void CopySharedRangeToLocalizer();

    // The tools while the list lives; none for a kind that gets none, or once the list is gone.
    View2DTransformation* GetTransformation() const;
    View2DSlicerManipulators* GetSlicerManipulators() const;
    View2DObjectsManipulator* GetObjectsManipulator() const;
    View2DPixelInfo* GetPixelInfo() const;

    class Pimpl;

private:
    std::unique_ptr<Pimpl> m_Pimpl;
};
