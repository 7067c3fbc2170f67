#pragma once

#include "VisuCore/CutPlanes/CurvedSurfaceRef.h"
#include "VisuCore/Entities/Color.h"
#include "Visualization/CutPlanes/CropBoxData.h"
#include "Visualization/CutPlanes/CutPlanesCutToolManager.h"

#include <memory>
#include <vector>

class CCutPlaneTool;
class PanoramicCurveCache;
class CVisuPoint;

// The cut planes of the panoramic layouts (LYT_PANORAMIC family): the curved surface that unrolls the
// volume along a curve drawn in an axial slice (the dental arch, or the temporal bone), with its
// lateral offset and its vertical span; the cross-section plane standing across the curve at one of its
// samples, optionally tilted about its horizontal axis; the axial plane; the crop box around the
// region. Plane ids: 0 the surface (its position is the offset), 1 the cross-section (its position is
// the sample index), 2 the axial plane (its slice). Every change of the curve, the cross-section or the
// span is written into the volume context at once as a resample tool record. Voxel coordinates; the
// curve lies in the x-y plane; millimetre values come from the preferences. Nothing throws on a plane
// id. GUI thread only.
class CutPlanesPanoManager : public CutPlanesCutToolManager {
public:
    // No curve, tool kind e_Resample.
    CutPlanesPanoManager();
    ~CutPlanesPanoManager() override;

    // Restores the first stored resample tool when it is active. A stored value that is no finite number
    // or beyond the voxel indices refuses the record (the reset state stays); stored control points are
    // limited to the volume's x-y extent.
    void SetContextVolume(ContextVolume* context) override;
    // ApplyRange, then the crop box and the record.
    bool SetRange(double lower, double upper) override;
    // No tilt, no offset, the cross-section in the middle of the curve, the axial plane in the middle of
    // the span with its default axes.
    void Reset() override;
    // The surface's span with a curve; z0 and z1 without.
    double GetRangeMin() const override;
    double GetRangeMax() const override;
    bool IsRangeValid() const override;
    Visualization::Core::CutPlane* GetPlane(int id) override;
    bool StepPlane(int id, const Vector3d& direction) override;
    bool MovePlaneThrough(int id, const Vector3d& point) override;
    double GetPlanePosition(int id) const override;
    double GetPlanePositionAt(int id, double spacing, int index) const override;
    void GetPlaneRange(int id, double& minimum, double& maximum) const override;
    bool SetPlanePosition(int id, double position) override;
    // The view-depth directions: (0, s, 0) for the surface and (s, 0, 0) for the cross-section, s being
    // +1 for a curve drawn left to right and -1 otherwise; the axial plane's normal.
    Vector3d GetPlaneNormal(int id) const override;
    // The record of tool 0 when a context is attached; false otherwise.
    bool SaveToContext() override;

    // ILayoutPlaneManager.
    bool HasCurve() const override;
    bool SetCurveFromPoints(const std::vector<CVisuPoint>& points) override;
    bool ReplaceCurveFromPoints(const std::vector<CVisuPoint>& points) override;
    bool IsPreviewingCurve() const override { return m_PreviewShown; }
    // SetContextVolumeKeepingCurve (context, true).
    void ReloadContextTools(ContextVolume& context) override;
    // 0 CurveChanged, 1 RangeChanging, 2 CrossSectionWidthChanged.
    VisuSignal<>* GetChangeSignal(int index) override;
    // PL_PANO and PL_PATH: the curve's sample at the cross-section, at the middle height.
    bool GetViewPoint(int pipelineType, std::array<double, 3>& point) const override;
    int GetCurrentSample() const override;
    std::array<double, 2> GetCurvePoint(int sample) const override;
    bool ProjectOnCurve(double x, double y, int& sample, std::array<double, 2>& point,
                        std::array<double, 2>& normal) const override;
    double GetMiddleHeight() const override;
    double GetTilt() const override;
    // The cross-section tilted by that angle (radians), not limited: callers limit with ClampTilt.
    bool SetTilt(double tilt) override;
    double GetMaxTilt() const override;
    std::array<double, 3> GetPlaneAxis1() const override;
    std::array<double, 3> GetPlaneCentre() const override;
    double GetSecondPlaneWidth() const override;
    void SetSecondPlaneWidth(double width) override;
    void SetOffset(int offset) override;
    // The height limited to the span.
    double TakeHeight(double height) override;
    void SetCrossSectionSample(int sample) override;

    Visualization::Core::CurvedSurface& GetCurvedSurface();
    const Visualization::Core::CurvedSurface& GetCurvedSurface() const;
    Visualization::Core::CurvedSurfaceRef GetCurvedSurfaceRef() const;
    int GetSampleCount() const;
    Visualization::Core::CutPlane& GetCrossSectionPlane();
    CropBoxData& GetCropBox();
    int GetCrossSectionIndex() const;
    // floor(surface offset + 0.5).
    int GetOffset() const;
    double GetCrossSectionWidth() const;
    double GetCrossSectionHeight() const;
    double GetSurfaceCentreZ() const;
    Vector3d GetCrossSectionAxis() const;
    Vector3d GetCrossSectionCentre() const;
    // The minimum height with a known spacing (30 mm by the z spacing); the widths stay.
    void GetCrossSectionLimits(double& minimumHeight, double& minimumWidth, double& maximumWidth) const;
    // The sample of the offset curve facing the cross-section.
    int GetOffsetCurveIndex() const;
    // The cross-section `index` slices of `spacing` away from the current one (tilted by `tilt`);
    // false without a curve or beyond its samples. Nothing changes.
    bool GetCrossSectionGeometry(int index, double spacing, double tilt, Vector3d& origin, Vector3d& axis1,
                                 Vector3d& axis2, Vector3d& normal, double& width, double& height) const;

