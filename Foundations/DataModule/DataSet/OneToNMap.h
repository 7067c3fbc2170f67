#pragma once

#include <map>

#include "DataSet/RelationLinks.h"

namespace Orvane {

// The links of a one-to-many relation: any number of children per parent, one parent per child.
template <typename ParentT, typename ChildT>
class onetonmap : public RelationLinks<ParentT, ChildT, std::multimap<ParentT, ChildT>> {
public:
    // False, nothing changed, when the child already has a parent.
    bool Add(ParentT parent, ChildT child) {
        if (!this->m_Parents.emplace(child, parent).second) {
            return false;
        }
        this->m_Children.emplace(parent, child);
        return true;
    }
    bool RemoveChild(ChildT child) {
        const auto parent = this->m_Parents.find(child);
        if (parent == this->m_Parents.end()) {
            return false;
        }
        const auto range = this->m_Children.equal_range(parent->second);
        this->m_Parents.erase(parent);
        for (auto link = range.first; link != range.second; ++link) {
            if (link->second == child) {
                this->m_Children.erase(link);
                return true;
            }
        }
        return false;
    }
    // False for a parent without children.
    bool RemoveParent(ParentT parent) {
        const auto range = this->m_Children.equal_range(parent);
        if (range.first == range.second) {
            return false;
        }
        bool linked = true;
        for (auto link = range.first; link != range.second; ++link) {
            linked = this->m_Parents.erase(link->second) == 1 && linked;
        }
        this->m_Children.erase(range.first, range.second);
        return linked;
    }
};

} // namespace Orvane
