#pragma once

#include "VisuCore/Entities/VisuPolyDataCollection.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollectionOf.h"
#include "Visualization/GraphicObjects/SharedPimpl.h"

#include <string>

namespace Visualization::GraphicObjects {

// Prepared drawings laid over the views of one pipeline type and view index: poly-data entities (lines
// or surfaces with a colour and an optional lookup table) and, optionally, a 2D annotation layers
// document in image pixels, of which layer 2 (unless it is the "objects" layer) and the "grids" layer
// are drawn too: their polylines and their texts placed in pixels. Drawn in the renderer of layer 1.
// GUI thread only.
class Overlay : public GraphicObject {
public:
    class Pimpl;

    // View index 0, pipeline type 0, image height 0, no entity and no layers.
    Overlay();
    Overlay(const Overlay& other);
    Overlay& operator=(const Overlay& other);
    ~Overlay() override;

    // One "Overlay" element: the display flags, "viewindex" and a "Data" child holding the entities
    // ("VisuPolyDatas"). The image height and the layers document are not written: whoever copies an
    // overlay through its element sets them again. Reading makes this handle share a new overlay (a new
    // id); any failure throws Visualization::VisuException and leaves the handle as it was.
    void Read(const std::string& text) override;
    std::string Write() const override;

    GraphicObjectPimpl& GetPimpl() const override;
    // A plain record: e_Overlay, the overlay's pipeline type, visible when visible or selected.
    ObjectInfo GetObjectInfo() const override;
    // Ignored: the entities carry the colours.
    void SetColor(Visualization::Entities::Color color) override;
    bool HasActorsIn(vtkRenderer* renderer) const override;
    void RemoveActor(vtkRenderer* renderer, vtkProp* prop) override;
    int GetViewIndex() const override;

    // None of these redraws the overlay: the next build uses them.
    void SetViewIndex(int viewIndex);
    int GetPipelineType() const;
    void SetPipelineType(int pipelineType);
    // The height of the image the layers' pixels refer to; 0 keeps their y as it is, else y becomes
    // height - y.
    void SetImageHeight(int height);
    int GetImageHeight() const;
    void SetLayerXml(const std::string& layers);
    const std::string& GetLayerXml() const;
    // Copies of the collection's entities replace the overlay's, in order.
    void SetPolyDatas(const Visualization::Entities::VisuPolyDataCollection& polyDatas);
    const Visualization::Entities::VisuPolyDataCollection& GetPolyDatas() const;

private:
    SharedPimpl<Pimpl> m_Pimpl;
};

// The overlays of a document: element "Overlays" (version 1) with a "Global" child holding the
// visibility, then one "Overlay" element per overlay. An overlay that cannot be written fails the
// element; one that cannot be read is left out.
class OverlayCollection : public GraphicObjectCollectionOf<Overlay, GraphicObjectKind::Overlay> {
public:
    OverlayCollection();
    explicit OverlayCollection(const GraphicObjectCollection& documentCollection);
    OverlayCollection(const OverlayCollection& other);
    OverlayCollection& operator=(const OverlayCollection& other);
    ~OverlayCollection() override;

    void Read(const std::string& text) override;
    std::string Write() const override;

    // A new collection (a list of its own) of the overlays of that pipeline type, in order.
    OverlayCollection SelectByPipeline(int pipelineType) const;
};

// Whether an overlay draws the layer of that id and name, and counts its rows from the image's top (as
// the position grids of sliced images are written): layer 2 unless it is named "objects", and the layer
// named "grids". Every other drawing of an image counts its rows from its bottom.
bool DrawsLayerFromTheImageTop(int layerId, const std::string& layerName);

} // namespace Visualization::GraphicObjects
