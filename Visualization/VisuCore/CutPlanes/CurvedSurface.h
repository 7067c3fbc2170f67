#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <vtkSmartPointer.h>

class vtkTransform;

namespace Visualization::Core {

// The vertical curved cut surface of the panoramic views: a base curve in the axial plane, an offset
// curve parallel to it at a signed distance along the base curve's normals, the z of the surface's
// lower edge (its elevation) and its height in unit rows (its extent), with a colour. Every curve
// change goes through SetCurvedCut, Translate or Copy, so the offset curve is always rebuilt from the
// base curve; it is never shared with the base curve. The sender of every signal is the surface. GUI
// thread only.
class CurvedSurface : public VisuObject, public Visualization::NotCopyable {
public:
    // Empty curves, offset 0, elevation 0, extent 0, black.
    CurvedSurface();
    ~CurvedSurface() override;

    // The base curve has more than one control point. A valid surface may still have no samples (a
    // curve shorter than half a unit).
    bool IsValid() const;
    // True while not valid; otherwise whether the base curve ends right of where it starts.
    bool IsLeftToRight() const;

    // A handle sharing the base curve.
    CurvedCut GetCurvedCut() const;
    const CurvedCut& GetBaseCurve() const;
    const CurvedCut& GetOffsetCurve() const;
    double GetOffset() const;
    double GetElevation() const;
    int GetExtent() const;
    Entities::Color GetColor() const;
    // (offset-curve sample i, elevation) and (base-curve sample i, elevation); VisuOutOfBoundException
    // for a bad index.
    Vector3d GetPoint3D(int index) const;
    Vector3d GetBasePoint3D(int index) const;

    // Takes an independent copy of the curve, rebuilds the offset curve at the stored offset (emitting
    // OffsetChanged) and emits CurveChanged.
    void SetCurvedCut(const CurvedCut& curve);
    // The offset curve becomes the base curve shifted by `offset`; emits OffsetChanged.
    void SetOffset(double offset);
    // SetOffset with the signed distance of (x, y) from the base curve: positive on the side its
    // normals point to. Throws CustomException while the base curve has fewer than two samples.
    void SetOffsetFromPoint(double x, double y);
    // Emits ElevationChanged on every call.
    void SetElevation(double elevation);
    // Emits ExtentChanged only for a new value.
    void SetExtent(int extent);
    // Emits ColorChanged (with the colour) only for a colour that differs (beyond 0.0001 a component).
    void SetColor(const Entities::Color& color);
    // Moves the base curve's control points by (v.x, v.y) and the elevation by v.z; the offset curve
    // follows (OffsetChanged), then CurveChanged.
    void Translate(const Vector3d& v);
    // Curve, offset, colour, extent and elevation of the other surface, through the setters above in
    // that order; nothing when other is this surface.
    void Copy(const CurvedSurface& other);
    // Copy from a new surface.
    void Reset();

    // The index limited to the samples of that curve (0 for a curve without samples).
    int ClampBaseIndex(int index) const;
    int ClampOffsetIndex(int index) const;
    // The index of the other curve at the same proportion of its length, rounded to the nearest.
    int BaseToOffsetIndex(int index) const;
    int OffsetToBaseIndex(int index) const;

    // The transform taking world points near the surface into the flattened (unrolled) frame of the
    // offset curve: T(p) = R^-1 (p - S) + (d, z - elevation, 0), with S the offset curve's sample k
    // nearest to (x, y) at the point's height z, d the curvilinear position there (k + fraction when
    // the fraction is in (0, 1.000005], else k) and R the frame of the curve normal n at k, whose rows
    // are (n.y, 0, n.x), (-n.x, 0, n.y) and (0, 1, 0): world z becomes the second coordinate and the
    // normal direction the third. Throws CustomException while the offset curve has fewer than two
    // samples.
    vtkSmartPointer<vtkTransform> GetFlatteningTransform(const Vector3d& point) const;

    VisuSignal<> OffsetChanged;
    VisuSignal<Entities::Color> ColorChanged;
    VisuSignal<> ExtentChanged;
    VisuSignal<> ElevationChanged;
    VisuSignal<> CurveChanged;

private:
    void EmitOffsetChanged();
    void EmitColorChanged();
    void EmitExtentChanged();
    void EmitElevationChanged();
    void EmitCurveChanged();

    CurvedCut m_BaseCurve;
    CurvedCut m_OffsetCurve;
    Entities::Color m_Color;
    double m_Offset = 0.0;
    double m_Elevation = 0.0;
    int m_Extent = 0;
};

} // namespace Visualization::Core