    // Limited to the samples.
    bool SetCrossSectionIndex(int index);
    bool StepCrossSection(int step);
    void ChangeTilt(double delta);
    bool SetCrossSectionWidth(double width);
    // Limited to half the cross-section width (rounded half away from zero); false for no number.
    bool SetOffset(double offset);
    void StoreTilt(double tilt);
    bool CentreCrossSection(double width, double height);
    // Every change of the cross-section goes through here: false, nothing changed, without a curve, for
    // a sample beyond it or a centre outside the volume's z extent.
    bool PlaceCrossSection(int index, double tilt, double centreZ, double width, double height);
    // The vertical span of the surface; false when refused (a bound that is no number, or an upper below
    // the lower bound) or when the cross-section cannot follow.
    bool ApplyRange(double lower, double upper) override;
    void UpdateCropBox();
    bool ResetGeometry();

    bool SetCurve(const Visualization::Core::CurvedCut& curve, double referenceHeight, int kind);
    bool SetCurveAndNotify(const Visualization::Core::CurvedCut& curve, double referenceHeight, int kind,
                           bool createObject);
    // The curve of that kind with its graphic object in place of the resample objects there are: the
    // curve is tried first, and only once it is taken do the old objects go (their curve, and the
    // measures and notes of the views along it, with them); false, the old arch kept, when it is not.
    bool ReplaceCurve(const Visualization::Core::CurvedCut& curve, double referenceHeight, int kind);
    bool SetCurveOfCurrentKind(const Visualization::Core::CurvedCut& curve, double referenceHeight,
                               bool createObject);
    // A curve being drawn, shown as it grows (SetCurve of the current kind, no object made); the curve
    // before the first preview is kept for RestoreCurve.
    bool PreviewCurve(const Visualization::Core::CurvedCut& curve, double referenceHeight);
    // The curve drawn to its end: the current kind's curve and its graphic object in place of the arch
    // drawn before (ReplaceCurve); the kept curve goes. False, the preview still shown, when refused.
    bool SetFinalCurve(const Visualization::Core::CurvedCut& curve, double referenceHeight);
    // A drawing abandoned or refused: the curve from before its first preview again (none cleared), the
    // measures and notes of its views kept; nothing without a preview.
    void RestoreCurve();
    // Refused (false, nothing changed) for a point within one voxel of its neighbour, an index beyond
    // the control points or a curve that would leave the volume; the cross-section keeps its place
    // along the curve.
    bool MoveControlPoint(int index, const Vector2d& point);
    // Shortened per axis so that no control point leaves the volume.
    bool TranslateCurve(const Vector2d& delta);
    void ClearCurve() override;
    void ResetState();
    void SetCurveColor(const Visualization::Entities::Color& color);
    // Mode 1 creating (the curve there is stays until a new one is drawn), 2 editing, 0 none; an
    // ObjectType row of the resample kind sets the tool kind.
    bool SetEditMode(int mode, int objectTypeRow) override;
    // A curve restored from a context converted from an older document survives the next reset once.
    void SetContextVolumeKeepingCurve(ContextVolume* context, bool keep);
    bool SaveTool(int index);
    bool RestoreFromTool(const CCutPlaneTool* tool);

    // The cache kept in step with the curve (not owned; none: the process-wide cache of intersections
    // with point sets is emptied).
    void SetCurveCache(PanoramicCurveCache* cache);

    // A tilt beyond pi / 4 either side is limited to it; true when it changed.
    static bool ClampTilt(double& tilt);
    static int ToObjectType(int toolKind);
    static int ToToolKind(int objectTypeRow);

    VisuSignal<> CrossSectionChanged;
    VisuSignal<> CrossSectionWidthChanged;
    VisuSignal<> TiltChanged;
    VisuSignal<> SurfaceChanged;
    VisuSignal<> CurveChanged;
    VisuSignal<Visualization::Entities::Color> CurveColorChanged;
    VisuSignal<> Destroyed;
    VisuSignal<> CurveCleared;
    VisuSignal<> DirectionChanged;
    VisuSignal<> CropBoxChanged;

protected:
    // The path, Z plane and panoramic colours of the preferences, followed from then on.
    void ApplyColors() override;
    // The curve goes (unless kept once), the state and geometry reset, the axial plane in the middle.
    void ResetPlanes() override;

private:
    // The arch curve through the points (x, y) at the z of the last one, the preferences' colours taken;
    // false for a point that is no number.
    bool CurveOfPoints(const std::vector<CVisuPoint>& points, Visualization::Core::CurvedCut& curve,
                       double& referenceHeight);
    bool IsInsideExtent(const Vector2d& point) const;
    void TakeCurveIntoCaches();
    void ClearCurveCache();
    void OnCrossSectionChanged();
    void OnSurfaceChanged();
    void OnCurveChanged();

    Visualization::Core::CutPlane m_CrossSectionPlane;
    Visualization::Core::CurvedSurfaceRef m_Surface;
    double m_RangeBottom = 0.0;
    CropBoxData m_CropBox;
    int m_CrossSectionIndex = 0;
    double m_Tilt = 0.0;
    bool m_KeepCurveOnReset = false;
    // The curve and height before the preview of a drawing, while one is shown (and while it is put
    // back).
    bool m_PreviewShown = false;
    Visualization::Core::CurvedCut m_StoredCurve;
    double m_StoredHeight = 0.0;
    int m_StoredKind = 0;
    // The kind the curve there is was set as; the tool kind follows the mode (a temporal bone drawn over
    // an arch).
    int m_CurveKind = 0;
    PanoramicCurveCache* m_CurveCache = nullptr;
};
