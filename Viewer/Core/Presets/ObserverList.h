#pragma once

#include <algorithm>
#include <vector>

// The observers of a process-wide preset object, in the order they came; not owned. A null observer is
// ignored; one added twice is told twice, and one removal takes away its first registration.
template <class Observer> class ObserverList {
public:
    void Add(Observer* observer) {
        if (observer != nullptr)
            m_Observers.push_back(observer);
    }
    void Remove(Observer* observer) {
        const auto found = std::find(m_Observers.begin(), m_Observers.end(), observer);
        if (observer != nullptr && found != m_Observers.end())
            m_Observers.erase(found);
    }
    // Calls `tell` with each observer; an observer may remove itself while it is told.
    template <class Tell> void Notify(Tell tell) const {
        const std::vector<Observer*> observers = m_Observers;
        for (Observer* observer : observers)
            tell(*observer);
    }

private:
    std::vector<Observer*> m_Observers;
};
