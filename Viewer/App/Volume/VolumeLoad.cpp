#include "App/Volume/VolumeLoad.h"

namespace Velo {

VolumeLoad::~VolumeLoad() {
    Cancel();
}

bool VolumeLoad::Start(VeloMedicalObject3DCallback* volume, std::vector<std::string> files,
                       std::function<void()> ended) {
    if (m_Thread.joinable() || volume == nullptr)
        return false;
    m_Done = false;
    m_Loaded = false;
    m_Thread = std::thread([this, volume, files = std::move(files), ended = std::move(ended)] {
        m_Loaded = m_Reader.Load(volume, files);
        m_Done = true;
        if (ended)
            ended();
    });
    return true;
}

bool VolumeLoad::Finish() {
    if (!m_Thread.joinable())
        return false;
    m_Thread.join();
    return m_Loaded;
}

void VolumeLoad::Cancel() {
    if (!m_Thread.joinable())
        return;
    m_Reader.Cancel();
    m_Thread.join();
}

} // namespace Velo
