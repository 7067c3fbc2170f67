#pragma once

#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/CutPlanes/SlicerBase.h"

#include <memory>

class vtkImageData;

namespace Visualization::Core {
class CurvedSurface;
class CutPlane;
} // namespace Visualization::Core

// Turns one cut plane into a 2D image of the volume, following the plane's moves. It can show a
// neighbouring slice (SliceOffset steps of SliceSpacing along the plane's normal, the side given by
// ViewDirection) or, with a curved surface, a cross-section further along the surface's curve. A thin
// slice (slab slice count 1) is resampled with linear interpolation (vtkImageReslice on all threads);
// a thick one is cast by the slab ray caster, its maximum (blend mode 1) or its weighted mean, read back
// in the input's values and type. Images go through the process-wide slice cache, so views showing the
// same slice compute it once; an unchanged description computes nothing.
//
// A slicer with nothing to show (no input or plane, an offset without a view direction, a curve too
// short, an offset past the curve's ends, a slice of less than one pixel, a slice outside the volume
// while CheckInsideVolume is set) has no output and says so once (OutputChanged with null). GUI thread
// only; the progress of a thick slice is reported on it too.
class CutPlaneSlicer : public SlicerBase {
public:
    CutPlaneSlicer();
    ~CutPlaneSlicer() override;

    // Each stores the value and flags the slicer only when it differs. The plane and the surface are not
    // owned; the slicer follows their changes until it is given others.
    void SetPlane(Visualization::Core::CutPlane* plane);
    void SetCurvedSurface(Visualization::Core::CurvedSurface* surface);
    void SetInput(vtkImageData* image);
    void SetSliceOffset(int offset);
    void SetSliceSpacing(double spacing);
    // 1 maximum intensity, any other value the weighted mean.
    void SetBlendMode(int mode);
    // Samples across a slab; 1 is a thin slice.
    void SetSlabSliceCount(int count);
    // Linear (true) or nearest sampling of slabs.
    void SetInterpolate(bool interpolate);
    // Edge of an output pixel in plane units.
    void SetPixelSize(double size);
    // Distance between the samples across a slab.
    void SetSampleDistance(double distance);
    void SetViewDirection(const Vector3d& direction);
    void SetCheckInsideVolume(bool check);

    int GetSliceOffset() const;
    // Each brings the slicer up to date first.
    vtkImageData* GetOutput();
    Vector3d GetOrigin();
    Vector3d GetAxis1();
    Vector3d GetAxis2();
    Vector3d GetNormal();
    // Pixels per row and rows of the image (after an update).
    int GetImageWidth() override;
    int GetImageHeight() override;
    // Those pixels times their spacing along each axis: the slice's coordinates run in the plane's
    // units, whatever the pixel size (0 by 0 without an image).
    Vector2d GetImageExtent() override;

    // For the slicer's own offset: columns origin, axis 1, axis 2 and normal; identity for any other.
    vtkSmartPointer<vtkTransform> GetSliceTransform(int offset) override;
    // For the slicer's own offset: origin + x axis 1 + y axis 2 + z normal; others unchanged.
    void SliceToVolume(int offset, double& x, double& y, double& z) override;
    // The pixel through the slice's frame, in millimetres from the volume's origin; the directions are
    // the axes turned by the volume's orientation, zero without one.
    bool PixelToPatient(int offset, const CVisuVolume& volume, const int pixel[2], double point[3],
                        double rowDirection[3], double columnDirection[3]) override;

    // After every update that changes the output (null: no output).
    VisuSignal<vtkImageData*> OutputChanged;
    // 0 to 1 while a thick slice of pixels of at most one unit is cast.
    VisuSignal<double> Progress;

protected:
    void DoUpdate() override;

private:
    void OnGeometryChanged();

    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
