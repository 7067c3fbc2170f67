#pragma once

#include <cstddef>
#include <map>

namespace Orvane {

// The links of a one-to-many relation: any number of children per parent, one parent per child.
template <typename ParentT, typename ChildT> class onetonmap {
public:
    virtual ~onetonmap() = default;

    // False, nothing changed, when the child already has a parent.
    bool Add(ParentT parent, ChildT child) {
        if (!m_Parents.emplace(child, parent).second) {
            return false;
        }
        m_Children.emplace(parent, child);
        return true;
    }
    bool RemoveChild(ChildT child) {
        const auto parent = m_Parents.find(child);
        if (parent == m_Parents.end()) {
            return false;
        }
        const auto range = m_Children.equal_range(parent->second);
        m_Parents.erase(parent);
        for (auto link = range.first; link != range.second; ++link) {
            if (link->second == child) {
                m_Children.erase(link);
                return true;
            }
        }
        return false;
    }
    // False for a parent without children.
    bool RemoveParent(ParentT parent) {
        const auto range = m_Children.equal_range(parent);
        if (range.first == range.second) {
            return false;
        }
        bool linked = true;
        for (auto link = range.first; link != range.second; ++link) {
            linked = m_Parents.erase(link->second) == 1 && linked;
        }
        m_Children.erase(range.first, range.second);
        return linked;
    }
    template <typename Visit> void ForEachChild(ParentT parent, Visit visit) const {
        const auto range = m_Children.equal_range(parent);
        for (auto link = range.first; link != range.second; ++link) {
            visit(link->second);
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
    std::multimap<ParentT, ChildT> m_Children;
    std::map<ChildT, ParentT> m_Parents;
};

} // namespace Orvane
