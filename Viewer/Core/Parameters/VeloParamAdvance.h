#pragma once

#include "Core/Config/VeloParameter.h"

#include <cstdint>

// The viewer's advanced and diagnostic switches ("Advance", per-user store): which optional tools and
// preference pages exist, whether a second instance may start, whether and how the viewer logs to a
// file, the cross-section output, how imported meshes are decimated, and the display options start-up
// hands to the visualization library. Every reader loads a fresh section; the advanced settings page
// is the only writer.
class VeloParamAdvance : public VeloParameter {
public:
    VeloParamAdvance();
    // The section name of the other, and its values when it is an advanced section too.
    explicit VeloParamAdvance(const VeloParameter& other);

    void SetDefaults() override;
    // Reads every present entry; a switch is on unless its text is exactly "0", the two counts are the
    // low 32 bits of the number truncated toward zero. Always true.
    bool Load(const wxString& suffix) override;
    // Writes every value but the cross-section output when the stored section differs from this one;
    // false when nothing differed, or when a write (or the store's write-out) failed.
    bool Save(const wxString& suffix) override;
    wxString ToString() const override;

    // Every value but the cross-section output, which is only ever read.
    bool IsEqual(const VeloParamAdvance& other) const;
    bool Differs(const VeloParamAdvance& other) const { return !IsEqual(other); }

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
