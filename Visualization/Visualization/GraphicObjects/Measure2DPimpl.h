#pragma once

#include "VisuCore/Entities/Arc2D.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Entities/Line.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/LabelPositioner.h"
#include "Visualization/GraphicObjects/Measure2D.h"

#include <vtkSmartPointer.h>

#include <map>
#include <optional>
#include <vector>

class vtkLineSource;
class vtkPolyData;
class vtkPolyDataMapper2D;
class vtkTextMapper;

namespace Visualization::GraphicObjects {

// The shared implementation of a 2D measure: its data, and the toolkit objects that every view draws it
// with (the props themselves are made per view by BuildActors).
class Measure2D::Pimpl : public GraphicObjectPimpl {
public:
    Pimpl();
    ~Pimpl() override;

    TypeState& GetTypeState() const override;
    void BuildActors(const ObjectViewDescription& view) override;
    // A click that adds a point or ends the creation removes the props: a paint before the views' pass
    // (the side bar laying out the new measure's row) would show neither the rubber band nor the line.
    bool RebuildsAtOnce() const override { return true; }
    // The rubber band's props: shown only while the kind creates.
    bool UpdatePropSpecial(vtkProp* prop) override;
    void UpdateProp(vtkRenderer* renderer, const ObjectViewDescription& view, int itemId,
                    vtkProp* prop) override;

    // Values.
    double AngleValue() const;
    double TotalLength() const;
    double RubberBandLength() const;
    double GetValue(int label) const;
    std::string FormatValue(double value, bool unicodeDegree) const;

    // Geometry rebuilt after the points changed.
    void RebuildLine();
    void RebuildArc();
    // A new length label mapper with that text.
    void AddLabelText(const std::string& text);
    // The label texts from the current values; emits ValueChanged. Nothing without a renderer.
    void RefreshLabelTexts(vtkRenderer* renderer);
    // Moves the own label text props of the renderer to the labels' places.
    void RefreshLabelPositions(vtkRenderer* renderer);

    // Label placement: the text mapper of a label (the angle's for an angle, else the key-th length
    // label; none when there is none), its default place and leader anchor, and its place.
    vtkTextMapper* LabelMapper(int key) const;
    void LabelGeometry(int key, Vector3d& a, Vector3d& b, Vector3d& anchor) const;
    Vector3d LabelPlace(vtkRenderer* renderer, int key) const;
    void CheckLabelKey(int key) const;

    // The colour preferences announced a new measure colour.
    void OnMeasureColorChanged();

    // The slice the measure was drawn on (Measure2D::SetSlice), none when unknown.
    struct Slice {
        Vector3d origin;
        Vector3d axisX;
        Vector3d axisY;
    };
    Vector3d SliceToVolume(const Vector3d& point) const;
    // Whether the view's slice holds every point of the measure; true without a slice.
    bool LiesOnSliceOf(const ObjectViewDescription& view) const;

    int measureVariant = Measure2D::Segment;
    Visualization::Entities::Color color;
    int pipelineType = 0;
    int viewIndex = 0;
    std::map<int, LabelPositioner> labelPositioners;
    Visualization::Entities::Line points;
    Visualization::Entities::Arc2D angleArc;
    std::optional<Slice> slice;

    vtkSmartPointer<vtkPolyData> handleGlyph;
    vtkSmartPointer<vtkPolyData> linePolyData;
    vtkSmartPointer<vtkPolyDataMapper2D> lineMapper;
    vtkSmartPointer<vtkLineSource> rubberBand;
    vtkSmartPointer<vtkPolyDataMapper2D> rubberBandMapper;
    vtkSmartPointer<vtkPolyData> arcPolyData;
    vtkSmartPointer<vtkPolyDataMapper2D> arcMapper;
    vtkSmartPointer<vtkTextMapper> angleText;
    std::vector<vtkSmartPointer<vtkTextMapper>> labelTexts;

private:
    // The props of the measure for the view's layer-4 renderer, in the order they are made.
    std::vector<vtkSmartPointer<vtkProp>> MeasureActors(const ObjectViewDescription& view);
};

} // namespace Visualization::GraphicObjects
