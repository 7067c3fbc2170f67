#pragma once

#include <cstddef>

#include "DataSet/DataCollection.h"
#include "DataSet/DataRow.h"

namespace Orvane::DataModule {

class DataTable;

// Links rows of a parent table to rows of a child table of the same data set; a child has one
// parent at most. Relations hold plain row pointers and own nothing: they are the data set's
// only record of the hierarchy (rows hold no pointer to their parent). A row is linked only once
// it is in its table.
//
// Refusals answer false and change nothing. A relation never checks that its rows are alive:
// the data set drops the links before it deletes rows.
class DataRelation {
public:
    DataRelation(DataTable* parentTable, DataTable* childTable)
        : m_ParentTable(parentTable), m_ChildTable(childTable) {}
    DataRelation(const DataRelation&) = delete;
    DataRelation& operator=(const DataRelation&) = delete;
    virtual ~DataRelation() = default;

    DataTable* GetParentTable() const { return m_ParentTable; }
    DataTable* GetChildTable() const { return m_ChildTable; }

    // Drops every link.
    virtual void Clear() = 0;
    // Refuses rows that are null or not in the relation's tables, a child that already has a
    // parent, and (one to one) a parent that already has a child.
    virtual bool Add(DataRow* parent, DataRow* child) = 0;
    // Drops the child's link, whatever its parent: the parent serves only the table test.
    virtual bool Remove(DataRow* parent, DataRow* child) = 0;
    // Empties the collection first, always; false for a row that is not of the parent table;
    // true with the children otherwise, also when there is none.
    virtual bool GetChildren(DataRow* parent, DataCollection<DataRow*>& children) const = 0;
    // Empties the collection first; false for a row that is not of the child table; true with
    // its parent, if any, otherwise.
    virtual bool GetParents(DataRow* child, DataCollection<DataRow*>& parents) const = 0;
    // Drops every link of the parent; false when it had none.
    virtual bool RemoveParent(DataRow* parent) = 0;
    // Drops the child's link; false when it had none.
    virtual bool RemoveChild(DataRow* child) = 0;
    // The number of parent-child links.
    virtual std::size_t GetLinkCount() const = 0;
    // The entry the data set's cascading removal uses: GetChildren.
    virtual bool GetChildRows(DataRow* parent, DataCollection<DataRow*>& children) const {
        return GetChildren(parent, children);
    }

    // The same queries into a collection of the row class of the other table.
    template <typename RowT> bool GetChildren(DataRow* parent, DataCollection<RowT*>& children) const {
        DataCollection<DataRow*> rows;
        const bool answer = GetChildren(parent, rows);
        Typed(rows, children);
        return answer;
    }
    template <typename RowT> bool GetParents(DataRow* child, DataCollection<RowT*>& parents) const {
        DataCollection<DataRow*> rows;
        const bool answer = GetParents(child, rows);
        Typed(rows, parents);
        return answer;
    }

protected:
    bool InParentTable(const DataRow* row) const {
        return row != nullptr && row->GetTable() == m_ParentTable;
    }
    bool InChildTable(const DataRow* row) const { return row != nullptr && row->GetTable() == m_ChildTable; }

private:
    template <typename RowT>
    static void Typed(const DataCollection<DataRow*>& rows, DataCollection<RowT*>& typed) {
        typed.Clear();
        for (DataRow* row : rows) {
            if (auto* cast = dynamic_cast<RowT*>(row)) {
                typed.Add(cast);
            }
        }
    }

    DataTable* m_ParentTable;
    DataTable* m_ChildTable;
};

} // namespace Orvane::DataModule
