#pragma once

#include <functional>
#include <list>

namespace FcLib {

class ChangeQueue;
class IDelete;

// The watchers of one document node and the node's link to its tree's change queue. GUI thread only.
class Deleter {
public:
    Deleter() = default;
    Deleter(const Deleter&) = delete;
    Deleter& operator=(const Deleter&) = delete;
    // Tells the watchers still registered that the node goes, then forgets them, so that none keeps
    // a pointer to it; the queued notifications about the node are dropped.
    virtual ~Deleter();

    // Appends the watcher; the same watcher may be registered twice.
    void Register(IDelete* watcher);
    // Removes every registration of the watcher.
    void Unregister(IDelete* watcher);
    // Calls the operation on each watcher registered when the call began, in registration order; a
    // watcher that was unregistered or deleted by an earlier call (its own or another's) is skipped.
    void ForEachWatcher(const std::function<void(IDelete&)>& op);
    void NotifyDeleted();
    const std::list<IDelete*>& GetWatchers() const { return m_Watchers; }

    ChangeQueue* GetChangeQueue() const { return m_ChangeQueue; }
    void SetChangeQueue(ChangeQueue* queue) { m_ChangeQueue = queue; }

private:
    std::list<IDelete*> m_Watchers;
    ChangeQueue* m_ChangeQueue = nullptr;
};

} // namespace FcLib
