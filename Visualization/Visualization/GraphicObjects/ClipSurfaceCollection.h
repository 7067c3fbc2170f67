#pragma once

#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/GraphicObjectCollectionOf.h"

namespace Visualization::GraphicObjects {

// The clip surfaces of a document and their visibility; its XML element is "ClipSurfaces" (version 1)
// with a "Global" child holding the visibility, then one "ClipSurface" element per surface. Copies share
// the list and copy the visibility. GUI thread only.
class ClipSurfaceCollection : public GraphicObjectCollectionOf<ClipSurface, GraphicObjectKind::ClipSurface> {
public:
    // Visible, with a new empty list.
    ClipSurfaceCollection();
    // The document's clip surfaces: the list shared, the visibility copied.
    explicit ClipSurfaceCollection(const GraphicObjectCollection& documentCollection);
    ClipSurfaceCollection(const ClipSurfaceCollection& other);
    ClipSurfaceCollection& operator=(const ClipSurfaceCollection& other);
    ~ClipSurfaceCollection() override;

    using GraphicObjectCollection::Remove;
    // Nothing when the surface is not in the collection.
    void Remove(const ClipSurface& surface);

    // Reads the first "ClipSurfaces" element of the text: its surfaces replace the collection's (in the
    // shared list), the visibility read (visible when absent) becomes the collection's and, at once, the
    // kind's. A surface that cannot be read (a damaged planes block among others) is left out. Any other
    // failure throws Visualization::VisuException and leaves the collection as it was.
    void Read(const std::string& text) override;
    std::string Write() const override;
};

} // namespace Visualization::GraphicObjects
