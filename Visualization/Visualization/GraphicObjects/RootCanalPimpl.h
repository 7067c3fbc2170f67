#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Entities/Spline.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/ObjectIntersectorInfo.h"
#include "Visualization/GraphicObjects/RootCanal.h"
#include "Visualization/GraphicObjects/ViewCut.h"

#include <vtkSmartPointer.h>

#include <map>

class vtkLineSource;
class vtkTubeFilter;

namespace Visualization::GraphicObjects {

// The shared implementation of a root canal: its control points, the centre line sampled through them,
// the tube around it and, while it is created, the rubber band from its last point to the pointer.
class RootCanal::Pimpl : public GraphicObjectPimpl {
public:
    static constexpr double DrawnDefaultRadius = 1.25;
    // Item ids of the props in a 2D view: 0 .. n - 1 the markers of the control points, n the cut, -1
    // the rubber band; -1 the tube in a 3D view.
    static constexpr int RubberBandItem = -1;

    // What a slab cut of the canal is coloured by: the canal's one colour.
    class RootCanalIntersectorInfo : public ObjectIntersectorInfo {
    public:
        explicit RootCanalIntersectorInfo(Pimpl* canal) : owner(canal) {}
        RootCanalIntersectorInfo(const RootCanalIntersectorInfo&) = delete;
        RootCanalIntersectorInfo& operator=(const RootCanalIntersectorInfo&) = delete;

        void ApplySliceAppearance(vtkPolyData* piece, VisuAppendPolyData* appender, int sliceIndex,
                                  int sliceCount, const double fade[4]) override;
        vtkAlgorithmOutput* GetInputConnection() override;

        // Not counted: valid while the canal lives.
        Pimpl* owner;
    };

    Pimpl();
    ~Pimpl() override;

    TypeState& GetTypeState() const override;
    void BuildActors(const ObjectViewDescription& view) override;
    bool UpdatePropSpecial(vtkProp* prop) override;
    void UpdateProp(vtkRenderer* renderer, const ObjectViewDescription& view, int itemId,
                    vtkProp* prop) override;
    std::shared_ptr<ObjectIntersectorInfo> GetIntersectorInfo() override;

    void RebuildCentreLine();
    void SetRadius(double value);
    // Visible and the kind visible, or selected.
    bool IsShown() const;
    // Whether the prop is the rubber band (a 2D prop drawing the band's line).
    bool IsRubberBand(vtkProp* prop) const;

    vtkRenderer* rubberBandRenderer = nullptr;
    vtkSmartPointer<vtkLineSource> rubberBandLine;
    double rubberBandStart[3] = {0.0, 0.0, 0.0};
    Visualization::Entities::Color color;
    double radius = DrawnDefaultRadius;
    Visualization::Entities::Spline controlPoints;
    vtkSmartPointer<vtkPolyData> markerShape;
    vtkSmartPointer<vtkPolyData> centreLine;
    vtkSmartPointer<vtkTubeFilter> tube;
    // The slab the last 2D build asked for.
    ViewCutRequest lastCut;

private:
    void Build3D(vtkRenderer* renderer);
    std::map<int, vtkSmartPointer<vtkProp>> Build2D(const ObjectViewDescription& view);
};

} // namespace Visualization::GraphicObjects
