#pragma once

#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/Documents/IContextVolumeClient.h"

#include <array>
#include <cstdint>

class ContextVolume;

namespace Visualization::Core {
class CutPlane;
}

// The common base of the four cut-plane managers (orthogonal, oblique, panoramic, segment): the voxel
// extent of the volume, the link to its volume context, an enabled flag and the reference height of
// the panoramic and segment cuts; the operations through which views, manipulators, list views and the
// facade move planes; the range clamps and the default vertical range of the panoramic and segment
// cuts. Everything is in voxel index coordinates: a plane position is a voxel index along the plane's
// normal. Plane ids are each manager's own small integers. Each manager keeps its planes in the volume
// context. GUI thread only.
class CutPlanesManagerBase : public VisuObject, public ILayoutPlaneManager, public IContextVolumeClient {
public:
    using Extent = std::array<std::int32_t, 6>;

    // Extent all 0, no context, enabled, reference height 0.
    CutPlanesManagerBase();
    ~CutPlanesManagerBase() override;

    // Emits VisibilityChanged when the value changes.
    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    virtual bool IsEnabled() const;
    // Emits EnabledChanged when the value changes.
    virtual void SetEnabled(bool enabled);
    // Remembers the context (not owned; none drops the link) and applies the plane state it holds.
    virtual void SetContextVolume(ContextVolume* context) = 0;
    // IContextVolumeClient: SetContextVolume; a release drops the link, so that no later move writes
    // into a context that may be gone.
    void OnContextVolume(ContextVolume* context) override;
    void OnContextVolumeReleased() override;
    // The range of the vertical span of a panoramic or segment cut; false in the others.
    bool SetRange(double lower, double upper) override;
    bool GetDefaultRange(double& lower, double& upper) const override;
    // The planes back to their defaults (with what each manager saves).
    void Reset() override = 0;
    // The plane colours again from the colour preferences.
    virtual void UpdateColors() = 0;
    // -1 without a range.
    double GetRangeMin() const override;
    double GetRangeMax() const override;
    virtual bool IsRangeValid() const;
    // Null for an id the manager does not have.
    virtual Visualization::Core::CutPlane* GetPlane(int id) = 0;
    // One step along the plane's normal: forwards when direction . normal >= 0, else backwards.
    virtual bool StepPlane(int id, const Vector3d& direction) = 0;
    // Along the normal until the plane passes through the point.
    virtual bool MovePlaneThrough(int id, const Vector3d& point) = 0;
    virtual double GetPlanePosition(int id) const = 0;
    // The position of the slice `index` steps of `spacing` away from the plane.
    virtual double GetPlanePositionAt(int id, double spacing, int index) const = 0;
    // The interval of valid positions of the plane.
    virtual void GetPlaneRange(int id, double& minimum, double& maximum) const = 0;
    virtual bool SetPlanePosition(int id, double position) = 0;
    virtual Vector3d GetPlaneNormal(int id) const = 0;
    bool SetAxialPosition(std::int32_t position) override = 0;
    std::int32_t GetAxialPosition() const override = 0;
    // False without a range.
    virtual bool SetRangeMin(double value);
    virtual bool SetRangeMax(double value);
    // The value limited to [GetRangeMin, GetRangeMax].
    virtual double ClampToRange(double value) const;
    // The value when it lies in the range, else the range's centre snapped to a whole voxel (never the
    // nearer end).
    virtual double ClampToRangeOrCentre(double value) const;
    // Sizes the planes from the extent; nothing here.
    virtual void UpdatePlaneSizes();
    // Writes the state that is not saved on every move into the context; true here (nothing to save).
    virtual bool SaveToContext();

    // Refuses (false, nothing changed) an extent whose upper bound lies below its lower bound on any
    // axis; otherwise takes it and resets the planes to its defaults.
    bool SetVolumeExtent(const Extent& extent);
    const Extent& GetExtent() const;
    ContextVolume* GetContextVolume() const;
    double GetReferenceHeight() const;

    // The default width and the extents above and below `centre` of a cut of that kind (CutToolType
    // row) from the preferences (in voxels), kept inside the volume; without the preferences' values
    // half the volume's depth and the whole height around the centre.
    void ComputeDefaultExtent(int kind, double centre, double& width, double& above, double& below) const;
    // The default vertical range around the reference height; false, outputs untouched, when the
    // preferences give no default extents for the kind.
    bool ComputeDefaultRange(int kind, double& lower, double& upper) const;

    VisuSignal<std::int32_t>& GetAxialPositionChanged() override;

    // A plane of the manager replaced by another or by none (the segment manager's planes).
    VisuSignal<int, Visualization::Core::CutPlane*> PlaneReplaced;
    // The new slice of the axial plane.
    VisuSignal<std::int32_t> AxialPositionChanged;
    VisuSignal<bool> EnabledChanged;
    VisuSignal<bool> VisibilityChanged;
    // Any plane of the manager changed, or its range.
    VisuSignal<> Changed;

protected:
    // Behind UpdateColors.
    virtual void ApplyColors() = 0;
    // Behind Reset; also run whenever the extent changes.
    virtual void ResetPlanes() = 0;

    // floor(p + 0.5): halves go up, also below 0.
    static double Snap(double position);
    static std::int32_t SnapToInt(double position);

    Extent m_Extent{};
    ContextVolume* m_Context = nullptr;
    bool m_Enabled = true;
    bool m_Visible = true;
    double m_ReferenceHeight = 0.0;
};
