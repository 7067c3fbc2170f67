#pragma once

struct OrientedPlanesState;
class ILayoutPlaneManager;

// What layouts and the facade use of the process-wide cut planes: the manager a layout type follows,
// the panoramic and segment managers, the scout range and the oblique planes' state. The cut planes
// install their implementation; without one, layouts follow no cut planes and the facade's cut-plane
// steps are skipped. GUI thread only.
class ILayoutCutPlanes {
public:
    virtual ~ILayoutCutPlanes();

    // The manager of LYT_3DACS, LYT_PANORAMIC, LYT_ORIENTED or LYT_SEGMENT (LayoutType rows); any other
    // type throws Visualization::CustomException "Invalid layout type".
    virtual ILayoutPlaneManager& GetManager(int layoutType) = 0;
    // None when that manager does not exist.
    virtual ILayoutPlaneManager* GetPanoManager() = 0;
    virtual ILayoutPlaneManager* GetSegmentManager() = 0;

    // The scout tool's value and range.
    virtual void SetScoutValue(double value) = 0;
    virtual void SetScoutRange(double lower, double upper, double value) = 0;
    virtual double GetScoutLower() const = 0;
    virtual double GetScoutUpper() const = 0;
    // Stores the lower and upper bound of the manager of the type's main kind as the scout range when
    // that manager reports one; false otherwise.
    virtual bool TakeScoutRange(int layoutType) = 0;

    // The oblique manager's planes and crop box.
    virtual void GetOrientedState(OrientedPlanesState& state) = 0;
    virtual void SetOrientedState(const OrientedPlanesState& state) = 0;

    // The installed cut planes (not owned), or none; installing replaces any previous one.
    static void Install(ILayoutCutPlanes* cutPlanes);
    static ILayoutCutPlanes* GetInstalled();
};
