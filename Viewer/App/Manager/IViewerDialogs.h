#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>

class VeloGraphicalObject;
class VeloParam3DAdjustment;
class VeloParamImageAdjustment;
class VeloParamPrint;
class VeloParamScalpel;
class VeloParamScoutTool;
class VeloParameters;
class wxWindow;

namespace VeloCore {
struct PatientInfoRecord;
namespace SlicingTool {
class Presets;
}
} // namespace VeloCore

namespace Velo {

// The patient dialog as the application manager runs it: given the volume (the data source's volume
// identifier; none: the user is asked for a file) and the analysis to open (none: the volume's default
// one), then shown modally. Right after Load a return code of cancel means that the user chose no file:
// the main frame has been asked to close and the dialog is not to be shown. GUI thread.
class IPatientDialog {
public:
    virtual ~IPatientDialog() = default;
    virtual void Load(const wxString& volume, const wxString& analysis) = 0;
    // The analysis opened on the volume loaded already, which is not read again; an error on the way
    // opens the analysis left (`previous`) again.
    virtual void OpenOnTheLoadedVolume(const wxString& volume, const wxString& analysis, const wxString& previous) = 0;
    virtual int GetReturnCode() const = 0;
    // wxID_OK once an analysis of the volume was opened.
    virtual int ShowModal() = 0;
};

// The read-only description of the loaded volume. GUI thread.
class IPatientInformationDialog {
public:
    virtual ~IPatientInformationDialog() = default;
    virtual void SetData(const VeloCore::PatientInfoRecord& record) = 0;
    virtual int ShowModal() = 0;
};

// The analyses of a volume: listed, created, renamed, removed; OK names the analysis to open. GUI
// thread.
class IAnalysesDialog {
public:
    virtual ~IAnalysesDialog() = default;
    virtual void SetVolume(const wxString& volume) = 0;
    virtual int ShowModal() = 0;
    // The analysis chosen with OK; empty when none.
    virtual wxString GetSelectedAnalysis() const = 0;
};

// The scout tool over the volume: its input (the views' parameters and the scout request) given, then
// shown modally over its parent, of the size and place the caller gave it. GUI thread.
class IScoutDialog {
public:
    virtual ~IScoutDialog() = default;
    virtual void SetInput(const VeloParameters& parameters, const VeloParamScoutTool& scout) = 0;
    virtual void SetSize(const wxSize& size) = 0;
    virtual void Centre() = 0;
    virtual int ShowModal() = 0;
};

// The slicing tool: sized and centred on its parent, given the views' parameters, the slicing request
// and the application's slicing presets, then shown modally; it ends with OK (printed), Cancel or the
// identifier of its "Review" button (extracted for review). GUI thread.
class ISlicingDialog {
public:
    virtual ~ISlicingDialog() = default;
    virtual void SetSize(const wxSize& size) = 0;
    virtual void Centre() = 0;
    virtual void SetInput(const VeloParameters& parameters, const VeloParamPrint& print,
                          const VeloCore::SlicingTool::Presets& presets) = 0;
    virtual int ShowModal() = 0;
    virtual int GetReviewId() const = 0;
};

// The virtual scalpel's dialog on a region: placed, given the set that opened it, then shown modally.
// GUI thread.
class IScalpelDialog {
public:
    virtual ~IScalpelDialog() = default;
    // Sized and centred on its parent.
    virtual void Place(const wxSize& size) = 0;
    virtual void Init(VeloParameters& parameters) = 0;
    virtual int ShowModal() = 0;
};

// The preferences dialog: its pages' requests sent to the views of a graphical object, then shown
// modally, centred. GUI thread.
class IPreferencesDialog {
public:
    virtual ~IPreferencesDialog() = default;
    virtual void AttachPages(VeloGraphicalObject* object) = 0;
    virtual int ShowModal() = 0;
};

// A preset manager (colour sets, windowing presets) made on the calling view's set and its current
// adjustment: sized and centred on its parent, then shown modally. GUI thread.
class IPresetManagerDialog {
public:
    virtual ~IPresetManagerDialog() = default;
    virtual void Place(const wxSize& size) = 0;
    // wxID_OK when the chosen preset was applied.
    virtual int ShowModal() = 0;
};

// Makes the viewer's own dialogs (the patient, patient information, analyses, scout, slicing, scalpel
// and preferences dialogs, the colour-set and windowing-preset managers, the optimisation dialog),
// which live in the viewer's tool library; the viewer's main installs it
// (Velo::Services::ViewerDialogs). None
// installed: none of them opens. GUI thread.
class IViewerDialogs {
public:
    virtual std::unique_ptr<IPatientDialog> CreatePatientDialog(wxWindow* parent) = 0;
    virtual std::unique_ptr<IPatientInformationDialog> CreatePatientInformationDialog(wxWindow* parent,
                                                                                      const wxString& title) = 0;
    virtual std::unique_ptr<IAnalysesDialog> CreateAnalysesDialog(wxWindow* parent, const wxString& title) = 0;
    virtual std::unique_ptr<IScoutDialog> CreateScoutDialog(wxWindow* parent, const wxString& title) = 0;
    virtual std::unique_ptr<ISlicingDialog> CreateSlicingDialog(wxWindow* parent, const wxString& title) = 0;
    // On a copy of the scalpel section.
    virtual std::unique_ptr<IScalpelDialog> CreateScalpelDialog(wxWindow* parent, const VeloParamScalpel& scalpel) = 0;
    virtual std::unique_ptr<IPreferencesDialog> CreatePreferencesDialog(wxWindow* parent, const wxString& title) = 0;
    virtual std::unique_ptr<IPresetManagerDialog> CreateColourSetManager(wxWindow* parent,
                                                                         const VeloParameters& parameters,
                                                                         const VeloParam3DAdjustment& adjustment) = 0;
    virtual std::unique_ptr<IPresetManagerDialog> CreateWindowingPresetManager(
        wxWindow* parent, const VeloParameters& parameters, const VeloParamImageAdjustment& adjustment) = 0;
    // The modeless tuning window of the visualization library ("OptimizationDialog"), not yet shown;
    // it lives until its parent goes.
    virtual wxWindow* CreateOptimizationDialog(wxWindow* parent, const wxString& title) = 0;

protected:
    ~IViewerDialogs() = default;
};

} // namespace Velo
