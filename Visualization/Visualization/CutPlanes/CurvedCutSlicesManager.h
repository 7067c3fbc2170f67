#pragma once

#include "VisuCore/CutPlanes/CurvedSurfaceRef.h"
#include "Visualization/CutPlanes/CurvedSurfaceToVtkRef.h"
#include "Visualization/CutPlanes/CutSlicesManagerBase.h"

#include <memory>

// The images of the panoramic curved surface: the thin image unrolled along the surface's offset curve
// (column c: curve sample c, row r: the axial slice bottom + r) and its slabs across the curve, built
// by the toolkit extensions' curved-cut builder, and the conversions between the volume and that
// image. The geometry's changes, a new volume or a new quality flag the manager; images are made again
// on the next request. Requests on a surface of fewer than two control points (or samples) answer null
// images, identity transforms and unchanged or zero points; they never throw. GUI thread only.
class CurvedCutSlicesManager : public CutSlicesManagerBase {
public:
    CurvedCutSlicesManager(const Visualization::Core::CurvedSurfaceRef& surface,
                           const Visualization::Core::CurvedSurfaceToVtkRef& geometry);
    ~CurvedCutSlicesManager() override;

    // Mode 0 on a valid surface.
    bool IsValid(int mode, bool flag = false) const;
    // The offset curve's samples and the surface's extent.
    int GetImageWidth() override;
    int GetImageHeight() override;

    vtkImageData* GetPanoramicImage(int mode, bool flag) override;
    // The slab of `count` samples across the curve (at least 3, made odd), spaced by the slab quality;
    // the mean weighted by a ramp over the volume's range, or the maximum (parameter 1). Its progress
    // reaches the application as 2D rendering.
    vtkImageData* GetSlabImage(int mode, int count, int parameter) override;
    // The surface's flattening transform at the point; identity on an invalid surface.
    vtkSmartPointer<vtkTransform> GetCurveTransform(const Vector3d& point) override;
    vtkSmartPointer<vtkTransform> GetSliceTransform(int offset) override;
    vtkSmartPointer<vtkTransform> GetPointTransform(int offset, double x, double y, double z) override;
    // Through CurveToVolume.
    void SliceToVolume(int offset, double& x, double& y, double& z) override;
    // (position along the curve, height above the bottom, signed distance along the normal): positive
    // only on the side the normal points to.
    void VolumeToCurve(const double in[3], double out[3]) override;
    // Positions before the first sample take sample 0, from the last one on the last segment's start,
    // both without interpolation.
    void CurveToVolume(const double in[3], double out[3]) override;
    // The pixel's volume point in millimetres from the volume's origin; with an orientation the row
    // direction is +x or -x as the curve runs, the column direction +z. False with an orientation but a
    // curve of fewer than two samples.
    bool PixelToPatient(int offset, const CVisuVolume& volume, const int pixel[2], double point[3],
                        double rowDirection[3], double columnDirection[3]) override;

    // Slabs at the interactive quality of the preferences (the two view-list factors).
    void RefreshQuality();
    // Slabs at full quality again.
    void SetFullQuality();
    bool IsFullQuality() const;

private:
    void OnGeometryChanged();

    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
