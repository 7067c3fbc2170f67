#pragma once

#include "VisuCore/Events/Updatable.h"

#include <memory>

class View2DList;

// The input through which the user creates, grabs, drags and finishes the graphic objects of one 2D
// view list: measures, root canals and notes, and the contours of 2D clip surfaces. It follows the
// graphic-objects document in force for the list (the review layout's set for an image list, the
// loaded volume's otherwise) and its mode: nothing happens unless the document edits or creates. It
// owns the representation that draws the document's objects in the list's items; the geometry of each
// kind (its points, its completion, the move of a part) belongs to the objects and their 2D
// manipulators. Its handler joins the list's dispatcher at priority 15, between the slicer manipulators
// and the zoom and pan tool; only the left button is handled, so a right-button drag over an object
// still pans. GUI thread only.
class View2DObjectsManipulator : public VisuUtils::Updatable {
public:
    // The list's pipeline type (the view index stamped on new objects) and layout type (passed to new
    // notes), as PipelineType and LayoutType rows. Nothing is set up for a null list.
    View2DObjectsManipulator(View2DList* list, int pipelineType, int layoutType);
    // Takes the handler out of the dispatcher and the representation's props out of the items.
    ~View2DObjectsManipulator() override;
    View2DObjectsManipulator(const View2DObjectsManipulator&) = delete;
    View2DObjectsManipulator& operator=(const View2DObjectsManipulator&) = delete;

    // The list's interaction state changed: the representation draws the objects' surfaces cut as one
    // slice while the cut planes move (state 2), and as the list's own manipulators need (state 1).
    void OnInteractionStateChanged();

protected:
    // Nothing of its own: the representation, a dependency, builds the objects' props.
    void DoUpdate() override;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
