#include "Tools/Patient/LoadingThread.h"

#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "VolumeLoading/DCMReader.h"
#include "Windows/NativeEvents.h"

namespace Velo {

LoadingThread::LoadingThread() : LoadingThread(nullptr) {}

LoadingThread::LoadingThread(std::unique_ptr<IVolumeReader> reader, VolumeLoad::ThreadStarter starter)
    : m_Load(std::move(reader), std::move(starter)) {}

LoadingThread::~LoadingThread() {
    // Nothing is posted once the thread is joined; what was posted before goes with this handler.
    Cancel();
}

int LoadingThread::Start(const wxString& name, std::vector<std::string> files, std::function<void(int)> ended) {
    if (m_Running)
        return 0;
    m_Volume = MedicalObjectRegistry::MakeVolume();
    if (m_Volume == nullptr)
        return 0;
    const int number = ++m_Number;
    m_Name = name;
    m_Ended = std::move(ended);
    m_EndPosted = false;
    // The read's last step, on its thread: only a post of the number to the GUI thread.
    if (!m_Load.Start(m_Volume.get(), std::move(files), [this, number] {
            CallAfter([this, number] {
                if (m_Ended)
                    m_Ended(number);
            });
            m_EndPosted = true;
            if (m_PromptEnd)
                VantelGUIFramework::Utils::DeliverQueuedEventsSoon();
        })) {
        m_Volume.reset();
        return 0;
    }
    m_Running = true;
    return number;
}

void LoadingThread::SetPromptEnd(bool prompt) {
    // Only as it is switched on: from then on, the load's thread asks for it as it posts the end.
    if (!m_PromptEnd.exchange(prompt) && prompt && m_EndPosted)
        VantelGUIFramework::Utils::DeliverQueuedEventsSoon();
}

bool LoadingThread::IsCurrent(int number) const {
    return m_Running && number == m_Number;
}

int LoadingThread::Finish(int number, bool& modalityNotRecognised) {
    modalityNotRecognised = false;
    m_Failure.clear();
    if (!IsCurrent(number))
        return VeloCore::DCMReader::StatusNoVolume;
    m_Running = false;
    const bool read = m_Load.Finish();
    int status = read ? 0 : m_Load.GetStatus();
    if (!read)
        m_Failure = m_Load.GetFailure();
    if (!read && status == 0)
        status = VeloCore::DCMReader::StatusNoVolume;
    std::unique_ptr<VeloMedicalObject3DInfo> volume = std::move(m_Volume);
    modalityNotRecognised = volume != nullptr && !volume->IsModalityRecognised();
    if (status == 0 && !MedicalObjectRegistry::Adopt(m_Name, std::move(volume)))
        status = VeloCore::DCMReader::StatusNoVolume;
    // A volume not registered goes here, on the GUI thread.
    volume.reset();
    return status;
}

void LoadingThread::Cancel() {
    if (!m_Running)
        return;
    m_Running = false;
    m_Load.Cancel();
    m_Volume.reset();
}

} // namespace Velo
