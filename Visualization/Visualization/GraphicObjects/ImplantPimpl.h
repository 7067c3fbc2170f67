#pragma once

#include "VisuCore/Entities/Color.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/Implant.h"
#include "Visualization/GraphicObjects/ObjectIntersectorInfo.h"

#include <vtkSmartPointer.h>

#include <array>
#include <map>

class vtkLineSource;
class vtkLookupTable;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkProperty;
class vtkTransform;
class vtkTransformPolyDataFilter;

namespace Visualization::GraphicObjects {

// A colour fraction as a 0..255 colour field of an implant's description: times 255, rounded half up
// or truncated, held within the field's range (a stored document may hold any number; one that is no
// number gives 0).
int ImplantColourField(double fraction, bool rounded);

// The shared implementation of an implant: its model, its five part slots and the pipeline that spins
// the parts about the implant axis and places them in the world.
class Implant::Pimpl : public GraphicObjectPimpl {
public:
    static constexpr int PartCount = 5;
    // Item ids of the props: -1 the 3D actor, 0..5 the panoramic glyphs and lines, 6 the cut.
    static constexpr int CutItem = 6;

    // What a slab cut of the implant is coloured by.
    class ImplantIntersectorInfo : public ObjectIntersectorInfo {
    public:
        explicit ImplantIntersectorInfo(Pimpl* implant) : owner(implant) {}
        ImplantIntersectorInfo(const ImplantIntersectorInfo&) = delete;
        ImplantIntersectorInfo& operator=(const ImplantIntersectorInfo&) = delete;

        void ApplySliceAppearance(vtkPolyData* piece, VisuAppendPolyData* appender, int sliceIndex,
                                  int sliceCount, const double fade[4]) override;
        vtkLookupTable* GetLookupTable() override;
        vtkAlgorithmOutput* GetInputConnection() override;

        // Not counted: valid while the implant lives.
        Pimpl* owner;
    };

    Pimpl();
    ~Pimpl() override;

    TypeState& GetTypeState() const override;
    void BuildActors(const ObjectViewDescription& view) override;
    void UpdateProp(vtkRenderer* renderer, const ObjectViewDescription& view, int itemId,
                    vtkProp* prop) override;
    std::shared_ptr<ObjectIntersectorInfo> GetIntersectorInfo() override;
    void InvalidateCache(int id) override;

    void SetFromDescription(const ImplantDescription& model, const Implant::Matrix& matrix, bool loading);
    bool BuildGeometry();
    void UpdatePartColours();
    void SetPlacement(const Implant::Matrix& matrix);
    Implant::Matrix GetMatrix() const;
    void RotateAboutAxis(double degrees);
    void UpdateIndicators();
    void ComputeAxisSegment(Vector3d& start, Vector3d& end) const;
    void ComputeDirectionSegment(Vector3d& from, Vector3d& to) const;
    double GetExtentForView(int pipelineType) const;
    Vector3d GetPosition() const;
    Vector3d GetAxis() const;
    bool IsDisplayable() const;
    // The colours of the five parts (none for a part without colour).
    std::array<const double*, PartCount> PartColours() const;
    bool IsPartDisplayed(int part) const;
    void OnPartMaskChanged();

    Visualization::Entities::Color colour;
    ImplantDescription description;
    double axisAngle = 0.0;
    double indicatorLength = 1.0;

    vtkSmartPointer<vtkTransform> spin;
    vtkSmartPointer<vtkTransformPolyDataFilter> spinFilter;
    vtkSmartPointer<vtkTransform> placement;
    vtkSmartPointer<vtkTransformPolyDataFilter> placeFilter;
    vtkSmartPointer<vtkPolyData> surfaces;
    vtkSmartPointer<vtkTransformPolyDataFilter> surfaceSpinFilter;
    vtkSmartPointer<vtkTransformPolyDataFilter> surfacePlaceFilter;
    vtkSmartPointer<vtkLookupTable> partTable;
    vtkSmartPointer<vtkProperty> property;
    vtkSmartPointer<vtkLineSource> axisLine;
    vtkSmartPointer<vtkLineSource> crossLine;
    vtkSmartPointer<vtkPolyData> dotGlyph;
    vtkSmartPointer<vtkPolyDataMapper> dotGlyphMapper;
    std::array<vtkSmartPointer<vtkPolyData>, PartCount> parts;
    vtkSmartPointer<vtkPolyData> appended;
    double implantRgb[3] = {1.0, 1.0, 1.0};
    // The slice count and method of the last cut request a 2D view made (0 before any).
    struct CutRequestRecord {
        unsigned depth = 0;
        int method = 0;
    } lastCut;

private:
    void InitialiseGlyph();
    void Build3D(vtkRenderer* renderer);
    std::map<int, vtkSmartPointer<vtkProp>> Build2D(const ObjectViewDescription& view);
};

} // namespace Visualization::GraphicObjects
