#pragma once

#include "VisuCore/Base/Singleton.h"
#include "Visualization/CutPlanes/CurvedSurfaceToVtkRef.h"
#include "Visualization/CutPlanes/CutPlanesManagerBase.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/IVolumeCutPlanes.h"

#include <memory>

namespace Orvane {
class ServiceTokens;
}

class CutPlanesOrthoManager;
class CutPlanesOrientedManager;

// The one set of cut planes of the loaded volume, shared by every layout and view: one manager per
// layout family (orthogonal, oblique, panoramic, segment), the toolkit geometry of the panoramic
// surface, and the shared range record (the scout range: lower and upper bound and a position, all 0
// after construction and after every new volume context). It hands each new volume's extent and
// context to the managers, answers which manager serves a layout type and which plane a view shows.
// The slicing of images is not ready yet: no view can be sliced and no image is made. Made on first use
// (Visualization::Singleton<CutPlanes>::Instance), destroyed at exit. GUI thread only.
class CutPlanes : public Visualization::Singleton<CutPlanes>,
                  public IVolumeCutPlanes,
                  public ILayoutCutPlanes {
public:
    ~CutPlanes() override;

    // The manager of the type's main kind (LayoutType::GetMainKind): LYT_3DACS the orthogonal,
    // LYT_PANORAMIC the panoramic, LYT_ORIENTED the oblique, LYT_SEGMENT the segment manager; any other
    // type throws Visualization::CustomException "Invalid layout type".
    CutPlanesManagerBase& GetManager(int layoutType) override;
    CutPlanesOrthoManager& GetOrthoManager();
    CutPlanesOrientedManager& GetOrientedManager();
    CutPlanesPanoManager* GetPanoManager() override;
    CutPlanesSegmentManager* GetSegmentManager() override;

    // The plane a view of the pipeline type shows in a layout of the type's family; one shared plane in
    // its constructed state (the same on every call) for a pipeline type the family has no plane for.
    // The segment entries throw Visualization::CustomException "invalid segment ID" for a segment the
    // segment manager does not hold.
    Visualization::Core::CutPlane* GetCutPlane(int layoutType, int pipelineType);

    // IContextVolumeClient: the shared record cleared and the previous context released, then the
    // context to the orthogonal, oblique, panoramic and segment managers; a release reaches all four.
    void OnContextVolume(ContextVolume* context) override;
    void OnContextVolumeReleased() override;

    // A new volume: the previous context is released (the defaults of the new extent are not written
    // into it), the side selection goes to the segment manager, then the extent to the four managers
    // in order; the segment manager's answer. An inverted extent changes nothing (false).
    bool SetVolumeExtent(const CutPlanesManagerBase::Extent& extent, int sideSelection);
    // The manager of the type's family back to its defaults; nothing for other types.
    void Reset(int layoutType);
    void UpdateColors();
    Visualization::Core::CurvedSurfaceToVtkRef GetCurvedSurfaceToVtk() const;

    // The manager's range as the shared range, when it has a valid one; false otherwise (also for a type
    // without a manager).
    bool StoreRange(int layoutType);
    double GetSharedRangeMin() const;
    double GetSharedRangeMax() const;
    double GetSharedPosition() const;
    void ClearSharedRange();
    void SetSharedRange(double lower, double upper);
    void SetSharedRangeAndPosition(double lower, double upper, double position);
    void SetSharedPosition(double position);

    // IVolumeCutPlanes: the voxel bounds (x0, x1, y0, y1, z0, z1) rounded to whole voxels, with the
    // volume's side code as the side selection; ResetManager is Reset.
    void Initialise(const double bounds[6], int sideCode) override;
    void ResetManager(int layoutType) override;
    // The panoramic manager's surface geometry (GetCurvedSurfaceToVtk).
    bool GetPanoramicSurface(Visualization::Core::CurvedSurfaceToVtkRef& geometry) override;

    // ILayoutCutPlanes: the scout tool's value and range are the shared record.
    void SetScoutValue(double value) override;
    void SetScoutRange(double lower, double upper, double value) override;
    double GetScoutLower() const override;
    double GetScoutUpper() const override;
    bool TakeScoutRange(int layoutType) override;
    // The oblique manager's extent, plane matrices and crop box (centre and edges). Setting takes a
    // different valid extent first, the planes when their matrices give a centre inside the cube, then
    // the crop box; a state holding a value that is no finite number is refused.
    void GetOrientedState(OrientedPlanesState& state) override;
    void SetOrientedState(const OrientedPlanesState& state) override;
    // The plane of the pipeline type (PL_Z: the orthogonal one); false for a type without a plane of
    // its own or a plane without axes (an inactive segment).
    bool GetCutPlaneMatrix(int pipelineType, std::array<double, 16>& matrix) override;
    // The slicing tool's (Slicing::SlicingTool): whether every slice of the view can be drawn on its
    // localizer; the first slice numbers of the layout's views, which the captures are numbered from; the
    // images a view shows (with the reference views' positions); the view's series followed by its
    // reference views' centre images as localizers.
    bool IsSlicingReady(const VisuViewInfo& view) override;
    void PrepareSlicing(const std::vector<VisuViewInfo>& views) override;
    SlicedImages RenderView(const VisuViewInfo& view, const std::vector<VisuViewInfo>& references) override;
    SlicedImages SliceView(const VisuViewInfo& view, const std::vector<VisuViewInfo>& references) override;
    void NumberAsMainImage(SlicedImage& image, int number) override;
    void NumberAsImage(SlicedImage& image, int number) override;
    void MergeImage(SlicedImage& image, SlicedImage& into) override;

private:
    friend class Visualization::Singleton<CutPlanes>;
    CutPlanes();

    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};

namespace Visualization {

// Installs the process-wide cut planes into the two seams the library calls them through (the layouts'
// and the volume set-up's), in that order; the program's start-up calls it and its main keeps the
// tokens.
void InstallCutPlanes(Orvane::ServiceTokens& tokens);

} // namespace Visualization
