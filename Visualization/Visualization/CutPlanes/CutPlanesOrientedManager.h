#pragma once

#include "Visualization/CutPlanes/CropBoxData.h"
#include "Visualization/CutPlanes/CutPlanesThreePlanesManager.h"

#include <array>

namespace Visualization::Core {
struct OrientedBox;
}

// The cut planes of the oblique layouts (LYT_ORIENTED family): three planes (ids 0, 1, 2: PL_O1 to
// PL_O3) through one common centre, each turned freely about it, and the crop box of the 3D view.
// Planes move along their own normals by moving the centre, which stays inside the cube that holds the
// volume in every orientation (centre of the extent, edge its diagonal D); a plane's position is the
// signed distance of its origin from the volume's centre. The crop box always overlaps that cube. The
// centre, the three plane matrices and the crop box's six face points are kept in the volume context.
// GUI thread only.
class CutPlanesOrientedManager : public CutPlanesThreePlanesManager {
public:
    using Matrices = std::array<std::array<double, 16>, 3>;

    // Reset on the all-zero extent: centre (0, 0, 0), planes of size 0.
    CutPlanesOrientedManager();
    ~CutPlanesOrientedManager() override;

    // The stored centre and matrices when the centre lies in the cube (a value that is no finite number
    // is refused: the planes stay), then the stored crop box (a box that is not rectangular resets the
    // planes; without a stored box the box of the extent).
    void SetContextVolume(ContextVolume* context) override;
    // ResetPlanes, then SaveToContext.
    void Reset() override;
    bool StepPlane(int id, const Vector3d& direction) override;
    bool MovePlaneThrough(int id, const Vector3d& point) override;
    double GetPlanePosition(int id) const override;
    // -D / 2 and +D / 2 for every id.
    void GetPlaneRange(int id, double& minimum, double& maximum) const override;
    bool SetPlanePosition(int id, double position) override;
    // CustomException "invalid plane ID" for an id other than 0, 1, 2 (as every operation on a plane
    // id but GetPlane and GetPlaneRange).
    Vector3d GetPlaneNormal(int id) const override;
    // Nothing (true) and 0: the oblique planes have no axial plane.
    bool SetAxialPosition(std::int32_t position) override;
    std::int32_t GetAxialPosition() const override;
    // Squares of side D.
    void UpdatePlaneSizes() override;
    // False without a context; else the centre, the matrices and the crop box with their flags.
    bool SaveToContext() override;

    // ILayoutPlaneManager: MoveAllThrough, RotateAll, and the centre for PL_O1 to PL_O3.
    void SetCentre(const std::array<double, 3>& centre) override;
    void Rotate(double angle, const std::array<double, 3>& axis) override;
    bool GetViewPoint(int pipelineType, std::array<double, 3>& point) const override;

    Vector3d GetCentre() const;
    CropBoxData& GetCropBox();
    const CropBoxData& GetCropBox() const;
    // The centre and the 4 x 4 matrix (row order) of each plane.
    void GetState(Vector3d& centre, Matrices& matrices) const;
    // The planes from the matrices when the centre lies in the cube, the crop box turned onto their
    // normals, then everything saved.
    void SetState(const Vector3d& centre, const Matrices& matrices);
    // The centre moved by delta along the plane's normal, stopped at the cube; false, nothing changed,
    // when the cube cannot be reached forwards. Writes the centre and that plane's matrix into the
    // context.
    bool MovePlane(int id, double delta);
    void MoveAllThrough(const Vector3d& point);
    // The two other planes and the crop box turned by `angle` radians about the plane's normal (through
    // the centre, and through the box's own centre).
    void RotateAround(int id, double angle);
    void RotateAll(const Vector3d& axis, double angle);

    // Crop box edits keep it overlapping the cube.
    void SetCropBox(const Vector3d& centre, const std::array<double, 3>& sizes);
    // The box's centre towards point + offset, as far as it still overlaps the cube.
    void MoveCropBox(const Vector3d& point, const Vector3d& offset);
    // The face towards the point's level, as far as it still overlaps the cube; false when it cannot,
    // or when the box refuses the move.
    bool MoveCropBoxFace(int face, const Vector3d& point);
    // Centre and sizes kept, the plane normals as axes; the context is not written.
    void FitCropBoxToPlanes();

    VisuSignal<> PlaneO1Changed;
    VisuSignal<> PlaneO2Changed;
    VisuSignal<> PlaneO3Changed;
    VisuSignal<> CropBoxChanged;

protected:
    // The centre of the volume, the default axes, squares of side D centred there, colours, the crop
    // box of the extent. The context is not written.
    void ResetPlanes() override;
    void EmitPlaneChanged(int id, bool originMoved) override;

private:
    bool ValidateCentre(const Vector3d& point, bool clamp, Vector3d& result) const;
    bool SetCentre(const Vector3d& point, bool clamp, Vector3d& displacement);
    Vector3d VolumeCentre() const;
    double Diagonal() const;
    Visualization::Core::OrientedBox Cube() const;
    bool FitsCube(const Visualization::Core::OrientedBox& box) const;
    void RestoreCropBox();
    std::array<Vector3d, 3> Normals() const;
    void WritePlane(int id);

    Vector3d m_Centre;
    CropBoxData m_CropBox;
};
