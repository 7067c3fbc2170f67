/*
 * Keeps the display preferences in memory in one private block of values and tells listeners when
 * they change. Most setters compare the new value with the stored one, store it and then emit a
 * signal carrying it, so a repeated value stays quiet. The settings from mesh decimation to filter
 * blend are stored without a signal, so their readers have to ask again. Numbers are mostly taken
 * as given: only the two column counts are raised to a minimum, and indexes and bit numbers are
 * checked. Colours and sliding directions live in objects of their own, handed out by reference.
 */
#include "Visualization/Preferences/CVisuPreferences.h"

#include "VisuCore/Enums/FilterType.h"
#include "VisuCore/Enums/SynchronizationMode.h"
#include "Visualization/Processing/ImageFilter.h"

#include <cmath>

// The initialisers are the defaults a new preferences object starts with. The blank line in the
// middle divates nothing at run time but marks a rule: setters of the fields above it emit a
// signal, setters of those below it do not.
class CVisuPreferences::Values {
public:
    // Negative components mean no spacing has been given yet: GetVoxelSpacing answers 1, 1, 1
    // until all three are positive.
    Vector3d voxelSpacing{-1.0, -1.0, -1.0};
    int reviewMaxColumnCount = 8;
    int reviewColumnCount = 5;
    // One bit per decoration, one mask per index. 29 is binary 11101, so bit 1 is off in the first
    // mask; 27 is 11011, so bit 2 is off in the second.
    std::uint32_t decorationMasks[2] = {29, 27};
    bool recentreOnZoomOut = true;
    bool minZoomIsBestFit = false;
    bool maxZoomCoversBestFit = false;
    bool centreWhenFitting = true;
    bool frontToBack = true;
    bool headToFeet = true;
    bool leftToRight = true;
    bool buccalToLingual = true;
    bool showEquipmentOrigin = false;
    bool bestFitZoomBold = false;
    double autoClippingThreshold = 30.0;
    std::uint32_t renderingQuality = 1;
    bool shading = true;
    int preferredVolumeMapper = 0;
    bool parallelProjection = false;
    int defaultSegmentSyncMode = SynchronizationMode::SM_NO;
    double imageResample = 1.0;
    double depthResample = 0.9381443298969072;
    bool thickSliceLinearInterpolation = true;
    int lengthUnit = UnitMillimetre;
    int measureFontSize = 12;
    std::uint32_t kitImplantVisibility = 0;
    double lateralityParameter = 2.0;

    bool meshDecimation = false;
    int meshDecimationThreshold = 50000;
    int annotationFont = 2;
    double listImageResample = 3.0;
    double listDepthResample = 2.0;
    double viewListFactors[2] = {2.0, 2.0};
    bool serializeNxOverlays = true;
    bool serializeVisuOverlays = true;
    int filterType = FilterType::FILTER_ANTIGAUSSIAN;
    // Matches the default filter type above. The pairing holds only at the start, since type and
    // parameters are set separately afterwards.
    std::string filterParameters = ImageFilter::GetDefaultParameters(FilterType::FILTER_ANTIGAUSSIAN);
    float filterBlend = 0.0f;
};

namespace {

// The value is stored before the signal goes out, so a listener that calls the getter already sees
// the new one. The comparison is exact, also for doubles, and field, value and signal must share
// the type T or the call does not compile.
template <class T> void StoreAndEmit(CVisuPreferences* sender, T& stored, T value, VisuSignal<T>& signal) {
    if (stored == value)
        return;
    stored = value;
    signal.Emit(sender, value);
}

// Guards the two-element arrays, both the decoration masks and the view list factors.
bool IsPairIndex(int maskIndex) {
    return maskIndex == 0 || maskIndex == 1;
}

// Shifting a 32-bit value by a negative count or by 32 and more is undefined in C++, so callers
// test the bit before they shift.
bool IsMaskBit(int bit) {
    return bit >= 0 && bit < 32;
}

} // namespace

CVisuPreferences::CVisuPreferences() : m_Values(std::make_unique<Values>()) {}

// Defaulted here and not in the class definition because the unique_ptr needs the complete Values
// type to delete it.
CVisuPreferences::~CVisuPreferences() = default;

// The fallback is all or nothing: a stored 0.5, 0.5, 0 comes back as 1, 1, 1, not with only the
// last axis replaced. Callers can therefore divide by the result.
Vector3d CVisuPreferences::GetVoxelSpacing() const {
    return IsVoxelSpacingValid() ? m_Values->voxelSpacing : Vector3d(1.0, 1.0, 1.0);
}

// Gives the raw value, the initial -1, -1, -1 included, for callers that must tell a real spacing
// from the fallback.
Vector3d CVisuPreferences::GetStoredVoxelSpacing() const {
    return m_Values->voxelSpacing;
}

