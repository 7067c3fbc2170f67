#pragma once

#include "Visualization/CutPlanes/CutPlanesThreePlanesManager.h"

#include <array>

// The cut planes of the orthogonal layouts (LYT_3DACS family): the sagittal, coronal and axial planes
// (ids 0 X, 1 Y, 2 Z), each perpendicular to its volume axis at a whole voxel index inside the extent,
// sized to the volume and coloured from the colour preferences. The coronal plane's normal points
// towards -Y, so stepping it forwards lowers its Y position. Every position it sets is written into
// an attached volume context. GUI thread only.
class CutPlanesOrthoManager : public CutPlanesThreePlanesManager {
public:
    // Planes on the all-zero extent, centred.
    CutPlanesOrthoManager();
    ~CutPlanesOrthoManager() override;

    // Applies the context's three stored positions (clamped into the extent) when it holds any.
    void SetContextVolume(ContextVolume* context) override;
    void Reset() override;
    bool StepPlane(int id, const Vector3d& direction) override;
    bool MovePlaneThrough(int id, const Vector3d& point) override;
    double GetPlanePosition(int id) const override;
    // The extent bounds of axis id; 0 and 0 for any other id.
    void GetPlaneRange(int id, double& minimum, double& maximum) const override;
    // SetPosition(id, floor(position + 0.5)).
    bool SetPlanePosition(int id, double position) override;
    // The stored normal; CustomException "invalid plane ID" for an id other than 0, 1, 2.
    Vector3d GetPlaneNormal(int id) const override;
    bool SetAxialPosition(std::int32_t position) override;
    std::int32_t GetAxialPosition() const override;
    void UpdatePlaneSizes() override;

    // ILayoutPlaneManager.
    void SetPlanePositions(std::int32_t x, std::int32_t y, std::int32_t z) override;
    // PL_X, PL_Y and PL_Z: the three positions.
    bool GetViewPoint(int pipelineType, std::array<double, 3>& point) const override;

    // floor(origin[id] + 0.5); CustomException "invalid plane ID" for another id.
    std::int32_t GetPosition(int id) const;
    std::array<std::int32_t, 3> GetPositions() const;
    // Never fails: the value is clamped into the extent.
    bool SetPosition(int id, std::int32_t value);
    // All three always set; true when all three succeeded.
    bool SetPositions(std::int32_t x, std::int32_t y, std::int32_t z);
    // The middle of the extent (integer division).
    bool CentrePositions();
    // One voxel along the stored normal; false, nothing moved, when that leaves the extent. The
    // context is not written.
    bool StepForward(int id);
    bool StepBackward(int id);

    VisuSignal<> PlaneXChanged;
    VisuSignal<> PlaneYChanged;
    VisuSignal<> PlaneZChanged;

protected:
    // Centred positions, default axes, sizes, colours.
    void ResetPlanes() override;
    void EmitPlaneChanged(int id, bool originMoved) override;

private:
    bool Step(int id, bool forwards);
    // The three positions into the attached context, marked stored.
    void RecordPositions();
    // The point (x0, y0, z0) with coordinate id replaced, each coordinate clamped into the extent.
    Vector3d ClampedCorner(int id, double value) const;
};
