#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/Geometry/Vector3d.h"

namespace Visualization::Core {

// One bounded cutting plane through the volume: a corner (the origin, not the centre), three axes, the
// extent along the unit directions of the first two, and the colour it is drawn in. Axis 1 and axis 2
// span the plane; axis 3 is the step of MoveForward and MoveBackward (the normal as its owner last set
// it). Whatever a setter receives is stored as it is: the plane neither normalises its axes nor keeps
// them orthogonal, and every setter emits, changed value or not, so that slicers, representations and
// the volume context follow each call. GUI thread only.
class CutPlane : public VisuObject {
public:
    // How the origin changed, the argument of OriginChanged.
    enum OriginChange { OriginSet = 0, OriginMovedForward = 1, OriginMovedBackward = 2 };

    // Origin and axes zero, width and height 1, black.
    CutPlane();
    ~CutPlane() override;

    Vector3d GetOrigin() const;
    Vector3d GetAxis1() const;
    Vector3d GetAxis2() const;
    Vector3d GetAxis3() const;
    void GetAxes(Vector3d& axis1, Vector3d& axis2, Vector3d& axis3) const;
    double GetWidth() const;
    double GetHeight() const;
    void GetSize(double& width, double& height) const;
    // width / height; 0 unless the height is above 0.
    double GetAspectRatio() const;
    Entities::Color GetColor() const;
    // axis 1 x axis 2, not normalised.
    Vector3d GetNormal() const;
    // origin + (width * unit(axis 1) + height * unit(axis 2)) / 2. Throws CustomException "can not
    // normalize vector 0" while axis 1 or axis 2 has no length (a new plane has none).
    Vector3d GetCenter() const;

    // Each emits OriginChanged (with its change kind) then Changed.
    void SetOrigin(const Vector3d& origin);
    // Places the origin so that the centre lands there; throws like GetCenter.
    void SetCenter(const Vector3d& center);
    void MoveForward();
    void MoveBackward();
    // Each emits AxesChanged then Changed. The second form takes axis 3 = axis 1 x axis 2.
    void SetAxes(const Vector3d& axis1, const Vector3d& axis2, const Vector3d& axis3);
    void SetAxes(const Vector3d& axis1, const Vector3d& axis2);
    // Each emits SizeChanged then Changed.
    void SetSize(double width, double height);
    void SetWidth(double width);
    void SetHeight(double height);
    // Emits ColorChanged only: a colour is no geometric change.
    void SetColor(const Entities::Color& color);

    // Takes the other plane's origin, axes, colour and size through the setters above, in that order,
    // so that all their signals fire; nothing at all when other is this plane.
    void Copy(const CutPlane& other);

    // The sender of every signal is the plane.
    VisuSignal<> Changed;
    VisuSignal<int> OriginChanged;
    VisuSignal<> AxesChanged;
    VisuSignal<> SizeChanged;
    VisuSignal<Entities::Color> ColorChanged;

private:
    void EmitChanged();
    void EmitOriginChanged(int change);
    void EmitAxesChanged();
    void EmitSizeChanged();
    void EmitColorChanged();
    // The offset from the origin to the centre.
    Vector3d HalfDiagonal() const;

    Vector3d m_Origin;
    Vector3d m_Axis1;
    Vector3d m_Axis2;
    Vector3d m_Axis3;
    Entities::Color m_Color;
    double m_Width = 1.0;
    double m_Height = 1.0;
};

} // namespace Visualization::Core