// Zero is not valid, and neither is NaN, since a comparison with NaN is false.
bool CVisuPreferences::IsVoxelSpacingValid() const {
    const Vector3d& s = m_Values->voxelSpacing;
    return s.x > 0.0 && s.y > 0.0 && s.z > 0.0;
}

// Stores any numbers, valid or not, so passing negative ones takes GetVoxelSpacing back to its
// fallback. One signal covers all three axes.
void CVisuPreferences::SetVoxelSpacing(double x, double y, double z) {
    Vector3d& s = m_Values->voxelSpacing;
    if (s.x == x && s.y == y && s.z == z)
        return;
    s = Vector3d(x, y, z);
    VoxelSpacingChanged.Emit(this, s);
}

int CVisuPreferences::GetReviewMaxColumnCount() const {
    return m_Values->reviewMaxColumnCount;
}

// The minimum of 1 is applied before the comparison: setting 0 while 1 is stored changes nothing
// and emits nothing, and listeners get the raised value, not the one passed in.
void CVisuPreferences::SetReviewMaxColumnCount(int count) {
    StoreAndEmit(this, m_Values->reviewMaxColumnCount, count < 1 ? 1 : count, ReviewMaxColumnCountChanged);
}

int CVisuPreferences::GetReviewColumnCount() const {
    return m_Values->reviewColumnCount;
}

// Has the same minimum of 1 but does not look at the maximum count: 12 is stored as 12 even while
// the maximum is 8.
void CVisuPreferences::SetReviewColumnCount(int count) {
    StoreAndEmit(this, m_Values->reviewColumnCount, count < 1 ? 1 : count, ReviewColumnCountChanged);
}

// An index other than 0 or 1 reads as an empty mask, so IsDecorationBitSet answers false for it
// without a check of its own.
std::uint32_t CVisuPreferences::GetDecorationMask(int maskIndex) const {
    return IsPairIndex(maskIndex) ? m_Values->decorationMasks[maskIndex] : 0;
}

// The range test stands first so that the shift is not evaluated for a bit outside 0 to 31.
bool CVisuPreferences::IsDecorationBitSet(int bit, int maskIndex) const {
    return IsMaskBit(bit) && (GetDecorationMask(maskIndex) & (1u << bit)) != 0;
}

// A bad index or bit is ignored without a signal. Listeners receive the single bit, its mask index
// and the new state, not the whole mask.
void CVisuPreferences::SetDecorationBit(int bit, int maskIndex, bool on) {
    if (!IsPairIndex(maskIndex) || !IsMaskBit(bit))
        return;
    std::uint32_t& mask = m_Values->decorationMasks[maskIndex];
    // From the default 29, turning bit 1 on gives 29 | 2 = 31 and turning bit 0 off gives 28.
    // Turning bit 0 on gives 29 again, and the call ends without a signal.
    const std::uint32_t changed = on ? mask | (1u << bit) : mask & ~(1u << bit);
    if (changed == mask)
        return;
    mask = changed;
    DecorationMaskChanged.Emit(this, bit, maskIndex, on);
}

bool CVisuPreferences::GetRecentreOnZoomOut() const {
    return m_Values->recentreOnZoomOut;
}

void CVisuPreferences::SetRecentreOnZoomOut(bool value) {
    StoreAndEmit(this, m_Values->recentreOnZoomOut, value, RecentreOnZoomOutChanged);
}

bool CVisuPreferences::GetMinZoomIsBestFit() const {
    return m_Values->minZoomIsBestFit;
}

void CVisuPreferences::SetMinZoomIsBestFit(bool value) {
    StoreAndEmit(this, m_Values->minZoomIsBestFit, value, MinZoomIsBestFitChanged);
}

bool CVisuPreferences::GetMaxZoomCoversBestFit() const {
    return m_Values->maxZoomCoversBestFit;
}

void CVisuPreferences::SetMaxZoomCoversBestFit(bool value) {
    StoreAndEmit(this, m_Values->maxZoomCoversBestFit, value, MaxZoomCoversBestFitChanged);
}

bool CVisuPreferences::GetCentreWhenFitting() const {
    return m_Values->centreWhenFitting;
}

void CVisuPreferences::SetCentreWhenFitting(bool value) {
    StoreAndEmit(this, m_Values->centreWhenFitting, value, CentreWhenFittingChanged);
}

bool CVisuPreferences::GetFrontToBack() const {
    return m_Values->frontToBack;
}

void CVisuPreferences::SetFrontToBack(bool value) {
    StoreAndEmit(this, m_Values->frontToBack, value, FrontToBackChanged);
}

