#pragma once

#include "Visualization/GraphicObjects/GraphicObjectCollectionOf.h"
#include "Visualization/GraphicObjects/Measure2D.h"

namespace Visualization::GraphicObjects {

// The 2D measures of a document and their visibility; its XML element is "Measures" (version 1.1) with a
// "Global" child holding the visibility, then one element per measure. GUI thread only.
class Measure2DCollection : public GraphicObjectCollectionOf<Measure2D, GraphicObjectKind::Measure2D> {
public:
    // Visible, with a new empty list.
    Measure2DCollection();
    // The document's measures: the list shared, the visibility copied.
    explicit Measure2DCollection(const GraphicObjectCollection& documentCollection);
    Measure2DCollection(const Measure2DCollection& other);
    Measure2DCollection& operator=(const Measure2DCollection& other);
    ~Measure2DCollection() override;

    // Reads the first "Measures" element of the text: its measures replace the collection's (in the
    // shared list), the visibility read (visible when absent) becomes the collection's and the kind's.
    // A measure that cannot be read is left out. Any other failure throws Visualization::VisuException
    // and leaves the collection as it was.
    void Read(const std::string& text) override;
    std::string Write() const override;

    // A new collection (a list of its own) of the measures of that pipeline type, in order; of every
    // measure for 0.
    Measure2DCollection SelectByPipeline(int pipelineType) const;
};

} // namespace Visualization::GraphicObjects
