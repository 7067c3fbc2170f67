#pragma once

#include "VisuCore/Events/Updatable.h"
#include "VisuCore/Events/VisuSignal.h"

#include <memory>

class Annotations2D;
class ColorTriangle2D;
class ImageMask;
class Mask2D;
class Orientations2D;
class OriginMarker;
class SlabPreparation2D;
class Slice2D;
class View2DList;

// The layers every image of a 2D view list is drawn with: the slice (layer 0), the clip contour's image
// mask of the centre slice (layer 1), the black frame around the image, the colour triangle and the
// origin marker (layer 2, the last two on layer 0 while the item has no image), the texts, the
// orientation letters and, over the middle image of a curved cut, the panoramic worker's preparation of
// its slab (layer 3). It builds them for every item the list has or shows later, keeps them
// in step with the item, the list and the library's display element masks (normal or capture set by
// the list's display mode), and deletes an item's layers when the item goes. Its owner deletes it when
// the list announces its destruction. GUI thread only.
class View2DRepresentations : public VisuUtils::Updatable {
public:
    // The view's pipeline type (PipelineType row) chooses the clip contour the image mask shows.
    View2DRepresentations(View2DList* list, int pipelineType);
    ~View2DRepresentations() override;

    // The letter of an image side code: "R", "L", "A", "P", "F", "H", "R", "L", "B", "L" for 0 to 9,
    // none (null) for any other code. The texts live as long as the process.
    static const char* SideLetter(int code);

    // The layers of the item with that index; null when it has none (not shown, or not made for it).
    Slice2D* GetSlice(int index) const;
    Mask2D* GetMask(int index) const;
    ImageMask* GetImageMask(int index) const;
    ColorTriangle2D* GetColorTriangle(int index) const;
    OriginMarker* GetOriginMarker(int index) const;
    Annotations2D* GetAnnotations(int index) const;
    Orientations2D* GetOrientations(int index) const;
    // Only the middle item of a curved cut has one.
    SlabPreparation2D* GetSlabPreparation(int index) const;
    // How many items have layers.
    int GetLayeredItemCount() const;

    VisuSignal<> RepresentationsChanged;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