bool CVisuPreferences::GetHeadToFeet() const {
    return m_Values->headToFeet;
}

void CVisuPreferences::SetHeadToFeet(bool value) {
    StoreAndEmit(this, m_Values->headToFeet, value, HeadToFeetChanged);
}

bool CVisuPreferences::GetLeftToRight() const {
    return m_Values->leftToRight;
}

void CVisuPreferences::SetLeftToRight(bool value) {
    StoreAndEmit(this, m_Values->leftToRight, value, LeftToRightChanged);
}

bool CVisuPreferences::GetBuccalToLingual() const {
    return m_Values->buccalToLingual;
}

void CVisuPreferences::SetBuccalToLingual(bool value) {
    StoreAndEmit(this, m_Values->buccalToLingual, value, BuccalToLingualChanged);
}

bool CVisuPreferences::GetShowEquipmentOrigin() const {
    return m_Values->showEquipmentOrigin;
}

void CVisuPreferences::SetShowEquipmentOrigin(bool value) {
    StoreAndEmit(this, m_Values->showEquipmentOrigin, value, ShowEquipmentOriginChanged);
}

bool CVisuPreferences::GetBestFitZoomBold() const {
    return m_Values->bestFitZoomBold;
}

void CVisuPreferences::SetBestFitZoomBold(bool value) {
    StoreAndEmit(this, m_Values->bestFitZoomBold, value, BestFitZoomBoldChanged);
}

double CVisuPreferences::GetAutoClippingThreshold() const {
    return m_Values->autoClippingThreshold;
}

// Compared exactly, so even the smallest difference from the stored threshold is announced, unlike
// the laterality parameter, which has a tolerance.
void CVisuPreferences::SetAutoClippingThreshold(double value) {
    StoreAndEmit(this, m_Values->autoClippingThreshold, value, AutoClippingThresholdChanged);
}

std::uint32_t CVisuPreferences::GetRenderingQuality() const {
    return m_Values->renderingQuality;
}

void CVisuPreferences::SetRenderingQuality(std::uint32_t value) {
    StoreAndEmit(this, m_Values->renderingQuality, value, RenderingQualityChanged);
}

bool CVisuPreferences::GetShading() const {
    return m_Values->shading;
}

void CVisuPreferences::SetShading(bool value) {
    StoreAndEmit(this, m_Values->shading, value, ShadingChanged);
}

int CVisuPreferences::GetPreferredVolumeMapper() const {
    return m_Values->preferredVolumeMapper;
}

// The code is stored without a range check, so whoever reads it has to cope with values that stand
// for no mapper.
void CVisuPreferences::SetPreferredVolumeMapper(int value) {
    StoreAndEmit(this, m_Values->preferredVolumeMapper, value, PreferredVolumeMapperChanged);
}

bool CVisuPreferences::GetParallelProjection() const {
    return m_Values->parallelProjection;
}

void CVisuPreferences::SetParallelProjection(bool value) {
    StoreAndEmit(this, m_Values->parallelProjection, value, ParallelProjectionChanged);
}

int CVisuPreferences::GetDefaultSegmentSyncMode() const {
    return m_Values->defaultSegmentSyncMode;
}

void CVisuPreferences::SetDefaultSegmentSyncMode(int mode) {
    StoreAndEmit(this, m_Values->defaultSegmentSyncMode, mode, DefaultSegmentSyncModeChanged);
}

double CVisuPreferences::GetImageResample() const {
    return m_Values->imageResample;
}

void CVisuPreferences::SetImageResample(double value) {
    StoreAndEmit(this, m_Values->imageResample, value, ImageResampleChanged);
}

double CVisuPreferences::GetDepthResample() const {
    return m_Values->depthResample;
}

void CVisuPreferences::SetDepthResample(double value) {
    StoreAndEmit(this, m_Values->depthResample, value, DepthResampleChanged);
}

bool CVisuPreferences::GetThickSliceLinearInterpolation() const {
    return m_Values->thickSliceLinearInterpolation;
}

void CVisuPreferences::SetThickSliceLinearInterpolation(bool value) {
    StoreAndEmit(this, m_Values->thickSliceLinearInterpolation, value, ThickSliceLinearInterpolationChanged);
}

int CVisuPreferences::GetLengthUnit() const {
    return m_Values->lengthUnit;
}

// Emits on every call, even when the unit stays the same, so listeners must not take the signal as
// proof of a change.
void CVisuPreferences::SetLengthUnit(int unit) {
    m_Values->lengthUnit = unit;
    LengthUnitChanged.Emit(this, unit);
}

int CVisuPreferences::GetMeasureFontSize() const {
    return m_Values->measureFontSize;
}

