/*
 * Creates buffer-processing back ends on demand, keeps each one it adopts on a list until static
 * destruction and publishes the newest through an atomic pointer. GetInstance answers a request
 * for any kind straight from that pointer; other requests, or a null pointer, take the mutex and
 * go to CreateInstance. That function builds candidates with NewInstance, adopts the first usable
 * one through Keep and falls back from the wanted kind to kind 1 and then kind 0.
 */
#include "BufferToolsSingleton.h"

#include "BufferToolsGeneric.h"
#include "BufferToolsIPP.h"
#include "BufferToolsMMX.h"
#include "NxDebuggerMessageBox.h"
#include "ProcessorFeatures.h"

#include <atomic>
#include <mutex>
#include <new>

namespace {

// The factory's notes are plain debug strings: they are dropped unless a test watches them.
class FactoryNote : public NxDebuggerString {
public:
    using NxDebuggerString::NxDebuggerString;

protected:
    void Output(const std::string& text) override;
};

const char* const FactorySource = "BufferTools/Implementation_Instance";
const char* const FactoryName = "BufferTools";

// Every instance ever made, newest first; freed only when the program's static objects go.
// Constant-initialised, so a call during another unit's static start-up finds it ready.
struct Made {
    BufferTools* tools;
    Made* next;
};

class Registry {
public:
    constexpr Registry() = default;
    ~Registry() {
        std::lock_guard<std::mutex> guard(lock);
        // Cleared before the deletes, so the lock-free path in GetInstance cannot pick up an
        // instance from the list being freed.
        current.store(nullptr);
        while (made) {
            Made* next = made->next;
            delete made->tools;
            delete made;
            made = next;
        }
    }

    std::mutex lock;
    std::atomic<BufferTools*> current{nullptr};
    Made* made = nullptr;
    // A pointer, because std::function has no constexpr constructor and a member held by value
    // would cost Registry its constant initialisation.
    std::function<void(const std::string&)>* observer = nullptr;
    bool failCreation = false;
};

Registry g_Registry;

void FactoryNote::Output(const std::string& text) {
    if (g_Registry.observer && *g_Registry.observer)
        (*g_Registry.observer)(text);
}

// Keeps the instance for the life of the process; false only when the record cannot be made.
bool Keep(BufferTools* tools) {
    // The record is allocated before anything changes: on failure the list and the current pointer
    // stay as they were and the caller still owns tools.
    Made* record = new (std::nothrow) Made{tools, g_Registry.made};
    if (!record)
        return false;
    g_Registry.made = record;
    // Release pairs with the acquire load in GetInstance, so a thread that skips the mutex sees a
    // fully constructed instance.
    g_Registry.current.store(tools, std::memory_order_release);
    return true;
}

} // namespace

// Takes no lock and records nothing, so the caller owns the result.
BufferTools* BufferToolsSingleton::NewInstance(BufferToolsKind kind, bool buildColourTables) {
    if (g_Registry.failCreation)
        return nullptr;
    BufferTools* tools = nullptr;
    switch (kind) {
    case 0:
        tools = new (std::nothrow) BufferToolsGeneric(buildColourTables);
        break;
    case 1:
        tools = new (std::nothrow) BufferToolsMMX(buildColourTables);
        break;
    case 2:
        tools = new (std::nothrow) BufferToolsIPP();
        break;
    default:
        return nullptr;
    }
    if (tools && !tools->IsAvailable()) {
        delete tools;
        tools = nullptr;
    }
    return tools;
}

BufferTools* BufferToolsSingleton::GetInstance(BufferToolsKind kind, const bool& buildColourTables) {
    const bool build = buildColourTables;
    if (kind < 0 || kind > 2) {
        if (BufferTools* current = g_Registry.current.load(std::memory_order_acquire))
            return current;
    }
    std::lock_guard<std::mutex> guard(g_Registry.lock);
    return CreateInstance(kind, build);
}

// Runs with the registry mutex held. Current is read again because another thread may have filled
// it while this one waited.
BufferTools* BufferToolsSingleton::CreateInstance(BufferToolsKind kind, bool buildColourTables) {
    BufferTools* current = g_Registry.current.load(std::memory_order_acquire);
    if (kind < 0 || kind > 2) {
        if (current)
            return current;
        kind = 2;
    }
    if (current) {
        // A matching instance is returned as it is, whatever buildColourTables says: the flag
        // counts only when a new one is built.
        if (current->GetKind() == kind)
            return current;
        // Callers may still hold the old instance: it stays alive, only stops being current.
        g_Registry.current.store(nullptr, std::memory_order_release);
    }

    auto keep = [](BufferTools* tools) {
        if (tools && !Keep(tools)) {
            delete tools;
            return false;
        }
        return tools != nullptr;
    };

    BufferTools* tools = NewInstance(kind, buildColourTables);
    if (keep(tools))
        return tools;
    if (IsMMXSupported()) {
        tools = NewInstance(1, buildColourTables);
        if (keep(tools)) {
            FactoryNote(FactorySource, __LINE__, FactoryName)("Downgrade to MMX BufferTools instance");
            return tools;
        }
    }
    tools = NewInstance(0, buildColourTables);
    if (keep(tools)) {
        FactoryNote(FactorySource, __LINE__, FactoryName)("Downgrade to default BufferTools instance");
        return tools;
    }
    // Current is null by now, so the next call tries again from the start.
    NxDebuggerMessageBox(FactorySource, __LINE__, FactoryName)("Cannot create BufferTools instance");
    return nullptr;
}

void BufferToolsSingleton::RetireCurrentForTesting() {
    std::lock_guard<std::mutex> guard(g_Registry.lock);
    g_Registry.current.store(nullptr, std::memory_order_release);
}

void BufferToolsSingleton::SetNoteObserverForTesting(std::function<void(const std::string&)> observer) {
    std::lock_guard<std::mutex> guard(g_Registry.lock);
    static std::function<void(const std::string&)> installed;
    installed = std::move(observer);
    g_Registry.observer = &installed;
}

// Affects new creations only: a current instance of a matching kind is still handed out.
void BufferToolsSingleton::FailCreationForTesting(bool fail) {
    std::lock_guard<std::mutex> guard(g_Registry.lock);
    g_Registry.failCreation = fail;
}
