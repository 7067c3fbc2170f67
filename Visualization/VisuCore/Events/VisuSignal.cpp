#include "VisuCore/Events/VisuSignal.h"

#include "VisuCore/Events/ThreadCheck.h"

#include <vector>

struct VisuSignalBase::Connection {
    // None for a dead entry: removed while an emission ran; the emission loop erases it.
    VisuObject* receiver;
    SlotAddress slot;
    Invoker invoker;
    // The arity in the low three bits.
    unsigned flags;
};

struct VisuSignalBase::ConnectionList {
    std::vector<Connection> connections;
    // Published only while an emission runs: the level of the newest emission, or -1 once the signal
    // is gone. Heap-held so that emissions can read it after the signal (and this list) died.
    int* running = nullptr;
    // The thread of the connections (checked builds only).
    std::thread::id owner;
};

namespace {

// Two connections name the same slot when the member-function addresses are equal byte for byte.
template <class Address>
bool SameSlot(const Address& a, const Address& b) {
    return std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
}

} // namespace

// One per emission. The outermost emission gets level 0 and publishes a fresh counter; each nested
// emission of the same signal raises the counter and takes the new value as its level. An emission
// whose level is below the counter has been superseded: the nested one already called every receiver
// with the newest arguments.
class VisuSignalBase::EmissionGuard {
public:
    explicit EmissionGuard(ConnectionList* list) : m_List(list) {
        if (list->running == nullptr) {
            m_Counter = new int(0);
            list->running = m_Counter;
            m_Level = 0;
        } else {
            m_Counter = list->running;
            m_Level = ++*m_Counter;
        }
    }
    EmissionGuard(const EmissionGuard&) = delete;
    EmissionGuard& operator=(const EmissionGuard&) = delete;
    ~EmissionGuard() {
        if (m_Level != 0)
            return;
        // A negative counter means the signal, and with it the list, is gone.
        if (*m_Counter >= 0)
            m_List->running = nullptr;
        delete m_Counter;
    }

    bool MustStop() const { return *m_Counter < 0 || *m_Counter > m_Level; }

private:
    ConnectionList* m_List;
    int* m_Counter;
    int m_Level;
};

VisuSignalBase::~VisuSignalBase() {
    if (m_List == nullptr)
        return;
    if (!m_List->connections.empty() || m_List->running != nullptr)
        VisuThreadCheck::Check(m_List->owner, "connected signal being destroyed");
    for (const Connection& connection : m_List->connections)
        if (connection.receiver != nullptr)
            connection.receiver->RemoveConnectedSignal(this);
    if (m_List->running != nullptr)
        *m_List->running = -1;
    delete m_List;
}

bool VisuSignalBase::HasConnections() const {
    if (m_List == nullptr)
        return false;
    for (const Connection& connection : m_List->connections)
        if (connection.receiver != nullptr)
            return true;
    return false;
}

void VisuSignalBase::Add(VisuObject* receiver, const SlotAddress& slot, Invoker invoker, unsigned arity,
                         bool unique) {
    if (m_List == nullptr)
        m_List = new ConnectionList;
    // A signal without connections may pass to another thread.
    if (m_List->connections.empty() && m_List->running == nullptr)
        VisuThreadCheck::Bind(m_List->owner);
    else
        VisuThreadCheck::Check(m_List->owner, "signal being connected");
    if (unique)
        for (const Connection& connection : m_List->connections)
            if (connection.receiver == receiver && SameSlot(connection.slot, slot))
                return;
    receiver->AddConnectedSignal(this);
    m_List->connections.push_back(Connection{receiver, slot, invoker, arity & 7u});
}

void VisuSignalBase::Remove(VisuObject* receiver, const SlotAddress& slot, unsigned arity) {
    if (m_List == nullptr)
        return;
    VisuThreadCheck::Check(m_List->owner, "signal being disconnected");
    std::vector<Connection>& connections = m_List->connections;
    const bool emitting = m_List->running != nullptr;
    bool otherConnectionMet = false;
    for (std::size_t i = 0; i < connections.size();) {
        Connection& connection = connections[i];
        if (connection.receiver != receiver) {
            ++i;
        } else if (SameSlot(connection.slot, slot) &&
                   (connection.flags & 7u) == (arity & 7u)) {
            if (emitting) {
                connection.receiver = nullptr;
                ++i;
            } else {
                connections.erase(connections.begin() + std::ptrdiff_t(i));
            }
        } else {
            otherConnectionMet = true;
            ++i;
        }
    }
    if (!otherConnectionMet)
        receiver->RemoveConnectedSignal(this);
}

void VisuSignalBase::RemoveReceiver(VisuObject* receiver) {
    if (m_List == nullptr)
        return;
    VisuThreadCheck::Check(m_List->owner, "signal losing a receiver");
    std::vector<Connection>& connections = m_List->connections;
    const bool emitting = m_List->running != nullptr;
    for (std::size_t i = 0; i < connections.size();) {
        if (connections[i].receiver != receiver) {
            ++i;
        } else if (emitting) {
            connections[i].receiver = nullptr;
            ++i;
        } else {
            connections.erase(connections.begin() + std::ptrdiff_t(i));
        }
    }
}

void VisuSignalBase::Deliver(VisuObject* sender, const void* arguments) {
    ConnectionList* const list = m_List;
    if (list == nullptr || list->connections.empty())
        return;
    VisuThreadCheck::Check(list->owner, "signal emitted");
    const EmissionGuard guard(list);
    // The size is read again at every step: slots may append connections, which this emission calls too.
    // Entries are addressed by index: appending may move them. Only this loop erases while emitting, so
    // the index keeps naming the same entry across a slot call.
    std::size_t i = 0;
    while (i < list->connections.size()) {
        const Connection connection = list->connections[i];
        if (connection.receiver == nullptr) {
            list->connections.erase(list->connections.begin() + std::ptrdiff_t(i));
            continue;
        }
        connection.receiver->m_Sender = sender;
        connection.receiver->m_CurrentSignal = this;
        connection.invoker(connection.receiver, connection.slot, arguments);
        // The slot may have destroyed this signal (and the list) or emitted it again: touch nothing then.
        if (guard.MustStop())
            return;
        Connection& after = list->connections[i];
        if (after.receiver == nullptr) {
            list->connections.erase(list->connections.begin() + std::ptrdiff_t(i));
        } else {
            after.receiver->m_Sender = nullptr;
            after.receiver->m_CurrentSignal = nullptr;
            ++i;
        }
    }
}
