#pragma once

#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollectionOf.h"
#include "Visualization/GraphicObjects/SharedPimpl.h"

namespace Visualization::GraphicObjects {

class CutToolObjectPimpl;

// The segment slicing tool as a graphic object: its variant (0 TMJ, 1 ear) and display state. The
// segments themselves live in the segment cut-plane manager, whose cut shows while the object is
// visible (and its kind) or selected. It draws nothing: HasActorsIn and RemoveActor throw
// Visualization::VisuNotImplementedException, so walks over all objects leave segments out. GUI
// thread only.
class Segment : public GraphicObject {
public:
    explicit Segment(int variant = 0);
    Segment(const Segment& other);
    Segment& operator=(const Segment& other);
    ~Segment() override;

    // A new visible and selected segment.
    static Segment Create(int variant);

    // "objecttype" e_Segment and e_Segment_Tmj read as TMJ, e_Segment_Ear as ear; any other type or
    // failure throws Visualization::VisuException and leaves the handle as it was.
    void Read(const std::string& text) override;
    std::string Write() const override;

    GraphicObjectPimpl& GetPimpl() const override;
    // A plain record of colour (1, 0.3, 0.3); a variant other than 0 or 1 throws
    // Visualization::VisuException.
    ObjectInfo GetObjectInfo() const override;
    // Ignored: the colour is fixed.
    void SetColor(Visualization::Entities::Color color) override;
    bool HasActorsIn(vtkRenderer* renderer) const override;
    void RemoveActor(vtkRenderer* renderer, vtkProp* prop) override;

    int GetVariant() const;

private:
    SharedPimpl<CutToolObjectPimpl> m_Pimpl;
};

// The segments of a document: element "Segments" (version 1). One segment that cannot be written fails
// the whole element; one that cannot be read is left out.
class SegmentsCollection : public GraphicObjectCollectionOf<Segment, GraphicObjectKind::Segment> {
public:
    SegmentsCollection();
    explicit SegmentsCollection(const GraphicObjectCollection& documentCollection);
    SegmentsCollection(const SegmentsCollection& other);
    SegmentsCollection& operator=(const SegmentsCollection& other);
    ~SegmentsCollection() override;

    void Read(const std::string& text) override;
    std::string Write() const override;
};

} // namespace Visualization::GraphicObjects
