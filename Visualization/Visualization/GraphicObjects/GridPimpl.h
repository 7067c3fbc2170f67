#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/CutPlanes/SliceGridDescription.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/Grid.h"

#include <vtkProp.h>
#include <vtkSmartPointer.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class vtkPolyData;

namespace Visualization::GraphicObjects {

// A number of a scale's tick, where it is drawn.
struct GridLabel {
    std::string text;
    Vector3d position;
    Visualization::Entities::Color color;
};

// The ticks of one scale into the poly data and its numbers onto the labels, in image pixels with y
// flipped about the image height (directions negated). A straight scale: two tick lines per graduation,
// side -1 then side +1; a curved one: the curve, then one tick line per point. A scale of another type,
// or a curve of fewer than two points, draws nothing. A direction that cannot be normalised throws
// Visualization::CustomException "can not normalize vector 0".
void BuildGridScale(const Slicing::SliceGridDescription& scale, double imageHeight, vtkPolyData* polyData,
                    std::vector<GridLabel>& labels);

class Grid::Pimpl : public GraphicObjectPimpl {
public:
    Pimpl();
    ~Pimpl() override;

    TypeState& GetTypeState() const override;
    // In the renderer of layer 4 of every view of the grid's pipeline type: the props are made and
    // added, or copied into the props already there. A scale that cannot be drawn leaves the view's
    // props of the grid as they are.
    void BuildActors(const ObjectViewDescription& view) override;

    // The scales' props by item, then their numbers'. Throws as BuildGridScale.
    std::map<int, vtkSmartPointer<vtkProp>> BuildProps() const;

    std::string layerXml;
    std::vector<Slicing::SliceGridDescription> grids;
    double imageHeight = 0.0;
    int pipelineType = 0;
    std::optional<int> viewIndex;
};

} // namespace Visualization::GraphicObjects
