#pragma once

#include "App/Manager/IViewerDialogs.h"

namespace Velo {

// The viewer's dialogs of this library as the application manager makes them: the patient dialog
// ("PatientDialog"), the patient information dialog ("PatientInformationDialog"), the analyses
// dialog ("AnalysisDialog"), the scout dialog ("VeloScoutDialog"), the slicing dialog ("VeloSlicingDialog"),
// the scalpel dialog ("VeloScalpelDialog"), the preferences dialog ("VeloSettingsDialog"), the colour-set
// manager ("3dAdjustementManagerDialog") and the windowing-preset manager ("MPRAdjustementManagerDialog"), each destroyed when its
// handle goes. The viewer's main installs one
// (Services::ViewerDialogs). GUI thread.
class ToolDialogs : public IViewerDialogs {
public:
    std::unique_ptr<IPatientDialog> CreatePatientDialog(wxWindow* parent) override;
    std::unique_ptr<IPatientInformationDialog> CreatePatientInformationDialog(wxWindow* parent,
                                                                              const wxString& title) override;
    std::unique_ptr<IAnalysesDialog> CreateAnalysesDialog(wxWindow* parent, const wxString& title) override;
    std::unique_ptr<IScoutDialog> CreateScoutDialog(wxWindow* parent, const wxString& title) override;
    std::unique_ptr<ISlicingDialog> CreateSlicingDialog(wxWindow* parent, const wxString& title) override;
    std::unique_ptr<IScalpelDialog> CreateScalpelDialog(wxWindow* parent, const VeloParamScalpel& scalpel) override;
    std::unique_ptr<IPreferencesDialog> CreatePreferencesDialog(wxWindow* parent, const wxString& title) override;
    std::unique_ptr<IPresetManagerDialog> CreateColourSetManager(wxWindow* parent, const VeloParameters& parameters,
                                                                 const VeloParam3DAdjustment& adjustment) override;
    std::unique_ptr<IPresetManagerDialog> CreateWindowingPresetManager(
        wxWindow* parent, const VeloParameters& parameters, const VeloParamImageAdjustment& adjustment) override;
    wxWindow* CreateOptimizationDialog(wxWindow* parent, const wxString& title) override;
};

} // namespace Velo
