#pragma once

#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamMouseMode.h"
#include "Core/Parameters/VeloParamPrint.h"
#include "Core/Parameters/VeloParamSlicingResult.h"
#include "Core/Slicing/PersistentSlicePresets.h"
#include "Core/Slicing/Presets.h"

#include <wx/string.h>

#include <memory>
#include <utility>
#include <vector>

class VeloGraphicalObject;
class VeloParamViewIntegration;
class VeloParameters;

namespace VeloCore::SlicingTool {

class ISlicingView;

// The slicing tool's controller: it keeps every tab's slice types (the stored presets of
// "SlicePresets.xml", the application's presets of this run and a reference copy), edits the working
// set of the tab it serves, adapts it to the loaded volume, sends the current slice type to the views
// of its own graphical object ("Slicing Tool") and of the same volume, follows their answers, asks for
// the extraction and lists its result. Every request names the manager as requester and runs
// synchronously, the views' answers included. Its views (the slicing panel) are refreshed after each
// change.
//
// State: 1 stored (the working set equals the reference presets), 2 applied (it equals the application
// presets), 3 adjusted (values were adapted; the message says which), 4 only asked for (becomes 3 with a
// message, else 5), 5 modified, 6 the slice count was adapted. GUI thread.
class SlicingManager : public VeloNotificationHandlerDefault {
public:
    enum State { Stored = 1, Applied = 2, Adjusted = 3, Recheck = 4, Modified = 5, CountAdjusted = 6 };

    SlicingManager();
    // Sends the mouse mode of the opening again when the stored one changed meanwhile.
    ~SlicingManager() override;
    SlicingManager(const SlicingManager&) = delete;
    SlicingManager& operator=(const SlicingManager&) = delete;

    // Prepares the tool for the tab whose 3D mode (code 4) the set holds; nothing without one. The
    // application's presets, when they hold a tab, replace the defaults of their tabs.
    void Initialise(const VeloParameters& parameters, const VeloParamPrint& print, const Presets& applicationPresets);

    bool RegisterView(ISlicingView* view);
    void UnregisterView(ISlicingView* view);
    void NotifyViews(bool full);

    void SelectSliceType(int sliceType);
    void SetSliceCount(int count);
    void SetSlicingMode(int mode);
    void SetAngleStep(int step);
    void SetSpacing(double spacing);
    void SetCountLocked(bool locked);
    void SetPrintTemplate(const wxFileName& file);
    void SetThicknessCount(int count);
    void SetIntegrationMode(int mode);
    void SetSeriesName(const wxString& name) { m_SeriesName = name; }
    const wxString& GetSeriesName() const { return m_SeriesName; }

    // Asks the views for the slices; false with "Invalid slice count." without a current slice type or
    // slices, else the result's success.
    bool Extract(bool print, wxString& error);
    void ReloadStoredPresets();
    void SaveStoredPresets();
    bool CanSaveStoredPresets() const;
    bool CanReloadStoredPresets() const;

    int GetCurrentSliceTypeId() const { return m_Current; }
    Presets GetApplicationPresets() const { return m_Application; }
    // The working set in ascending slice type; with the flag only the active entries.
    std::vector<std::pair<int, SliceType>> ListSliceTypes(bool activeOnly) const;
    SliceType GetCurrentSliceType() const;
    // The working set's entry of the current slice type; a default record when there is none.
    SliceType& CurrentSliceType();
    wxString GetCurrentMessage() const { return GetCurrentSliceType().GetMessage(); }
    int GetCurrentSliceCount() const { return GetCurrentSliceType().m_SliceCount; }
    bool HasWarning() const { return m_State == Adjusted || m_State == CountAdjusted; }
    int GetState() const { return m_State; }
    int GetTabKind() const { return m_TabKind; }
    VeloGraphicalObject* GetGraphicalObject() const { return m_Object.get(); }
    bool IsImplantSliceTypeAllowed() const { return m_Print.m_Selection; }
    const VeloParamSlicingResult& GetLastResult() const { return m_LastResult; }

    // Every state change: the working set equal to the application or the reference presets shows so,
    // except for a request of 6.
    void SetState(int requested);

    void OnViewIntegration(const VeloParamViewIntegration* parameter, bool own) override;
    void OnViewSlicing(const VeloParamViewSlicing* parameter, bool own) override;
    void OnMouseMode(const VeloParamMouseMode* parameter, bool own) override;
    void OnSlicingResult(const VeloParamSlicingResult* parameter, bool own) override;

private:
    bool WorkingSetEquals(const Presets& presets) const;
    bool HasCurrent() const;
    void LoadPresets(const VeloParameters& parameters);
    void BuildDefaultPresets(const VeloParameters& parameters, const std::vector<int>& tabKinds);
    void AdoptViewIntegrations(const VeloParameters& parameters);
    void MergeStoredPresets();
    void ImportApplicationPresets(const Presets& presets);
    void TakeSelectedSliceType();
    void ValidateWorkingSet();
    bool FitLocalisers(SliceType& entry);
    void ReloadWorkingSet();
    void PostSliceParameters();
    void PostViewIntegrations();
    void RequestViewIntegration(const VeloParamViewIntegration& integration);
    void UpdateViewIntegrationParameters(const VeloParameters& parameters, bool request);
    void ExportPreset(const wxString& name);

    std::unique_ptr<VeloGraphicalObject> m_Object;
    VeloParamPrint m_Print;
    wxString m_SeriesName;
    int m_LayoutMode = 0;
    std::vector<ISlicingView*> m_Views;
    int m_TabKind = 0;
    int m_Current = 0;
    Presets::Tab m_WorkingSet;
    int m_State = 0;
    PersistentSlicePresets m_Stored;
    Presets m_Application;
    Presets m_Reference;
    VeloParamMouseMode m_MouseMode;
    VeloParamSlicingResult m_LastResult;
    // The record a look-up of a missing current slice type hands out, so that nothing is inserted.
    SliceType m_None;
};

} // namespace VeloCore::SlicingTool
