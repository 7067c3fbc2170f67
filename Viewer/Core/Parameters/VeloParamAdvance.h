#pragma once

#include "Core/Config/VeloParameter.h"

#include <cstdint>

// The viewer's advanced and diagnostic switches ("Advance", per-user store): whether a second instance
// may start, whether and how the viewer logs to a file, the cross-section output, and the display
// options start-up hands to the visualization library. Every reader loads a fresh section.
class VeloParamAdvance : public VeloParameter {
public:
    VeloParamAdvance();

    void SetDefaults() override;
    // Reads every present entry; a switch is on unless its text is exactly "0", the two counts are the
    // low 32 bits of the number truncated toward zero. Always true.
    bool Load(const wxString& suffix) override;

    bool m_SettingPage = false;
    bool m_UniqueInstance = true;
    bool m_ShowFilename = false;
    bool m_FiltersParameters = false;
    bool m_SegmentationTool = false;
    bool m_FilterTool = false;
    bool m_DraftMode = false;
    bool m_ShowBusinessMode = false;
    bool m_ShowOptimizationDialog = false;
    bool m_MeshImportTool = false;
    bool m_MeshDecimation = false;
    std::uint32_t m_MeshDecimationThreshold = 50000;
    bool m_DistortedSnapshotDetection = false;
    bool m_Log = false;
    bool m_DisplayRoiVolume = false;
    std::uint32_t m_LoggingLevel = 4;
    wxString m_LoggingPath;
    bool m_ScreenShotInReview = false;
    wxString m_SlicesPresetPath;
    wxString m_CrossSectionAdditionalOutput;
    bool m_ParallelProjection = false;
    bool m_ShowEquipmentOrigin = false;
    bool m_BestFitZoomBold = false;
};
