#pragma once

#include <memory>

namespace VtkExtensionsAPI {

// Runs one job of its subclass on a thread of its own: Run, then Finished, both on that thread. A
// threader runs its job at most once. The owner calls Start, and Terminate before it destroys or
// replaces the threader; Terminate joins, so a job never outlives its threader. Start and Terminate
// belong to the owner's thread.
class Threader {
public:
    Threader();
    Threader(const Threader&) = delete;
    Threader& operator=(const Threader&) = delete;
    // Joins a thread still held, as a last resort: a subclass terminates in its own destructor, since its
    // Run and Finished must not outlive its members.
    virtual ~Threader();

    // Does nothing when this threader has already been started (running or ended). Throws
    // std::system_error, and stays unstarted, when no thread can be made.
    void Start();
    // Waits for the job to end (Finished included) and forgets the thread; nothing when none was started.
    // Afterwards Start runs the job again.
    void Terminate();
    // Whether Start was called and Terminate was not since.
    bool IsStarted() const;

protected:
    // The job, on the worker thread. Must not let an exception escape; its answer is the subclass's own.
    virtual bool Run() = 0;
    // Right after Run, on the same thread: the subclass hands its result over here.
    virtual void Finished() = 0;

private:
    struct Record;
    std::unique_ptr<Record> m_Record;
};

} // namespace VtkExtensionsAPI
