#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// The one form in which a program installs the services that a lower library calls in a higher one
// (the window system, the notification sink, a message channel, a factory, a logger...).
//
// A library declares one ServiceSlot per service it calls, in the one header that lists its services.
// The program installs its object into the slot and keeps the token Install answers; the object is not
// owned and must outlive the token. Dropping the token uninstalls the object: the object installed
// before it is current again, and the drop returns only once no call made through the slot on another
// thread is still inside the object, so that nothing reaches it afterwards. The program's main holds
// its tokens in the order of the installations (ServiceTokens, or plain locals), so that its exit undoes
// the start-up in reverse order.
//
// Calls go through Acquire (any thread): the use keeps the object installed for as long as it lives.
// Peek answers the current object without that guarantee: for code that runs on the thread that
// installs and uninstalls (the GUI thread), or for a mere test of presence.
//
// Rules for the objects: a call through a slot must not wait for the thread that is dropping a token of
// that slot, and must not install into the slot from another thread while a token of it is dropped.
// A call may drop a token of its own slot on its own thread (a notifier clearing itself): that thread
// does not wait for its own calls.
namespace Orvane {

class ServiceToken;

namespace ServiceDetail {

// One installation, undone when its token goes.
class Installation {
public:
    virtual void Remove() noexcept = 0;

protected:
    ~Installation() = default;
};

// The slots this thread is calling through right now, with the half of the slot's use count each use
// was counted in.
struct ThreadUses {
    static constexpr int Capacity = 32;
    const void* slots[Capacity] = {};
    unsigned halves[Capacity] = {};
    int count = 0;
};

inline ThreadUses& UsesOfThisThread() noexcept {
    static thread_local ThreadUses uses;
    return uses;
}

inline int CountOwnUses(const void* slot, unsigned half) noexcept {
    const ThreadUses& uses = UsesOfThisThread();
    const int recorded = uses.count < ThreadUses::Capacity ? uses.count : ThreadUses::Capacity;
    int own = 0;
    for (int i = 0; i < recorded; ++i)
        if (uses.slots[i] == slot && uses.halves[i] == half)
            ++own;
    return own;
}

} // namespace ServiceDetail

// Holds one installation; dropping it (destruction, Release, or assigning another token) uninstalls.
class ServiceToken {
public:
    ServiceToken() noexcept = default;
    ServiceToken(ServiceToken&& other) noexcept : m_Installation(std::exchange(other.m_Installation, nullptr)) {}
    ServiceToken& operator=(ServiceToken&& other) noexcept {
        if (this != &other) {
            Release();
            m_Installation = std::exchange(other.m_Installation, nullptr);
        }
        return *this;
    }
    ServiceToken(const ServiceToken&) = delete;
    ServiceToken& operator=(const ServiceToken&) = delete;
    ~ServiceToken() { Release(); }

    void Release() noexcept {
        if (ServiceDetail::Installation* installation = std::exchange(m_Installation, nullptr))
            installation->Remove();
    }
    bool IsInstalled() const noexcept { return m_Installation != nullptr; }

private:
    template <class>
    friend class ServiceSlot;
    explicit ServiceToken(ServiceDetail::Installation* installation) noexcept : m_Installation(installation) {}

    ServiceDetail::Installation* m_Installation = nullptr;
};

// The tokens of a program's start-up, released newest first.
class ServiceTokens {
public:
    ServiceTokens() = default;
    ServiceTokens(const ServiceTokens&) = delete;
    ServiceTokens& operator=(const ServiceTokens&) = delete;
    ~ServiceTokens() { Release(); }

    void Add(ServiceToken token) { m_Tokens.push_back(std::move(token)); }
    void Release() noexcept {
        while (!m_Tokens.empty()) {
            m_Tokens.back().Release();
            m_Tokens.pop_back();
        }
    }
    std::size_t Size() const noexcept { return m_Tokens.size(); }

private:
    std::vector<ServiceToken> m_Tokens;
};

// The installation point of one service. Declare it as a function-local static (its constructor is a
// constant one, so it exists before any code runs and is never destroyed before a token).
template <class Service>
class ServiceSlot {
public:
    constexpr ServiceSlot() noexcept = default;
    ServiceSlot(const ServiceSlot&) = delete;
    ServiceSlot& operator=(const ServiceSlot&) = delete;

