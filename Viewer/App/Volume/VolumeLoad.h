#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class VeloMedicalObject3DCallback;

namespace Velo {

// What reads a volume's files into a 3D object for a VolumeLoad: by default the volume reader
// (VeloCore::DCMReader). Load runs on the load's thread; Cancel from the owner's thread while it runs.
class IVolumeReader {
public:
    virtual ~IVolumeReader() = default;
    virtual bool Load(VeloMedicalObject3DCallback* object, const std::vector<std::string>& files) = 0;
    virtual void Cancel() = 0;
    // Why the last Load failed (the reader's status codes; 0 after a read that succeeded).
    virtual int GetStatus() const = 0;
    // What was wrong, in words naming the file, when the last Load failed on a file its reader could
    // not read for a reason it names (pixel data cut short); empty otherwise.
    virtual std::string GetFailure() const { return std::string(); }
};

// The read of a volume's files into a 3D object on a thread of its own, as the patient dialog runs it:
// the owner starts it, hears (or polls) that it ended, then joins it before touching the object again. Going, it
// stops a read still running and waits for its thread. Owner's thread; the read on its own.
class VolumeLoad {
public:
    // Starts the thread that runs the given work; throws std::system_error when no thread can be had
    // (std::thread's own way).
    using ThreadStarter = std::function<std::thread(std::function<void()> work)>;

    // The volume reader, on threads of the standard library.
    VolumeLoad();
    // Another reader (null: the volume reader) and thread starter (null: std::thread).
    explicit VolumeLoad(std::unique_ptr<IVolumeReader> reader, ThreadStarter starter = nullptr);
    ~VolumeLoad();
    VolumeLoad(const VolumeLoad&) = delete;
    VolumeLoad& operator=(const VolumeLoad&) = delete;

    // Starts the read; false (nothing started) while a read runs or has not been joined, and when its
    // thread cannot be started. `ended`, when given, is called on the read's thread as its last step (it
    // must only post to the owner's thread).
    bool Start(VeloMedicalObject3DCallback* volume, std::vector<std::string> files,
               std::function<void()> ended = nullptr);
    // The read's thread has ended (Finish then returns at once).
    bool IsDone() const { return m_Done.load(); }
    // Waits for the read's thread; whether the volume was read. False when none was started.
    bool Finish();
    // Stops a read still running and waits for its thread.
    void Cancel();
    // The reader's status after the last joined read.
    int GetStatus() const;
    // The reader's words for what was wrong with a file, after the last joined read that failed, or
    // what the read threw (a memory it could not have: DCMReader::NotEnoughMemory).
    std::string GetFailure() const;

private:
    std::unique_ptr<IVolumeReader> m_Reader;
    ThreadStarter m_Starter;
    std::thread m_Thread;
    std::atomic<bool> m_Done{false};
    // Written by the read's thread, read after the join.
    bool m_Loaded = false;
    // What the read threw, in words, when it threw.
    std::string m_Failure;
};

} // namespace Velo
