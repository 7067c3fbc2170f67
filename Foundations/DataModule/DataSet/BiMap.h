#pragma once

#include <cstddef>
#include <map>

namespace Orvane {

// The links of a one-to-one relation: one child per parent, one parent per child.
template <typename ParentT, typename ChildT> class bimap {
public:
    virtual ~bimap() = default;

    // False, nothing changed, when the parent already has a child or the child a parent.
    bool Add(ParentT parent, ChildT child) {
        if (m_Children.count(parent) != 0 || m_Parents.count(child) != 0) {
            return false;
        }
        m_Children.emplace(parent, child);
        m_Parents.emplace(child, parent);
        return true;
    }
    bool RemoveChild(ChildT child) {
        const auto found = m_Parents.find(child);
        if (found == m_Parents.end()) {
            return false;
        }
        const ParentT parent = found->second;
        m_Parents.erase(found);
        return m_Children.erase(parent) == 1;
    }
    bool RemoveParent(ParentT parent) {
        const auto found = m_Children.find(parent);
        if (found == m_Children.end()) {
            return false;
        }
        const ChildT child = found->second;
        m_Children.erase(found);
        return m_Parents.erase(child) == 1;
    }
    template <typename Visit> void ForEachChild(ParentT parent, Visit visit) const {
        const auto found = m_Children.find(parent);
        if (found != m_Children.end()) {
            visit(found->second);
        }
    }
    bool FindParent(ChildT child, ParentT& parent) const {
        const auto found = m_Parents.find(child);
        if (found == m_Parents.end()) {
            return false;
        }
        parent = found->second;
        return true;
    }
    std::size_t Size() const { return m_Parents.size(); }
    void Clear() {
        m_Children.clear();
        m_Parents.clear();
    }

private:
    std::map<ParentT, ChildT> m_Children;
    std::map<ChildT, ParentT> m_Parents;
};

} // namespace Orvane
