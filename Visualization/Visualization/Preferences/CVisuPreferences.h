#pragma once

#include "VisuCore/Base/Singleton.h"
#include "VisuCore/Display/VisuPreferencesColor.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/Preferences/VisuPreferencesSlidingDirections.h"

#include <cstdint>
#include <memory>
#include <string>

// The library's user preferences: written by the application at start-up and from its preference
// pages, read by views, slicers, graphic objects and documents when they need them. A setting with a
// signal emits it (with this object as sender and the new value) only when a setter changes the value,
// unless stated otherwise; the settings without a signal are stored silently. The voxel spacing of the
// loaded volume lives here too: every conversion between millimetres and voxels, and the length units,
// depend on it. One instance, made on first use and destroyed at exit. GUI thread only, no lock.
class CVisuPreferences : public VisuObject, public Visualization::Singleton<CVisuPreferences> {
public:
    enum LengthUnit { UnitMillimetre = 0, UnitMils = 1, UnitInch = 2 };

    ~CVisuPreferences() override;

    // Voxel spacing in millimetres: (-1, -1, -1) until the loaded volume's is set; valid when all
    // three components are above 0. GetVoxelSpacing answers (1, 1, 1) while it is not valid. The
    // setter compares component by component.
    Vector3d GetVoxelSpacing() const;
    Vector3d GetStoredVoxelSpacing() const;
    bool IsVoxelSpacingValid() const;
    void SetVoxelSpacing(double x, double y, double z);
    VisuSignal<Vector3d> VoxelSpacingChanged;

    // Review lists: the largest and the default column count (8 and 5); values below 1 are taken as 1.
    int GetReviewMaxColumnCount() const;
    void SetReviewMaxColumnCount(int count);
    VisuSignal<int> ReviewMaxColumnCountChanged;
    int GetReviewColumnCount() const;
    void SetReviewColumnCount(int count);
    VisuSignal<int> ReviewColumnCountChanged;

    // The decorations of 2D views: mask 0 for views whose kind is not 1, mask 1 for views of kind 1
    // (29 and 27); bit 0 enables the 2D representations, bit 4 the slicer manipulators. The setter
    // emits (bit, mask index, on) when the bit changes; masks other than 0 and 1 and bits outside 0 to
    // 31 are ignored (and read as 0).
    std::uint32_t GetDecorationMask(int maskIndex) const;
    bool IsDecorationBitSet(int bit, int maskIndex) const;
    void SetDecorationBit(int bit, int maskIndex, bool on);
    VisuSignal<int, int, bool> DecorationMaskChanged;

    // Zoom and pan of 2D views.
    bool GetRecentreOnZoomOut() const;
    void SetRecentreOnZoomOut(bool value);
    VisuSignal<bool> RecentreOnZoomOutChanged;
    bool GetMinZoomIsBestFit() const;
    void SetMinZoomIsBestFit(bool value);
    VisuSignal<bool> MinZoomIsBestFitChanged;
    bool GetMaxZoomCoversBestFit() const;
    void SetMaxZoomCoversBestFit(bool value);
    VisuSignal<bool> MaxZoomCoversBestFitChanged;
    bool GetCentreWhenFitting() const;
    void SetCentreWhenFitting(bool value);
    VisuSignal<bool> CentreWhenFittingChanged;

    // Display orientation of 2D views.
    bool GetFrontToBack() const;
    void SetFrontToBack(bool value);
    VisuSignal<bool> FrontToBackChanged;
    bool GetHeadToFeet() const;
    void SetHeadToFeet(bool value);
    VisuSignal<bool> HeadToFeetChanged;
    bool GetLeftToRight() const;
    void SetLeftToRight(bool value);
    VisuSignal<bool> LeftToRightChanged;
    bool GetBuccalToLingual() const;
    void SetBuccalToLingual(bool value);
    VisuSignal<bool> BuccalToLingualChanged;

    bool GetShowEquipmentOrigin() const;
    void SetShowEquipmentOrigin(bool value);
    VisuSignal<bool> ShowEquipmentOriginChanged;
    bool GetBestFitZoomBold() const;
    void SetBestFitZoomBold(bool value);
    VisuSignal<bool> BestFitZoomBoldChanged;
    // The default thickness of the arch cut tool, millimetres (30).
    double GetAutoClippingThreshold() const;
    void SetAutoClippingThreshold(double value);
    VisuSignal<double> AutoClippingThresholdChanged;

