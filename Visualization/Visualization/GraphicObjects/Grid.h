#pragma once

#include "Visualization/CutPlanes/SliceGridDescription.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollectionOf.h"
#include "Visualization/GraphicObjects/SharedPimpl.h"

#include <string>
#include <vector>

namespace Visualization::GraphicObjects {

// Graduated scales drawn over every view of one pipeline type (over one reviewed image once given its
// place): the straight and curved grids of the "grids" layer of a 2D annotation layers document, in image
// pixels, each drawn as its ticks with their numbers. Drawn in the renderer of layer 4. GUI thread only.
class Grid : public GraphicObject {
public:
    class Pimpl;

    // Pipeline type 0, image height 0, no layer.
    Grid();
    Grid(const Grid& other);
    Grid& operator=(const Grid& other);
    ~Grid() override;

    // One "Grid" element: the display flags and an "NxGrid" child holding the grids layer's "Layers"
    // document (nothing without one). The image height is not written. Reading makes this handle share a
    // new grid (a new id) with the grids layer found in the element; any failure throws
    // Visualization::VisuException and leaves the handle as it was.
    void Read(const std::string& text) override;
    std::string Write() const override;

    GraphicObjectPimpl& GetPimpl() const override;
    // A plain record: e_Grid, the grid's pipeline type, visible when visible or selected.
    ObjectInfo GetObjectInfo() const override;
    // Ignored: each scale has its own colour.
    void SetColor(Visualization::Entities::Color color) override;
    bool HasActorsIn(vtkRenderer* renderer) const override;
    void RemoveActor(vtkRenderer* renderer, vtkProp* prop) override;

    // None of these redraws the grid: the next build uses them.
    int GetPipelineType() const;
    void SetPipelineType(int pipelineType);
    // The height of the image the layer's pixels refer to: points are drawn at y' = height - y and
    // directions at -y.
    void SetImageHeight(double height);
    // The image of its pipeline type's list that the grid was stored with (a reviewed image's place in
    // its list), drawn over that image alone; without one (as made and as read), over every view of its
    // pipeline type. Not written.
    void SetViewIndex(int viewIndex);
    bool HasViewIndex() const;
    int GetViewIndex() const override;
    // Keeps the layer named "grids" of the document alone, under a new "Layers" root, with its scales;
    // a document without scales leaves the grid without layer.
    void SetLayerXml(const std::string& layers);
    const std::string& GetLayerXml() const;
    const std::vector<Slicing::SliceGridDescription>& GetScales() const;

    // The text becomes a "Layers" document holding a copy of the first layer named "grids" (none when
    // there is none), and the list its scales (straight ones, then curved ones); any failure empties the
    // list. Whether it holds a scale.
    static bool ExtractGridLayer(std::string& text, std::vector<Slicing::SliceGridDescription>& scales);
    // Whether the document holds a scale in its grids layer.
    static bool HasGrids(const std::string& text);

private:
    SharedPimpl<Pimpl> m_Pimpl;
};

// The grids of a document: element "Grids" (version 1) with a "Global" child holding the visibility,
// then one "Grid" element per grid. A grid that cannot be written fails the element; one that cannot
// be read is left out.
class GridCollection : public GraphicObjectCollectionOf<Grid, GraphicObjectKind::Grid> {
public:
    GridCollection();
    explicit GridCollection(const GraphicObjectCollection& documentCollection);
    GridCollection(const GridCollection& other);
    GridCollection& operator=(const GridCollection& other);
    ~GridCollection() override;

    void Read(const std::string& text) override;
    std::string Write() const override;

    // A new collection (a list of its own) of the grids of that pipeline type, in order.
    GridCollection SelectByPipeline(int pipelineType) const;
};

} // namespace Visualization::GraphicObjects
