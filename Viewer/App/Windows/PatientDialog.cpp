#include "App/Windows/PatientDialog.h"

#include "App/Volume/VeloMedicalObject3D.h"
#include "App/Volume/VolumeLoad.h"
#include "App/Windows/MainFrame.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "DataSources/IOWrapperManager.h"
#include "VisuWx/WxRenderingSupport.h"
#include "Visualization/Layouts/VolumeMapper.h"

#include <vector>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>

namespace Velo {

struct PatientDialog::Load {
    wxString name;
    std::vector<std::string> files;
    // The registry's volume, filled on the load's thread; the GUI thread leaves it alone until the load
    // is finished.
    VeloMedicalObject3D* volume = nullptr;
    VolumeLoad load;
    bool started = false;
    bool loaded = false;
};

PatientDialog::PatientDialog(wxWindow* parent, wxWindowID id)
    : ModalDialog(parent, id, wxGetTranslation("Patient"), wxDefaultPosition, wxSize(420, 130), 0,
                  "PatientDialog"),
      m_Load(std::make_unique<Load>()) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    auto* title = new wxStaticText(this, wxID_ANY, wxGetTranslation("Patient"), wxDefaultPosition,
                                   wxDefaultSize, wxALIGN_CENTRE, "staticText");
    title->SetForegroundColour(*wxWHITE);
    sizer->Add(title, 0, wxEXPAND | wxALL, 8);
    m_Gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(380, 18));
    sizer->Add(m_Gauge, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 8);
    sizer->Add(new wxButton(this, wxID_CANCEL, wxGetTranslation("Cancel")), 0,
               wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_Timer = new wxTimer(this);
    Bind(wxEVT_TIMER, &PatientDialog::OnTimer, this);
    Bind(wxEVT_BUTTON, &PatientDialog::OnCancel, this, wxID_CANCEL);
    Layout();
}

PatientDialog::~PatientDialog() {
    m_Timer->Stop();
    delete m_Timer;
    m_Load->load.Cancel();
}

void PatientDialog::Prepare(const wxString& volumePath, const wxString&) {
    m_ResultCode = 0;
    m_Load->files.clear();
    m_Load->name = volumePath;
    if (volumePath.empty())
        return;
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    IOWrapper::FileNameList files;
    if (source == nullptr || !source->GetVolumeFileNames(files) || files.empty()) {
        m_ResultCode = wxID_CANCEL;
        return;
    }
    for (const wxFileName& file : files)
        m_Load->files.emplace_back(file.GetFullPath().utf8_str());
}

int PatientDialog::ShowModal() {
    if (!m_Load->files.empty())
        CallAfter(&PatientDialog::StartLoad);
    return ModalDialog::ShowModal();
}

void PatientDialog::StartLoad() {
    // A dialog ended before its load could start loads nothing.
    if (!IsModal())
        return;
    Load& load = *m_Load;
    // Making the volume deletes the one loaded before, with the library's layouts and views.
    load.volume = dynamic_cast<VeloMedicalObject3D*>(MedicalObjectRegistry::GetOrCreate(load.name, 1));
    // The load's end is handled as soon as the GUI thread is free for it; the timer stays for an end
    // that came before the handler was queued. A call still queued when the dialog goes goes with it.
    load.started = load.load.Start(load.volume, load.files, [this] { CallAfter(&PatientDialog::OnLoadEnded); });
    m_Timer->Start(100);
    // While the series loads, the GUI thread makes what the first views need whatever the volume: the
    // display's graphics driver and what it tells, and the ray caster's tables.
    if (load.started) {
        VisuWx::WxRenderingSupport::DisplayRenderer();
        Visualization::VolumeMapper::PrepareToolkitTables();
    }
}

void PatientDialog::OnTimer(wxTimerEvent&) {
    OnLoadEnded();
}

void PatientDialog::OnLoadEnded() {
    Load& load = *m_Load;
    if (!m_Timer->IsRunning() || (load.started && !load.load.IsDone()))
        return;
    m_Timer->Stop();
    load.loaded = load.load.Finish();
    m_Gauge->SetValue(100);
    if (load.loaded && !load.volume->LoadIntoVisualization(std::string()))
        load.loaded = false;
    if (load.loaded) {
        // The views of the main frame's tabs show the volume.
        if (auto* frame = dynamic_cast<MainFrame*>(GetParent()))
            frame->ShowPatient(load.name);
    } else if (load.volume != nullptr) {
        MedicalObjectRegistry::Remove(load.name);
        load.volume = nullptr;
    }
    if (IsModal())
        EndModal(load.loaded ? wxID_OK : wxID_CANCEL);
}

void PatientDialog::OnCancel(wxCommandEvent&) {
    // The load stops and its volume goes: nothing is set up or shown after the dialog ended, and a 3D
    // charge already started goes with the volume.
    m_Timer->Stop();
    Load& load = *m_Load;
    load.load.Cancel();
    load.loaded = false;
    if (load.volume != nullptr) {
        MedicalObjectRegistry::Remove(load.name);
        load.volume = nullptr;
    }
    if (IsModal())
        EndModal(wxID_CANCEL);
}

int PatientDialog::GetLoadedSlices() const {
    return m_Load->loaded && m_Load->volume != nullptr ? m_Load->volume->GetDimensionZ() : 0;
}

} // namespace Velo
