#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "DataSet/DataCollection.h"
#include "DataSet/DataRow.h"

namespace Orvane::DataModule {

class DataSet;

// A named table of rows of one family inside a data set: the only place where rows are made and
// their only owner. A row made by the table waits among its new rows until AddRow takes it into
// the table's rows; removing a row puts it back among the new rows, where it stays until the
// data set deletes them (DeleteNewRows). A reader can so build a row completely, offer it to the
// data set, and leave a refused row to be collected.
//
// Rows are listed in the order of their addresses, not in the order they were added.
class DataTable {
public:
    explicit DataTable(const std::string& name);
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;
    virtual ~DataTable();

    // Deletes every row, added or new.
    virtual void Clear();

    const std::string& GetName() const;
    // Null until a data set takes the table.
    DataSet* GetDataSet() const;

    // Takes a new row of this table into its rows: Unchanged while the data set is being filled
    // (filling true), Added otherwise. Refuses (false, nothing changed) a null row, a row of
    // another table, a row already added and a removed row.
    bool AddRow(DataRow* row, bool filling);
    // Takes an added row out: it becomes Detached, forgets its previous state and waits among the
    // new rows to be deleted. Relations are not touched: that is the data set's cascade.
    bool RemoveRow(DataRow* row);
    // Among the added rows.
    bool Contains(DataRow* row) const;

    // The cursor walk over the added rows.
    DataRow* GetFirst();
    DataRow* GetNext();
    // The handler on each added row until it answers false; the last answer, true when empty.
    bool ForEach(DataCollection<DataRow*>::CallbackHandler& handler) const;
    // The added rows, for a walk that leaves the cursor alone.
    const DataCollection<DataRow*>& Rows() const;

    // The number of new (and removed) rows when newRows is true, else of added rows.
    std::size_t GetRowCount(bool newRows = false) const;
    // Deletes the rows that wait among the new rows.
    void DeleteNewRows();

protected:
    // Registers a row the table has just constructed: New, among the new rows. Null passes.
    DataRow* AddNewRow(DataRow* row);

private:
    friend class DataSet;
    void SetDataSet(DataSet* dataSet);

    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Orvane::DataModule
