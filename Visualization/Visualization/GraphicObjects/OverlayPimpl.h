#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Entities/VisuPolyData.h"
#include "VisuCore/Entities/VisuPolyDataCollection.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/Overlay.h"

#include <vtkProp.h>
#include <vtkSmartPointer.h>

#include <map>
#include <string>
#include <vector>

namespace Visualization::GraphicObjects {

// A text of an overlay's layers, at its place in the image (y flipped as the overlay asks).
struct OverlayText {
    std::string text;
    Vector3d position;
    Visualization::Entities::Color color;
};

// The drawings of an overlay's layers document: layer 2 unless it is named "objects", then the layer
// named "grids"; of each, the polylines (one entity each, in order; one without points stays an entity
// without points) and the texts placed in pixels. Points have z 0 and, with an image height other than
// 0, y replaced by height - y. What a damaged document holds before its damage is kept.
void ReadOverlayDrawings(const std::string& layerXml, int imageHeight,
                         std::vector<Visualization::Entities::VisuPolyData>& lines,
                         std::vector<OverlayText>& texts);

class Overlay::Pimpl : public GraphicObjectPimpl {
public:
    Pimpl();
    ~Pimpl() override;

    TypeState& GetTypeState() const override;
    // In the renderer of layer 1 of the views of the overlay's pipeline type and view index: the props
    // are made and added, or copied into the props of the same items already there; props of items the
    // overlay no longer draws leave the view.
    void BuildActors(const ObjectViewDescription& view) override;

    // The props by item: the entities and then the layers' polylines (numbered on even when they give
    // no prop), then the layers' texts.
    std::map<int, vtkSmartPointer<vtkProp>> BuildProps(vtkRenderer* renderer) const;

    Visualization::Entities::VisuPolyDataCollection polyDatas;
    int viewIndex = 0;
    int pipelineType = 0;
    int imageHeight = 0;
    std::string layerXml;
};

} // namespace Visualization::GraphicObjects
