#pragma once

#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollectionOf.h"
#include "Visualization/GraphicObjects/SharedPimpl.h"

namespace Visualization::GraphicObjects {

class CutToolObjectPimpl;

// The panoramic resampling tool as a graphic object: its variant (0 arch, 1 temporal bone) and display
// state. The curve itself lives in the panoramic cut-plane manager, whose cut shows while the object is
// visible (and its kind) or selected. It draws nothing: HasActorsIn and RemoveActor throw
// Visualization::VisuNotImplementedException, so walks over all objects leave resamples out. GUI
// thread only.
class Resample : public GraphicObject {
public:
    explicit Resample(int variant = 0);
    Resample(const Resample& other);
    Resample& operator=(const Resample& other);
    ~Resample() override;

    // A new visible and selected resample.
    static Resample Create(int variant);

    // "objecttype" e_Resample and e_Resample_Arch read as arch, e_Resample_TemporalBone as temporal
    // bone. An element of a version below 2 (the default when read alone) carried the panoramic cut
    // itself: the cut is appended to the current volume context as an arch resample tool, which the
    // panoramic manager takes again; without a context, a panoramic manager or a curve point it is not
    // read. Any other type or failure throws Visualization::VisuException and leaves the handle as it
    // was.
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

// The resamples of a document: element "Resamples" (version 2). One resample that cannot be written
// fails the whole element; one that cannot be read is left out.
class ResampleCollection : public GraphicObjectCollectionOf<Resample, GraphicObjectKind::Resample> {
public:
    ResampleCollection();
    explicit ResampleCollection(const GraphicObjectCollection& documentCollection);
    ResampleCollection(const ResampleCollection& other);
    ResampleCollection& operator=(const ResampleCollection& other);
    ~ResampleCollection() override;

    void Read(const std::string& text) override;
    std::string Write() const override;
};

} // namespace Visualization::GraphicObjects
