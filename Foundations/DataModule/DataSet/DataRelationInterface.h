#pragma once

#include "DataSet/BiMap.h"
#include "DataSet/DataRelation.h"
#include "DataSet/OneToNMap.h"

namespace Orvane::DataModule {

// A relation over a container of links: onetonmap for one parent to many children, bimap for
// one to one.
template <typename MapT> class DataRelationInterface : public DataRelation {
public:
    using DataRelation::DataRelation;
    using DataRelation::GetChildren;
    using DataRelation::GetParents;

    void Clear() override { m_Links.Clear(); }
    bool Add(DataRow* parent, DataRow* child) override {
        return InParentTable(parent) && InChildTable(child) && m_Links.Add(parent, child);
    }
    bool Remove(DataRow* parent, DataRow* child) override {
        return InParentTable(parent) && InChildTable(child) && m_Links.RemoveChild(child);
    }
    bool GetChildren(DataRow* parent, DataCollection<DataRow*>& children) const override {
        children.Clear();
        if (!InParentTable(parent)) {
            return false;
        }
        m_Links.ForEachChild(parent, [&children](DataRow* child) { children.Add(child); });
        return true;
    }
    bool GetParents(DataRow* child, DataCollection<DataRow*>& parents) const override {
        parents.Clear();
        if (!InChildTable(child)) {
            return false;
        }
        DataRow* parent = nullptr;
        if (m_Links.FindParent(child, parent)) {
            parents.Add(parent);
        }
        return true;
    }
    bool RemoveParent(DataRow* parent) override {
        return InParentTable(parent) && m_Links.RemoveParent(parent);
    }
    bool RemoveChild(DataRow* child) override { return InChildTable(child) && m_Links.RemoveChild(child); }
    std::size_t GetLinkCount() const override { return m_Links.Size(); }

private:
    MapT m_Links;
};

using OneToManyDataRelation = DataRelationInterface<onetonmap<DataRow*, DataRow*>>;
using OneToOneDataRelation = DataRelationInterface<bimap<DataRow*, DataRow*>>;

} // namespace Orvane::DataModule
