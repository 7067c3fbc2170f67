#pragma once

#include <new>
#include <string>

#include "DataSet/DataTable.h"

namespace Orvane::DataModule {

// The typed face of a table whose rows are of one row class.
template <typename RowT> class DataTableInterface : public DataTable {
public:
    explicit DataTableInterface(const std::string& name) : DataTable(name) {}

    // A new row, New and among the table's new rows; null only when memory ran out.
    RowT* NewRow() {
        RowT* row = nullptr;
        try {
            row = new RowT();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        return static_cast<RowT*>(AddNewRow(row));
    }
    // A new row holding the source's values (the row class's assignment); in no relation.
    RowT* NewRow(const RowT& source) {
        RowT* row = NewRow();
        if (row != nullptr) {
            *row = source;
        }
        return row;
    }

    // Only rows of RowT are ever made by this table, so the casts hold.
    RowT* GetFirst() { return static_cast<RowT*>(DataTable::GetFirst()); }
    RowT* GetNext() { return static_cast<RowT*>(DataTable::GetNext()); }

    // Every added row into the collection, emptied first.
    void GetRows(DataCollection<RowT*>& rows) const {
        rows.Clear();
        for (DataRow* row : Rows()) {
            rows.Add(static_cast<RowT*>(row));
        }
    }
    // The handler on each added row until it answers false; the last answer, true when empty.
    bool ForEachRow(typename DataCollection<RowT*>::CallbackHandler& handler) const {
        for (DataRow* row : Rows()) {
            if (!handler.Handle(static_cast<RowT*>(row))) {
                return false;
            }
        }
        return true;
    }
};

} // namespace Orvane::DataModule
