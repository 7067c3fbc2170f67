#include "App/Windows/PatientDialog.h"

#include "DataSources/IOWrapperManager.h"
#include "VolumeLoading/DCMReader.h"
#include "VolumeLoading/VeloMedicalObject3DCallback.h"
#include "VolumeLoading/VeloVolumeDescription.h"

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>

namespace Velo {
namespace {

// The volume as the reader delivers it: the voxels, slice by slice, and its description.
class LoadedVolume : public VeloMedicalObject3DCallback {
public:
    bool AllocateVolume(int width, int height, int depth, int bits, bool) override {
        if (width <= 0 || height <= 0 || depth <= 0)
            return false;
        m_SliceBytes = static_cast<int64_t>(width) * height * ((bits + 7) / 8);
        m_Depth = depth;
        m_Voxels.assign(static_cast<std::size_t>(m_SliceBytes * depth), 0);
        m_Slices = 0;
        return true;
    }
    void* GetSliceBuffer(int index, int64_t byteCount) override {
        if (index < 0 || index >= m_Depth || byteCount != m_SliceBytes)
            return nullptr;
        return m_Voxels.data() + index * m_SliceBytes;
    }
    bool SetSlice(int index, const void* data, int64_t byteCount) override {
        void* place = GetSliceBuffer(index, byteCount);
        if (place == nullptr)
            return false;
        if (place != data)
            std::memcpy(place, data, static_cast<std::size_t>(byteCount));
        ++m_Slices;
        return true;
    }
    bool SetDescription(const VeloVolumeDescription& description) override {
        m_Description = description;
        return true;
    }
    bool Reset() override {
        m_Voxels.clear();
        m_Slices = 0;
        return true;
    }
    int Depth() const { return m_Depth; }
    int Slices() const { return m_Slices.load(); }

private:
    std::vector<unsigned char> m_Voxels;
    int64_t m_SliceBytes = 0;
    int m_Depth = 0;
    std::atomic<int> m_Slices{0};
    VeloVolumeDescription m_Description;
};

} // namespace

struct PatientDialog::Load {
    std::vector<std::string> files;
    LoadedVolume volume;
    VeloCore::DCMReader reader;
    std::thread thread;
    std::atomic<bool> done{false};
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
    Layout();
}

PatientDialog::~PatientDialog() {
    m_Timer->Stop();
    delete m_Timer;
    if (m_Load->thread.joinable()) {
        m_Load->reader.Cancel();
        m_Load->thread.join();
    }
}

void PatientDialog::Prepare(const wxString& volumePath, const wxString&) {
    m_ResultCode = 0;
    m_Load->files.clear();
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
    Load& load = *m_Load;
    load.thread = std::thread([&load] {
        load.loaded = load.reader.Load(&load.volume, load.files);
        load.done = true;
    });
    m_Timer->Start(100);
}

void PatientDialog::OnTimer(wxTimerEvent&) {
    const Load& load = *m_Load;
    if (load.volume.Depth() > 0)
        m_Gauge->SetValue(100 * load.volume.Slices() / load.volume.Depth());
    if (!load.done)
        return;
    m_Timer->Stop();
    m_Load->thread.join();
    if (IsModal())
        EndModal(m_Load->loaded ? wxID_OK : wxID_CANCEL);
}

int PatientDialog::GetLoadedSlices() const {
    return m_Load->loaded ? m_Load->volume.Slices() : 0;
}

} // namespace Velo
