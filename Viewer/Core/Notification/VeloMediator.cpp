/*
 * Carries change requests to graphical objects and their notifications on to handlers, by way of
 * one shared table of registrations. Request and Notify each look up the route for a number; the
 * route then applies the parameter to an object or delivers it to a handler. Both loop over copies
 * and check an entry against the live maps just before using its pointers, because the calls they
 * make can change those maps. The free functions at the end stand between callers and the
 * singleton's destruction.
 */
#include "Core/Notification/VeloMediator.h"

#include "Core/Config/VeloParameter.h"
#include "Core/Notification/NotificationRoutes.h"
#include "Core/Notification/VeloGraphicalObject.h"

#include <algorithm>

// The extern declaration in the header gives this const external linkage; without it the
// definition would be local to this source.
const VeloParameter VeloEmptyParameter{wxString()};

namespace {
// Set when the mediator is destroyed at the program's end; registrations dropped later by objects of
// the program's static objects then have nothing to do.
bool MediatorGone = false;
} // namespace

VeloMediator& VeloMediator::GetInstance() {
    static VeloMediator instance;
    return instance;
}

VeloMediator::~VeloMediator() {
    MediatorGone = true;
}

// Follows the table's order, so the entries of one object lie side by side, which Request relies
// on.
std::vector<VeloMediator::Entry> VeloMediator::Snapshot() const {
    std::vector<Entry> entries;
    entries.reserve(m_Table.size());
    for (const auto& registration : m_Table) {
        entries.push_back(registration.second);
    }
    return entries;
}

// The object is left out of the comparison, so a handler moved to another object still counts as
// registered.
bool VeloMediator::IsRegistered(const Entry& entry) const {
    return std::any_of(m_Table.begin(), m_Table.end(), [&entry](const auto& registration) {
        return registration.second.handler == entry.handler &&
               registration.second.handlerIdentity == entry.handlerIdentity;
    });
}

// Reads only the identity map, so an object whose last handler was unregistered is still present
// until UnregisterObject drops its identity.
bool VeloMediator::IsPresent(const Entry& entry) const {
    const auto found = m_ObjectIdentities.find(entry.object);
    return found != m_ObjectIdentities.end() && found->second == entry.objectIdentity;
}

// An address already known keeps its number, and both maps draw on one counter. From a fresh
// mediator, the first registration gives its object 1 and its handler 2; a second handler for that
// object gets 3, while the object stays 1.
std::uint64_t VeloMediator::IdentityOf(std::map<const void*, std::uint64_t>& identities, const void* address) {
    const auto inserted = identities.emplace(address, m_NextIdentity);
    if (inserted.second) {
        ++m_NextIdentity;
    }
    return inserted.first->second;
}

void VeloMediator::Request(VeloNotificationHandler* requester, const int& id, const VeloParameter& parameter) {
    const NotificationRoute* route = FindNotificationRoute(id);
    if (route == nullptr) {
        return;
    }
    const std::vector<Entry> snapshot = Snapshot();
    // A null or unregistered requester finds no entry; the reference is then null and no object
    // counts as its own.
    const auto own = std::find_if(snapshot.begin(), snapshot.end(), [requester](const Entry& entry) {
        return requester != nullptr && entry.handler == requester;
    });
    const VeloMedicalObject* reference = own != snapshot.end() ? own->object->GetMedicalObject() : nullptr;

    // With entries for A, A and B, the step goes from the first A straight to B, so each setter
    // runs once.
    for (auto entry = snapshot.begin(); entry != snapshot.end();) {
        // Each object once, however many handlers it has.
        const auto next = std::find_if(entry, snapshot.end(),
                                       [object = entry->object](const Entry& other) { return other.object != object; });
        // An object destroyed by an earlier setter's notification is only an address now.
        if (IsPresent(*entry) &&
            (id == VeloNotificationId::MouseMode || entry->object->GetMedicalObject() == reference)) {
            const bool isOwn = own != snapshot.end() && entry->object == own->object &&
                               entry->objectIdentity == own->objectIdentity;
            route->apply(*entry->object, parameter, isOwn);
        }
        entry = next;
    }
}

void VeloMediator::Notify(VeloGraphicalObject* sender, const int& id, const VeloParameter& parameter,
                          const bool& own) {
    const NotificationRoute* route = FindNotificationRoute(id);
    if (route == nullptr) {
        return;
    }
    std::vector<Entry> entries;
    const auto range = m_Table.equal_range(sender);
    for (auto registration = range.first; registration != range.second; ++registration) {
        entries.push_back(registration->second);
    }
    for (const Entry& entry : entries) {
        // A handler unregistered or destroyed by an earlier reaction hears no more of this delivery.
        if (IsRegistered(entry)) {
            route->deliver(*entry.handler, parameter, own);
        }
    }
}

void VeloMediator::Register(VeloGraphicalObject* object, VeloNotificationHandler* handler) {
    if (object == nullptr || handler == nullptr) {
        return;
    }
    const std::uint64_t objectIdentity = IdentityOf(m_ObjectIdentities, object);
    const std::uint64_t handlerIdentity = IdentityOf(m_HandlerIdentities, handler);
    m_Table.emplace(object, Entry{object, handler, objectIdentity, handlerIdentity});
}

void VeloMediator::UnregisterHandler(VeloNotificationHandler* handler) {
    // Erasing from a multimap invalidates only the iterator erased, so the other collected
    // positions stay usable.
    std::vector<decltype(m_Table)::iterator> positions;
    for (auto registration = m_Table.begin(); registration != m_Table.end(); ++registration) {
        if (registration->second.handler == handler) {
            positions.push_back(registration);
        }
    }
    for (const auto& position : positions) {
        m_Table.erase(position);
    }
}

void VeloMediator::UnregisterObject(VeloGraphicalObject* object) {
    m_Table.erase(object);
    m_ObjectIdentities.erase(object);
}

// Dropping the identity makes a later handler at this address get a new number, so entries copied
// earlier don't match it.
void VeloMediator::ReleaseHandler(VeloNotificationHandler* handler) {
    UnregisterHandler(handler);
    m_HandlerIdentities.erase(handler);
}

// The flag is tested first because GetInstance would otherwise return an already destroyed object.
void RegisterNotificationHandler(VeloGraphicalObject* object, VeloNotificationHandler* handler) {
    if (!MediatorGone) {
        VeloMediator::GetInstance().Register(object, handler);
    }
}

void UnregisterNotificationHandler(VeloNotificationHandler* handler) {
    if (!MediatorGone) {
        VeloMediator::GetInstance().UnregisterHandler(handler);
    }
}

void ReleaseNotificationHandler(VeloNotificationHandler* handler) {
    if (!MediatorGone) {
        VeloMediator::GetInstance().ReleaseHandler(handler);
    }
}

void UnregisterGraphicalObject(VeloGraphicalObject* object) {
    if (!MediatorGone) {
        VeloMediator::GetInstance().UnregisterObject(object);
    }
}
