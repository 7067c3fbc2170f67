#pragma once

#include <memory>
#include <string>

#include "DataSet/DataCollection.h"
#include "DataSet/DataRelation.h"
#include "DataSet/DataSet.h"
#include "DataSet/DataTable.h"
#include "DataSet/DataTableInterface.h"

namespace Orvane::DataModule {

// What a concrete data set needs while it builds its tables and relations and walks its links.

// Hands a table to the data set: on success the data set owns it and field points at it; a
// refused table stays with its unique pointer and is deleted with it.
template <typename TableT> bool AdoptTable(DataSet& dataSet, std::unique_ptr<TableT>& table, TableT*& field) {
    if (!table || !dataSet.AddTable(table.get())) {
        return false;
    }
    field = table.release();
    return true;
}

// The same for a relation.
inline bool AdoptRelation(DataSet& dataSet, std::unique_ptr<DataRelation>& relation, DataRelation*& field) {
    if (!relation || !dataSet.AddRelation(relation.get())) {
        return false;
    }
    field = relation.release();
    return true;
}

// The data set's table of that name, or null.
inline DataTable* FindTable(const DataSet& dataSet, const std::string& name) {
    for (DataTable* table : dataSet.GetTables()) {
        if (table->GetName() == name) {
            return table;
        }
    }
    return nullptr;
}

// The one parent of a row in a relation; null when the row is not of the child table or has no
// parent there.
inline DataRow* SingleParent(const DataRelation* relation, DataRow* child) {
    DataCollection<DataRow*> parents;
    if (relation == nullptr || !relation->GetParents(child, parents) || parents.GetCount() != 1) {
        return nullptr;
    }
    return *parents.begin();
}

// The one parent of a row in a relation, through the class of the parent table's rows.
template <typename RowT> bool SingleParentAs(const DataRelation* relation, DataRow* child, RowT*& parent) {
    parent = static_cast<RowT*>(SingleParent(relation, child));
    return parent != nullptr;
}

// The children of a row into a collection emptied first; false without relation or for a row
// that is not of the parent table.
template <typename RowT>
bool ChildRows(const DataRelation* relation, DataRow* parent, DataCollection<RowT*>& rows) {
    rows.Clear();
    return relation != nullptr && relation->GetChildren(parent, rows);
}

// Every added row of a table into a collection emptied first; false without table.
template <typename RowT> bool TableRows(const DataTableInterface<RowT>* table, DataCollection<RowT*>& rows) {
    rows.Clear();
    if (table == nullptr) {
        return false;
    }
    table->GetRows(rows);
    return true;
}

// Removes the row with everything under it and sets the caller's pointer to null; the rows wait
// among their tables' new rows.
template <typename RowT> bool RemoveWithCascade(DataSet& dataSet, bool usable, RowT*& row) {
    if (!usable || !dataSet.RemoveRowCascade(row)) {
        return false;
    }
    row = nullptr;
    return true;
}

} // namespace Orvane::DataModule
