/*
 * Runs one volume read at a time on a separate thread and hands its result back through the join.
 * Start launches the work, which stores the outcome, raises the done flag and then notifies;
 * Finish or Cancel joins, and only then are the result and failure text the owner's to read.
 */
#include "App/Volume/VolumeLoad.h"

#include "VolumeLoading/DCMReader.h"

#include <exception>
#include <new>
#include <system_error>

namespace Velo {
namespace {

class DicomVolumeReader : public IVolumeReader {
public:
    bool Load(VeloMedicalObject3DCallback* object, const std::vector<std::string>& files) override {
        return m_Reader.Load(object, files);
    }
    void Cancel() override { m_Reader.Cancel(); }
    int GetStatus() const override { return m_Reader.GetStatus(); }
    std::string GetFailure() const override { return m_Reader.GetFailure(); }

private:
    VeloCore::DCMReader m_Reader;
};

} // namespace

VolumeLoad::VolumeLoad() : VolumeLoad(nullptr) {}

VolumeLoad::VolumeLoad(std::unique_ptr<IVolumeReader> reader, ThreadStarter starter)
    : m_Reader(reader != nullptr ? std::move(reader) : std::make_unique<DicomVolumeReader>()),
      m_Starter(std::move(starter)) {}

VolumeLoad::~VolumeLoad() {
    // The work captures this object, and destroying a std::thread that is still joinable ends the
    // program.
    Cancel();
}

bool VolumeLoad::Start(VeloMedicalObject3DCallback* volume, std::vector<std::string> files,
                       std::function<void()> ended) {
    // A read that has ended stays joinable, so Start refuses until Finish or Cancel has joined it.
    if (m_Thread.joinable() || volume == nullptr)
        return false;
    m_Done = false;
    m_Loaded = false;
    m_Failure.clear();
    std::function<void()> work = [this, volume, files = std::move(files), ended = std::move(ended)] {
        // Nothing a read throws leaves its thread, which would end the program: the read fails, told.
        try {
            m_Loaded = m_Reader->Load(volume, files);
        } catch (const std::bad_alloc&) {
            m_Loaded = false;
            m_Failure = VeloCore::DCMReader::NotEnoughMemory(0);
        } catch (const std::exception& error) {
            m_Loaded = false;
            m_Failure = error.what();
        }
        // Set after the outcome and before the notification, so whoever is notified already finds
        // IsDone true.
        m_Done = true;
        if (ended)
            ended();
    };
    try {
        m_Thread = m_Starter ? m_Starter(std::move(work)) : std::thread(std::move(work));
    } catch (const std::system_error&) {
        // The assignment never happened, so m_Thread stays unjoinable and Start can be called
        // again.
        return false;
    }
    return m_Thread.joinable();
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
    // Asked before the join, which would otherwise wait for the whole read.
    m_Reader->Cancel();
    m_Thread.join();
}

int VolumeLoad::GetStatus() const {
    return m_Reader->GetStatus();
}

std::string VolumeLoad::GetFailure() const {
    return m_Failure.empty() ? m_Reader->GetFailure() : m_Failure;
}

} // namespace Velo
