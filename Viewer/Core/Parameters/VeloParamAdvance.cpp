/*
 * Keeps the "Advance" section in step with the configuration store. Load starts from the defaults
 * and lays the stored entries over them, so an entry that is absent keeps its default. Save loads
 * a second object from the same section, compares it with this one through IsEqual and writes only
 * when they differ. The small readers at the top and the lambdas in Save are counterparts, and
 * both address entries by key name within the path last given to VeloConfigPaths. A new value has
 * to be added to the defaults, Load, Save, ToString and IsEqual alike.
 */
#include "Core/Parameters/VeloParamAdvance.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include <cmath>

using namespace VeloKeys::Advance;

namespace {

// Changes the value only when the entry is found, which is what lets the defaults set before it
// survive. With no "unique instance" entry stored, for example, m_UniqueInstance stays true, while
// a stored "0" turns it off.
void ReadSwitch(VeloConfigPaths& paths, const VeloKeyword& key, bool& value) {
    wxString text;
    if (paths.ReadString(key.GetKey(), text, true))
        value = SwitchFromText(text);
}

// The number truncated toward zero to 64 bits, of which the low 32 are kept: -1 reads as 4294967295.
void ReadCount(VeloConfigPaths& paths, const VeloKeyword& key, std::uint32_t& value) {
    double number = 0.0;
    // A missing entry leaves the caller's default, such as 50000 for the decimation threshold,
    // whereas a number that is present but unusable becomes 0 further down.
    if (!paths.ReadDouble(key.GetKey(), number, true))
        return;
    const double truncated = std::trunc(number);
    // Converting a double to a 64-bit integer is undefined when the value does not fit, so NaN,
    // infinities and magnitudes from 9.2e18 up are refused first. The bound lies just below the
    // signed 64-bit limit of about 9.223e18.
    const bool inRange = std::isfinite(truncated) && std::fabs(truncated) < 9.2e18;
    // The signed step comes first because a negative double cannot be converted directly to an
    // unsigned type, while signed to unsigned wraps in a defined way. Thus 4294967297.9 is
    // truncated to 4294967297 and, with the low 32 bits kept, gives 1.
    value = inRange
                ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(truncated)))
                : 0u;
}

// Reads into a local text first, so the caller's value is touched only once the entry is known to
// exist.
void ReadText(VeloConfigPaths& paths, const VeloKeyword& key, wxString& value) {
    wxString text;
    if (paths.ReadString(key.GetKey(), text, true))
        value = text;
}

} // namespace

// Leaves the store alone: a new object holds the built-in defaults until Load is called.
VeloParamAdvance::VeloParamAdvance() : VeloParameter(wxS("Advance")) {
    SetDefaults();
}

// Serves callers that hold only a base reference; an argument already typed as VeloParamAdvance
// goes to the implicit copy constructor instead. The pointer form of dynamic_cast yields null for
// another kind of section rather than throwing, and the defaults are then used.
VeloParamAdvance::VeloParamAdvance(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamAdvance*>(&other))
        *this = *same;
    else
        SetDefaults();
}

// These values repeat the member initializers in the header, so a changed default has to be
// changed in both places. Load depends on every member being reset here, since otherwise a reused
// object would keep old values for entries that are not stored.
void VeloParamAdvance::SetDefaults() {
    m_SettingPage = false;
    m_UniqueInstance = true;
    m_ShowFilename = false;
    m_FiltersParameters = false;
    m_SegmentationTool = false;
    m_FilterTool = false;
    m_DraftMode = false;
    m_ShowBusinessMode = false;
    m_ShowOptimizationDialog = false;
    m_MeshImportTool = false;
    m_MeshDecimation = false;
    m_MeshDecimationThreshold = 50000;
    m_DistortedSnapshotDetection = false;
    m_Log = false;
    m_DisplayRoiVolume = false;
    m_LoggingLevel = 4;
    m_LoggingPath.clear();
    m_ScreenShotInReview = false;
    m_SlicesPresetPath.clear();
    m_CrossSectionAdditionalOutput.clear();
    m_ParallelProjection = false;
    m_ShowEquipmentOrigin = false;
    m_BestFitZoomBold = false;
}

