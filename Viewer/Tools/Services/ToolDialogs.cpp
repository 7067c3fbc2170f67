/*
 * Puts each tool dialog behind a small handle that implements one of the viewer's dialog
 * interfaces, so callers prepare, show and question it without knowing its class. A factory method
 * allocates the dialog and wraps it in a handle, which forwards the caller's calls. Results are
 * read from the dialog itself, so after ShowModal and before the handle is released. The
 * optimization dialog is the exception: it is handed out as a bare window with no handle to
 * destroy it.
 */
#include "Tools/Services/ToolDialogs.h"

#include "Tools/Analyses/AnalysesDialog.h"
#include "Tools/Dialogs/Adjustement3dMngrDlg.h"
#include "Tools/Dialogs/AdjustementMPRMngrDlg.h"
#include "Tools/Dialogs/DlgOptimization.h"
#include "Tools/Dialogs/ScoutDialog.h"
#include "Tools/Dialogs/SlicingDialog.h"
#include "Tools/Dialogs/ScalpelDialog.h"
#include "Tools/Patient/PatientDialog.h"
#include "Tools/Patient/PatientInformationDialog.h"
#include "Tools/Settings/SettingsDialog.h"

namespace Velo {
namespace {

// A dialog that lives as long as its handle; destroyed by the toolkit once its events are done.
template <typename Dialog> class Owned {
public:
    // The dialog must come from new and not be null, as the destructor and both operators use it
    // unchecked. The toolkit deletes child windows with their parent, so the handle has to go
    // before the parent window does.
    explicit Owned(Dialog* dialog) : m_Dialog(dialog) {}
    ~Owned() { m_Dialog->Destroy(); }
    // A copy would call Destroy on the same dialog a second time. There is no move either, so the
    // handles are built in place by make_unique and passed on by pointer.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Dialog& operator*() const { return *m_Dialog; }
    Dialog* operator->() const { return m_Dialog; }

private:
    Dialog* m_Dialog;
};

class PatientDialogHandle : public IPatientDialog {
public:
    explicit PatientDialogHandle(wxWindow* parent) : m_Dialog(new PatientDialog(parent)) {}
    void Load(const wxString& volume, const wxString& analysis) override { m_Dialog->Load(volume, analysis); }
    void OpenOnTheLoadedVolume(const wxString& volume, const wxString& analysis, const wxString& previous) override {
        m_Dialog->OpenOnTheLoadedVolume(volume, analysis, previous);
    }
    int GetReturnCode() const override { return m_Dialog->GetReturnCode(); }
    int ShowModal() override { return m_Dialog->ShowModal(); }

private:
    Owned<PatientDialog> m_Dialog;
};

class PatientInformationHandle : public IPatientInformationDialog {
public:
    PatientInformationHandle(wxWindow* parent, const wxString& title)
        : m_Dialog(new PatientInformationDialog(parent, wxID_ANY, title)) {}
    void SetData(const VeloCore::PatientInfoRecord& record) override { m_Dialog->SetData(record); }
    int ShowModal() override { return m_Dialog->ShowModal(); }

private:
    Owned<PatientInformationDialog> m_Dialog;
};

class AnalysesHandle : public IAnalysesDialog {
public:
    AnalysesHandle(wxWindow* parent, const wxString& title) : m_Dialog(new AnalysesDialog(parent, wxID_ANY, title)) {}
    void SetVolume(const wxString& volume) override { m_Dialog->SetVolume(volume); }
    int ShowModal() override { return m_Dialog->ShowModal(); }
    wxString GetSelectedAnalysis() const override { return m_Dialog->GetSelectedAnalysis(); }

private:
    Owned<AnalysesDialog> m_Dialog;
};

// The scalpel is given at construction, the parameter set later by Init. That reference is not
// const, so the caller's own set can be changed through it.
class ScalpelHandle : public IScalpelDialog {
public:
    ScalpelHandle(wxWindow* parent, const VeloParamScalpel& scalpel)
        : m_Dialog(new ScalpelDialog(parent, wxID_ANY, scalpel)) {}
    void Place(const wxSize& size) override {
        // Size first, because centring works from the current size. A dialog 400 wide centred on
        // an area 1000 wide starts at 300; widened to 600 afterwards, it would span 300 to 900
        // instead of 200 to 800.
        m_Dialog->SetSize(size);
        m_Dialog->Centre();
    }
    void Init(VeloParameters& parameters) override { m_Dialog->Init(parameters); }
    int ShowModal() override { return m_Dialog->ShowModal(); }

private:
    Owned<ScalpelDialog> m_Dialog;
};

class PreferencesHandle : public IPreferencesDialog {
public:
    PreferencesHandle(wxWindow* parent, const wxString& title) : m_Dialog(new SettingsDialog(parent, -1, title)) {}
    void AttachPages(VeloGraphicalObject* object) override { m_Dialog->AttachPages(object); }
    int ShowModal() override {
        // This dialog has no Place: it fits itself to its largest page when built, so it only
        // needs centring, at the size it has by now.
        m_Dialog->Centre();
        return m_Dialog->ShowModal();
    }

private:
    Owned<SettingsDialog> m_Dialog;
};

// A preset manager initialised on the set and adjustment it was made with.
template <typename Dialog> class PresetManagerHandle : public IPresetManagerDialog {
public:
    // The adjustment's type is deduced from the argument, so one handle serves both managers. A
    // type that the dialog's Init does not accept fails to compile at the factory method passing
    // it.
    template <typename Adjustment>
    PresetManagerHandle(wxWindow* parent, const VeloParameters& parameters, const Adjustment& adjustment)
        : m_Dialog(new Dialog(parent, -1)) {
        // Done in the constructor, so no caller can hold a manager that is not initialised. If
        // Init throws, m_Dialog is already built and its destructor still destroys the dialog.
        m_Dialog->Init(parameters, adjustment);
    }
    void Place(const wxSize& size) override {
        m_Dialog->SetSize(size);
        m_Dialog->Centre();
    }
    int ShowModal() override { return m_Dialog->ShowModal(); }

private:
    Owned<Dialog> m_Dialog;
};

} // namespace

std::unique_ptr<IPresetManagerDialog> ToolDialogs::CreateColourSetManager(wxWindow* parent,
                                                                          const VeloParameters& parameters,
                                                                          const VeloParam3DAdjustment& adjustment) {
    return std::make_unique<PresetManagerHandle<Adjustement3dMngrDlg>>(parent, parameters, adjustment);
}

std::unique_ptr<IPresetManagerDialog> ToolDialogs::CreateWindowingPresetManager(
    wxWindow* parent, const VeloParameters& parameters, const VeloParamImageAdjustment& adjustment) {
    return std::make_unique<PresetManagerHandle<AdjustementMPRMngrDlg>>(parent, parameters, adjustment);
}

wxWindow* ToolDialogs::CreateOptimizationDialog(wxWindow* parent, const wxString& title) {
    // Without an Owned around it, the window lives until it is destroyed itself or its parent is.
    return new DlgOptimization(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, "OptimizationDialog");
}

std::unique_ptr<IPatientDialog> ToolDialogs::CreatePatientDialog(wxWindow* parent) {
    return std::make_unique<PatientDialogHandle>(parent);
}

std::unique_ptr<IPatientInformationDialog> ToolDialogs::CreatePatientInformationDialog(wxWindow* parent,
                                                                                       const wxString& title) {
    return std::make_unique<PatientInformationHandle>(parent, title);
}

std::unique_ptr<IAnalysesDialog> ToolDialogs::CreateAnalysesDialog(wxWindow* parent, const wxString& title) {
    return std::make_unique<AnalysesHandle>(parent, title);
}

std::unique_ptr<IScoutDialog> ToolDialogs::CreateScoutDialog(wxWindow* parent, const wxString& title) {
    // Local to the function, so the slicing dialog's handle can bear the same name. Size and
    // centring are separate calls here, and the caller has to keep their order.
    class Handle : public IScoutDialog {
    public:
        Handle(wxWindow* parent, const wxString& title) : m_Dialog(new ScoutDialog(parent, wxID_ANY, title)) {}
        void SetInput(const VeloParameters& parameters, const VeloParamScoutTool& scout) override {
            m_Dialog->SetInput(parameters, scout);
        }
        void SetSize(const wxSize& size) override { m_Dialog->SetSize(size); }
        void Centre() override { m_Dialog->Centre(); }
        int ShowModal() override { return m_Dialog->ShowModal(); }

    private:
        Owned<ScoutDialog> m_Dialog;
    };
    return std::make_unique<Handle>(parent, title);
}

std::unique_ptr<ISlicingDialog> ToolDialogs::CreateSlicingDialog(wxWindow* parent, const wxString& title) {
    class Handle : public ISlicingDialog {
    public:
        Handle(wxWindow* parent, const wxString& title) : m_Dialog(new SlicingDialog(parent, wxID_ANY, title)) {}
        void SetSize(const wxSize& size) override { m_Dialog->SetSize(size); }
        void Centre() override { m_Dialog->Centre(); }
        void SetInput(const VeloParameters& parameters, const VeloParamPrint& print,
                      const VeloCore::SlicingTool::Presets& presets) override {
            m_Dialog->SetInput(parameters, print, presets);
        }
        int ShowModal() override { return m_Dialog->ShowModal(); }
        int GetReviewId() const override { return m_Dialog->GetReviewId(); }

    private:
        Owned<SlicingDialog> m_Dialog;
    };
    return std::make_unique<Handle>(parent, title);
}

std::unique_ptr<IScalpelDialog> ToolDialogs::CreateScalpelDialog(wxWindow* parent, const VeloParamScalpel& scalpel) {
    return std::make_unique<ScalpelHandle>(parent, scalpel);
}

// Each call builds a new dialog, whose constructor takes a memento of every page: Cancel goes back
// to the values of this opening, except on the annotations page.
std::unique_ptr<IPreferencesDialog> ToolDialogs::CreatePreferencesDialog(wxWindow* parent, const wxString& title) {
    return std::make_unique<PreferencesHandle>(parent, title);
}

} // namespace Velo