    // 3D views.
    std::uint32_t GetRenderingQuality() const;
    void SetRenderingQuality(std::uint32_t value);
    VisuSignal<std::uint32_t> RenderingQualityChanged;
    bool GetShading() const;
    void SetShading(bool value);
    VisuSignal<bool> ShadingChanged;
    int GetPreferredVolumeMapper() const;
    void SetPreferredVolumeMapper(int value);
    VisuSignal<int> PreferredVolumeMapperChanged;
    bool GetParallelProjection() const;
    void SetParallelProjection(bool value);
    VisuSignal<bool> ParallelProjectionChanged;

    // SynchronizationMode row of new segment layouts (SM_NO).
    int GetDefaultSegmentSyncMode() const;
    void SetDefaultSegmentSyncMode(int mode);
    VisuSignal<int> DefaultSegmentSyncModeChanged;

    // Quality of the 2D slicers: pixel size and sample distance of slices (1.0 and 0.9381443298969072)
    // and the linear interpolation of thick slices (on).
    double GetImageResample() const;
    void SetImageResample(double value);
    VisuSignal<double> ImageResampleChanged;
    double GetDepthResample() const;
    void SetDepthResample(double value);
    VisuSignal<double> DepthResampleChanged;
    bool GetThickSliceLinearInterpolation() const;
    void SetThickSliceLinearInterpolation(bool value);
    VisuSignal<bool> ThickSliceLinearInterpolationChanged;

    // LengthUnit value; the setter emits on every call, changed or not.
    int GetLengthUnit() const;
    void SetLengthUnit(int unit);
    VisuSignal<int> LengthUnitChanged;
    int GetMeasureFontSize() const;
    void SetMeasureFontSize(int size);
    VisuSignal<int> MeasureFontSizeChanged;

    // Which implant parts are shown (bit i for part i).
    std::uint32_t GetKitImplantVisibility() const;
    void SetKitImplantVisibility(std::uint32_t mask);
    VisuSignal<std::uint32_t> KitImplantVisibilityChanged;
    // The laterality of slicing images (2.0); stored and emitted only when it moves by 0.0001 or more.
    double GetLateralityParameter() const;
    void SetLateralityParameter(double value);
    VisuSignal<double> LateralityParameterChanged;

    // Settings without a signal.
    bool GetMeshDecimation() const;
    void SetMeshDecimation(bool value);
    int GetMeshDecimationThreshold() const;
    void SetMeshDecimationThreshold(int value);
    // The font of the texts over 2D images: 1 Courier, 2 Arial (the default), 3 Times, others Courier.
    int GetAnnotationFont() const;
    void SetAnnotationFont(int font);
    // Slicer quality of view lists (3.0 and 2.0).
    double GetListImageResample() const;
    void SetListImageResample(double value);
    double GetListDepthResample() const;
    void SetListDepthResample(double value);
    // The two factors of 2D view lists (2.0 each), index 0 or 1; other indices read 0.
    double GetViewListFactor(int index) const;
    void SetViewListFactor(int index, double value);
    // Whether produced images carry their annotation layers ("measures", "notes") and their review
    // information (both true at start): what the facade reads where it writes an image's overlays.
    bool GetSerializeNxOverlays() const;
    void SetSerializeNxOverlays(bool value);
    bool GetSerializeVisuOverlays() const;
    void SetSerializeVisuOverlays(bool value);

    // The current 2D filter of the views: a FilterType row (FILTER_ANTIGAUSSIAN), its parameter text
    // (the default text of that row) and its blend (0). Set from the volume context when a volume is
    // set up.
    int GetCurrentFilterType() const;
    void SetCurrentFilterType(int filterType);
    const std::string& GetCurrentFilterParameters() const;
    void SetCurrentFilterParameters(const std::string& parameters);
    float GetCurrentFilterBlend() const;
    void SetCurrentFilterBlend(float blend);

    // The colours and the sliding directions owned by the preferences.
    VisuPreferencesColor& GetColors();
    VisuPreferencesSlidingDirections& GetSlidingDirections();

private:
    friend class Visualization::Singleton<CVisuPreferences>;
    CVisuPreferences();

    class Values;
    std::unique_ptr<Values> m_Values;
    VisuPreferencesColor m_Colors;
    VisuPreferencesSlidingDirections m_SlidingDirections;
};