bool VeloParamAdvance::Load(const wxString& suffix) {
    SetDefaults();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    // The readers below pass only key names, so the section must be selected before the first of
    // them runs.
    paths.SetPath(GetKeyPath(suffix), false);
    ReadSwitch(paths, SettingPage, m_SettingPage);
    ReadSwitch(paths, UniqueInstance, m_UniqueInstance);
    ReadSwitch(paths, ShowFilename, m_ShowFilename);
    ReadSwitch(paths, FiltersParameters, m_FiltersParameters);
    ReadSwitch(paths, SegmentationTool, m_SegmentationTool);
    ReadSwitch(paths, FilterTool, m_FilterTool);
    ReadSwitch(paths, DraftMode, m_DraftMode);
    ReadSwitch(paths, ShowBusinessMode, m_ShowBusinessMode);
    ReadSwitch(paths, ShowOptimizationDialog, m_ShowOptimizationDialog);
    ReadSwitch(paths, MeshImportTool, m_MeshImportTool);
    ReadSwitch(paths, MeshDecimation, m_MeshDecimation);
    ReadCount(paths, MeshDecimationThreshold, m_MeshDecimationThreshold);
    ReadSwitch(paths, DistortedSnapshotDetection, m_DistortedSnapshotDetection);
    ReadSwitch(paths, Log, m_Log);
    ReadSwitch(paths, DisplayRoiVolume, m_DisplayRoiVolume);
    ReadCount(paths, LoggingLevel, m_LoggingLevel);
    ReadText(paths, LoggingPath, m_LoggingPath);
    ReadText(paths, SlicesPresetPath, m_SlicesPresetPath);
    ReadSwitch(paths, ScreenShotInReview, m_ScreenShotInReview);
    // The key and the member differ in name here: ParallelProjection3D is stored,
    // m_ParallelProjection holds it.
    ReadSwitch(paths, ParallelProjection3D, m_ParallelProjection);
    ReadText(paths, CrossSectionAdditionalOutput, m_CrossSectionAdditionalOutput);
    ReadSwitch(paths, ShowEquipmentOrigin, m_ShowEquipmentOrigin);
    ReadSwitch(paths, BestFitZoomBold, m_BestFitZoomBold);
    return true;
}

bool VeloParamAdvance::Save(const wxString& suffix) {
    // Entries that are not stored count as their defaults in this comparison. Saving an untouched
    // object over an empty section therefore writes nothing and returns false.
    VeloParamAdvance stored;
    stored.Load(suffix);
    if (stored.IsEqual(*this))
        return false;
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    // Selected only after the comparison, because loading the stored copy sets the path as well.
    paths.SetPath(GetKeyPath(suffix), false);
    bool written = true;
    const auto writeSwitch = [&](const VeloKeyword& key, bool value) {
        // The write stands to the left of && so that it runs even after an earlier one has failed.
        // The other way round, the first failure would skip all the remaining entries.
        written = paths.WriteString(key.GetKey(), SwitchToText(value), true) && written;
    };
    const auto writeCount = [&](const VeloKeyword& key, std::uint32_t value) {
        // A double holds every 32-bit count exactly, so 4294967295 written here comes back
        // unchanged through ReadCount.
        written = paths.WriteDouble(key.GetKey(), static_cast<double>(value), true) && written;
    };
    const auto writeText = [&](const VeloKeyword& key, const wxString& value) {
        written = paths.WriteString(key.GetKey(), value, true) && written;
    };
    writeSwitch(SettingPage, m_SettingPage);
    writeSwitch(UniqueInstance, m_UniqueInstance);
    writeSwitch(ShowFilename, m_ShowFilename);
    writeSwitch(FiltersParameters, m_FiltersParameters);
    writeSwitch(SegmentationTool, m_SegmentationTool);
    writeSwitch(FilterTool, m_FilterTool);
    writeSwitch(DraftMode, m_DraftMode);
    writeSwitch(ShowBusinessMode, m_ShowBusinessMode);
    writeSwitch(ShowOptimizationDialog, m_ShowOptimizationDialog);
    writeSwitch(MeshImportTool, m_MeshImportTool);
    writeSwitch(MeshDecimation, m_MeshDecimation);
    writeCount(MeshDecimationThreshold, m_MeshDecimationThreshold);
    writeSwitch(DistortedSnapshotDetection, m_DistortedSnapshotDetection);
    writeSwitch(Log, m_Log);
    writeCount(LoggingLevel, m_LoggingLevel);
    writeText(LoggingPath, m_LoggingPath);
    writeSwitch(ScreenShotInReview, m_ScreenShotInReview);
    writeText(SlicesPresetPath, m_SlicesPresetPath);
    writeSwitch(ParallelProjection3D, m_ParallelProjection);
    writeSwitch(DisplayRoiVolume, m_DisplayRoiVolume);
    writeSwitch(ShowEquipmentOrigin, m_ShowEquipmentOrigin);
    writeSwitch(BestFitZoomBold, m_BestFitZoomBold);
    return FinishSave(written);
}

