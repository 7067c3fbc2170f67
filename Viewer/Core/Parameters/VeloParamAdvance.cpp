#include "Core/Parameters/VeloParamAdvance.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include <cmath>

using namespace VeloKeys::Advance;

namespace {

void ReadSwitch(VeloConfigPaths& paths, const VeloKeyword& key, bool& value) {
    wxString text;
    if (paths.ReadString(key.GetKey(), text, true))
        value = SwitchFromText(text);
}

// The number truncated toward zero to 64 bits, of which the low 32 are kept: -1 reads as 4294967295.
void ReadCount(VeloConfigPaths& paths, const VeloKeyword& key, std::uint32_t& value) {
    double number = 0.0;
    if (!paths.ReadDouble(key.GetKey(), number, true))
        return;
    const double truncated = std::trunc(number);
    const bool inRange = std::isfinite(truncated) && std::fabs(truncated) < 9.2e18;
    value = inRange
                ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(truncated)))
                : 0u;
}

void ReadText(VeloConfigPaths& paths, const VeloKeyword& key, wxString& value) {
    wxString text;
    if (paths.ReadString(key.GetKey(), text, true))
        value = text;
}

} // namespace

VeloParamAdvance::VeloParamAdvance() : VeloParameter(wxS("Advance")) {
    SetDefaults();
}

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
    ReadSwitch(paths, ParallelProjection3D, m_ParallelProjection);
    ReadText(paths, CrossSectionAdditionalOutput, m_CrossSectionAdditionalOutput);
    ReadSwitch(paths, ShowEquipmentOrigin, m_ShowEquipmentOrigin);
    ReadSwitch(paths, BestFitZoomBold, m_BestFitZoomBold);
    return true;
}
