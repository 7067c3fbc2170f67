#pragma once

#include <cstddef>
#include <map>

namespace Orvane {

// The links of a relation, kept both ways: the children of each parent in ChildrenT (a map for
// one child per parent, a multimap for many), the one parent of each child in a map.
template <typename ParentT, typename ChildT, typename ChildrenT> class RelationLinks {
public:
    virtual ~RelationLinks() = default;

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

protected:
    ChildrenT m_Children;
    std::map<ChildT, ParentT> m_Parents;
};

} // namespace Orvane