// Lists the values in the order Save writes them, with the cross-section output added after the
// slices preset path.
wxString VeloParamAdvance::ToString() const {
    wxString text;
    const auto line = [&text](const VeloKeyword& key, const wxString& value) {
        text << TextEntry(key, value) << wxS("\n");
    };
    const auto count = [](std::uint32_t value) { return wxString::Format(wxS("%u"), value); };
    line(SettingPage, FormatSwitch(m_SettingPage));
    line(UniqueInstance, FormatSwitch(m_UniqueInstance));
    line(ShowFilename, FormatSwitch(m_ShowFilename));
    line(FiltersParameters, FormatSwitch(m_FiltersParameters));
    line(SegmentationTool, FormatSwitch(m_SegmentationTool));
    line(FilterTool, FormatSwitch(m_FilterTool));
    line(DraftMode, FormatSwitch(m_DraftMode));
    line(ShowBusinessMode, FormatSwitch(m_ShowBusinessMode));
    line(ShowOptimizationDialog, FormatSwitch(m_ShowOptimizationDialog));
    line(MeshImportTool, FormatSwitch(m_MeshImportTool));
    line(MeshDecimation, FormatSwitch(m_MeshDecimation));
    line(MeshDecimationThreshold, count(m_MeshDecimationThreshold));
    line(DistortedSnapshotDetection, FormatSwitch(m_DistortedSnapshotDetection));
    line(Log, FormatSwitch(m_Log));
    line(LoggingLevel, count(m_LoggingLevel));
    line(LoggingPath, m_LoggingPath);
    line(ScreenShotInReview, FormatSwitch(m_ScreenShotInReview));
    line(SlicesPresetPath, m_SlicesPresetPath);
    line(CrossSectionAdditionalOutput, m_CrossSectionAdditionalOutput);
    line(ParallelProjection3D, FormatSwitch(m_ParallelProjection));
    line(DisplayRoiVolume, FormatSwitch(m_DisplayRoiVolume));
    line(ShowEquipmentOrigin, FormatSwitch(m_ShowEquipmentOrigin));
    line(BestFitZoomBold, FormatSwitch(m_BestFitZoomBold));
    return text;
}

// Decides whether Save writes at all: a member left out here can change without ever causing a
// write on its own. Texts compare with case counting, so a path that differs only in case is a
// difference.
bool VeloParamAdvance::IsEqual(const VeloParamAdvance& other) const {
    return m_SettingPage == other.m_SettingPage && m_UniqueInstance == other.m_UniqueInstance &&
           m_ShowFilename == other.m_ShowFilename && m_FiltersParameters == other.m_FiltersParameters &&
           m_SegmentationTool == other.m_SegmentationTool && m_FilterTool == other.m_FilterTool &&
           m_DraftMode == other.m_DraftMode && m_ShowBusinessMode == other.m_ShowBusinessMode &&
           m_ShowOptimizationDialog == other.m_ShowOptimizationDialog &&
           m_MeshImportTool == other.m_MeshImportTool && m_MeshDecimation == other.m_MeshDecimation &&
           m_MeshDecimationThreshold == other.m_MeshDecimationThreshold &&
           m_DistortedSnapshotDetection == other.m_DistortedSnapshotDetection && m_Log == other.m_Log &&
           m_DisplayRoiVolume == other.m_DisplayRoiVolume && m_LoggingLevel == other.m_LoggingLevel &&
           m_LoggingPath == other.m_LoggingPath && m_ScreenShotInReview == other.m_ScreenShotInReview &&
           m_SlicesPresetPath == other.m_SlicesPresetPath &&
           m_ParallelProjection == other.m_ParallelProjection &&
           m_ShowEquipmentOrigin == other.m_ShowEquipmentOrigin &&
           m_BestFitZoomBold == other.m_BestFitZoomBold;
}