void CVisuPreferences::SetMeasureFontSize(int size) {
    StoreAndEmit(this, m_Values->measureFontSize, size, MeasureFontSizeChanged);
}

std::uint32_t CVisuPreferences::GetKitImplantVisibility() const {
    return m_Values->kitImplantVisibility;
}

void CVisuPreferences::SetKitImplantVisibility(std::uint32_t mask) {
    StoreAndEmit(this, m_Values->kitImplantVisibility, mask, KitImplantVisibilityChanged);
}

double CVisuPreferences::GetLateralityParameter() const {
    return m_Values->lateralityParameter;
}

void CVisuPreferences::SetLateralityParameter(double value) {
    // Differences under 0.0001 are dropped: from 2.0, a value of 2.00005 is ignored and 2.001 is
    // stored. The stored value does not move on a dropped call, so small steps still count once
    // they add up. Written as a negated >= so that NaN is turned away too, which a plain < would
    // let through.
    if (!(std::fabs(value - m_Values->lateralityParameter) >= 0.0001))
        return;
    m_Values->lateralityParameter = value;
    LateralityParameterChanged.Emit(this, value);
}

bool CVisuPreferences::GetMeshDecimation() const {
    return m_Values->meshDecimation;
}

// The first of the setters without a signal: the new value takes effect when someone next reads
// it.
void CVisuPreferences::SetMeshDecimation(bool value) {
    m_Values->meshDecimation = value;
}

int CVisuPreferences::GetMeshDecimationThreshold() const {
    return m_Values->meshDecimationThreshold;
}

void CVisuPreferences::SetMeshDecimationThreshold(int value) {
    m_Values->meshDecimationThreshold = value;
}

int CVisuPreferences::GetAnnotationFont() const {
    return m_Values->annotationFont;
}

void CVisuPreferences::SetAnnotationFont(int font) {
    m_Values->annotationFont = font;
}

double CVisuPreferences::GetListImageResample() const {
    return m_Values->listImageResample;
}

void CVisuPreferences::SetListImageResample(double value) {
    m_Values->listImageResample = value;
}

double CVisuPreferences::GetListDepthResample() const {
    return m_Values->listDepthResample;
}

void CVisuPreferences::SetListDepthResample(double value) {
    m_Values->listDepthResample = value;
}

// Gives 0.0 for an index other than 0 or 1, so a caller that divides by the factor has to check
// its index first.
double CVisuPreferences::GetViewListFactor(int index) const {
    return IsPairIndex(index) ? m_Values->viewListFactors[index] : 0.0;
}

// A value for any other index is dropped without notice.
void CVisuPreferences::SetViewListFactor(int index, double value) {
    if (IsPairIndex(index))
        m_Values->viewListFactors[index] = value;
}

bool CVisuPreferences::GetSerializeNxOverlays() const {
    return m_Values->serializeNxOverlays;
}

void CVisuPreferences::SetSerializeNxOverlays(bool value) {
    m_Values->serializeNxOverlays = value;
}

bool CVisuPreferences::GetSerializeVisuOverlays() const {
    return m_Values->serializeVisuOverlays;
}

void CVisuPreferences::SetSerializeVisuOverlays(bool value) {
    m_Values->serializeVisuOverlays = value;
}

int CVisuPreferences::GetCurrentFilterType() const {
    return m_Values->filterType;
}

// Leaves the filter parameters as they are, so a caller that switches the type has to set matching
// parameters itself.
void CVisuPreferences::SetCurrentFilterType(int filterType) {
    m_Values->filterType = filterType;
}

// The reference points into this object: it shows later changes by SetCurrentFilterParameters and
// must not be kept beyond the object's life. Copy the string to hold on to a value.
const std::string& CVisuPreferences::GetCurrentFilterParameters() const {
    return m_Values->filterParameters;
}

// The text is stored as it comes, without being parsed or compared with the current filter type.
void CVisuPreferences::SetCurrentFilterParameters(const std::string& parameters) {
    m_Values->filterParameters = parameters;
}

float CVisuPreferences::GetCurrentFilterBlend() const {
    return m_Values->filterBlend;
}

// Not limited to a range, so the value reads back exactly as it was set.
void CVisuPreferences::SetCurrentFilterBlend(float blend) {
    m_Values->filterBlend = blend;
}

// The caller gets the member itself, so edits made through the reference do not pass through any
// setter or signal of this class.
VisuPreferencesColor& CVisuPreferences::GetColors() {
    return m_Colors;
}

// Shared in the same way as the colours: all callers work on one object, which lives as long as
// these preferences.
VisuPreferencesSlidingDirections& CVisuPreferences::GetSlidingDirections() {
    return m_SlidingDirections;
}
