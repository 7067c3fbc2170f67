#pragma once

#include "VisuCore/CutPlanes/CutPlane.h"
#include "Visualization/CutPlanes/CutPlanesManagerBase.h"

#include <array>

// The base of the two managers of three flat planes, the orthogonal and the oblique ones (ids 0, 1, 2):
// each plane starts on a volume axis (sagittal, coronal, axial; the coronal plane's stored normal
// points towards -Y), follows the PlaneX, PlaneY and PlaneZ colours of the preferences, and reports its
// moves and its turns or resizes through EmitPlaneChanged. GUI thread only.
class CutPlanesThreePlanesManager : public CutPlanesManagerBase {
public:
    CutPlanesThreePlanesManager();
    ~CutPlanesThreePlanesManager() override;

    void UpdateColors() override;
    // Null for an id other than 0, 1, 2.
    Visualization::Core::CutPlane* GetPlane(int id) override;
    // GetPlanePosition(id) + index * spacing.
    double GetPlanePositionAt(int id, double spacing, int index) const override;

protected:
    void ApplyColors() override;
    // A plane's origin moved (originMoved), or it turned or was resized: the manager's signals. The id
    // is -1 for a sender that is none of the planes.
    virtual void EmitPlaneChanged(int id, bool originMoved) = 0;
    // The planes on their default axes.
    void ResetAxes();
    // CustomException "invalid plane ID" for an id other than 0, 1, 2.
    const Visualization::Core::CutPlane& PlaneAt(int id) const;
    Visualization::Core::CutPlane& PlaneAt(int id);
    static bool IsPlaneId(int id);

    std::array<Visualization::Core::CutPlane, 3> m_Planes;

private:
    void OnPlaneOriginChanged();
    void OnPlaneShapeChanged();
    int IdOf(const VisuObject* plane) const;
};