    // Makes the object (none: no service while the token lives) the current one until the token goes.
    [[nodiscard]] ServiceToken Install(Service* service) {
        Entry* entry = new Entry(*this, service);
        const std::lock_guard<std::mutex> guard(m_Lock);
        entry->below = m_Top;
        if (m_Top != nullptr)
            m_Top->above = entry;
        m_Top = entry;
        m_Current.store(service);
        return ServiceToken(entry);
    }

    // A call through the slot: the current object stays installed while the use lives. Empty when no
    // object is installed.
    class Use {
    public:
        explicit Use(const ServiceSlot& slot) noexcept {
            const unsigned half = slot.m_Epoch.load() & 1u;
            slot.UseCount(half).fetch_add(1);
            Service* service = slot.m_Current.load();
            if (service == nullptr) {
                slot.UseCount(half).fetch_sub(1);
                return;
            }
            m_Slot = &slot;
            m_Service = service;
            m_Half = half;
            ServiceDetail::ThreadUses& uses = ServiceDetail::UsesOfThisThread();
            if (uses.count < ServiceDetail::ThreadUses::Capacity) {
                uses.slots[uses.count] = &slot;
                uses.halves[uses.count] = half;
            }
            ++uses.count;
        }
        ~Use() {
            if (m_Slot == nullptr)
                return;
            --ServiceDetail::UsesOfThisThread().count;
            m_Slot->UseCount(m_Half).fetch_sub(1);
        }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        Service* Get() const noexcept { return m_Service; }
        Service* operator->() const noexcept { return m_Service; }
        explicit operator bool() const noexcept { return m_Service != nullptr; }

    private:
        const ServiceSlot* m_Slot = nullptr;
        Service* m_Service = nullptr;
        unsigned m_Half = 0;
    };

    Use Acquire() const noexcept { return Use(*this); }

    // Calls `call` with the current object, when there is one, keeping it installed meanwhile; answers
    // whether it was called.
    template <class Call>
    bool With(Call&& call) const {
        const Use use(*this);
        if (!use)
            return false;
        std::forward<Call>(call)(*use.Get());
        return true;
    }

    Service* Peek() const noexcept { return m_Current.load(); }

private:
    struct Entry final : ServiceDetail::Installation {
        Entry(ServiceSlot& owner, Service* installed) : slot(&owner), service(installed) {}
        void Remove() noexcept override { slot->Remove(this); }

        ServiceSlot* slot;
        Service* service;
        Entry* below = nullptr;
        Entry* above = nullptr;
    };

    std::atomic<int>& UseCount(unsigned half) const noexcept { return half == 0 ? m_Uses0 : m_Uses1; }

    void Remove(Entry* entry) noexcept {
        {
            const std::lock_guard<std::mutex> guard(m_Lock);
            const bool current = entry == m_Top;
            if (entry->above != nullptr)
                entry->above->below = entry->below;
            if (entry->below != nullptr)
                entry->below->above = entry->above;
            if (current) {
                m_Top = entry->below;
                m_Current.store(m_Top != nullptr ? m_Top->service : nullptr);
                // An installation below the newest one was never current since: nothing to wait for.
                WaitForUses();
            }
        }
        delete entry;
    }

    // Uses begun before the new current object was published are counted in the half the epoch named
    // when they began. Flipping the epoch sends new uses to the other half; once the old half has
    // drained, flipping again and draining the other half covers a use that read the epoch just
    // before the first flip.
    void WaitForUses() const noexcept {
        for (int round = 0; round < 2; ++round) {
            const unsigned half = m_Epoch.fetch_add(1) & 1u;
            const int own = ServiceDetail::CountOwnUses(this, half);
            while (UseCount(half).load() > own)
                std::this_thread::yield();
        }
    }

    std::atomic<Service*> m_Current{nullptr};
    mutable std::atomic<unsigned> m_Epoch{0};
    mutable std::atomic<int> m_Uses0{0};
    mutable std::atomic<int> m_Uses1{0};
    // Serialises installations and removals (with their waits).
    std::mutex m_Lock;
    Entry* m_Top = nullptr;
};

} // namespace Orvane
