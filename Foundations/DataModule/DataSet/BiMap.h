#pragma once

#include <map>

#include "DataSet/RelationLinks.h"

namespace Orvane {

// The links of a one-to-one relation: one child per parent, one parent per child.
template <typename ParentT, typename ChildT>
class bimap : public RelationLinks<ParentT, ChildT, std::map<ParentT, ChildT>> {
public:
    // False, nothing changed, when the parent already has a child or the child a parent.
    bool Add(ParentT parent, ChildT child) {
        if (this->m_Children.count(parent) != 0 || this->m_Parents.count(child) != 0) {
            return false;
        }
        this->m_Children.emplace(parent, child);
        this->m_Parents.emplace(child, parent);
        return true;
    }
    bool RemoveChild(ChildT child) {
        const auto found = this->m_Parents.find(child);
        if (found == this->m_Parents.end()) {
            return false;
        }
        const ParentT parent = found->second;
        this->m_Parents.erase(found);
        return this->m_Children.erase(parent) == 1;
    }
    bool RemoveParent(ParentT parent) {
        const auto found = this->m_Children.find(parent);
        if (found == this->m_Children.end()) {
            return false;
        }
        const ChildT child = found->second;
        this->m_Children.erase(found);
        return this->m_Parents.erase(child) == 1;
    }
};

} // namespace Orvane
