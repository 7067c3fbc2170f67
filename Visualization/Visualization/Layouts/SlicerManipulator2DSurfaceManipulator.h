#pragma once

#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/Entities/Color.h"
#include "Visualization/Layouts/MapperActor.h"
#include "Visualization/Layouts/SlicerManipulator2DSurface.h"

#include <vtkSmartPointer.h>

#include <cstdint>
#include <vector>

class vtkLineSource;
class vtkPolyData;
class vtkTransform;

// The state of a curved-surface manipulator: its manager and mode, the drag in progress, the shown
// groups, every drawn element (one mapper-and-actor pair each, the control-point handles sharing one
// glyph) and the curve or segment being created. Its fields are read by the tests of what is drawn.
class SlicerManipulator2DSurfaceManipulator : public SlicerManipulator2DPimpl {
public:
    SlicerManipulator2DSurfaceManipulator(int index, SlicerManipulator2DSurface::Manager* manager, int mode);
    ~SlicerManipulator2DSurfaceManipulator() override;

    // The twelve fixed elements: range lines, curve line, displaced curve, band outline, band marker,
    // cross-section line, slab rectangle, width handles, range marker, rubber band.
    void CollectProps(std::vector<vtkProp*>& props) override;
    // The control-point handles, which come and go with the curve.
    void CollectDetachableProps(std::vector<vtkProp*>& props) override;
    // 1 curve line, 3 cross-section line, 2 width handle, 0 control-point handle, -1 anything else.
    int PickPart(vtkProp* prop) override;

    // The curve colour: the displaced curve takes it, the curve line and the handles the handle colour
    // (white while the surface or segment is displaced by a whole unit or more), the band marker 0.7 of it.
    void SetCurveColor(const Visualization::Entities::Color& color, double offset);

    SlicerManipulator2DSurface::Manager* manager;
    int mode;
    int draggedPart = -1;
    int draggedPoint = -1;
    bool visible = true;
    std::uint32_t groupMask = 0xFFFFFFFFu;
    std::vector<vtkSmartPointer<vtkActor2D>> handles;
    MapperActor2D widthHandles[2];
    MapperActor crossSectionLine;
    MapperActor slabRectangle;
    MapperActor2D rangeMarker;
    MapperActor rangeLines[2];
    MapperActor curveLine;
    MapperActor displacedCurve;
    MapperActor bandOutline;
    MapperActor2D bandMarker;
    MapperActor rubberBand;
    vtkSmartPointer<vtkTransform> rangeMarkerTransform;
    vtkSmartPointer<vtkTransform> bandMarkerTransform;
    vtkSmartPointer<vtkTransform> widthHandleTransforms[2];
    vtkSmartPointer<vtkPolyData> handleGlyph;
    vtkSmartPointer<vtkLineSource> rubberBandSource;
    Visualization::Core::CurvedCut creationCurve;
    double creationHeight = 0.0;
    bool pointPlaced = false;
    // The clicks of a segment off the image since its first end was placed or the creation began.
    int clicksOffTheImage = 0;
    double lastPoint[3] = {0.0, 0.0, 0.0};
    Visualization::Entities::Color handleColor;
};
