#pragma once

#include <functional>
#include <memory>

#include "DataSet/DataCollection.h"
#include "DataSet/DataSetType.h"

namespace Orvane::DataModule {

class DataRelation;
class DataRow;
class DataSetComparer;
class DataTable;

// The container every store fills and every consumer reads: tables of rows, relations between
// them, a kind, the filling flag an adapter holds up while it fills the data set (rows added
// meanwhile come out Unchanged), and the comparer that decides whether two rows stand for the
// same entity. Concrete data sets make their tables and relations when they are built; the data
// set owns them and its comparer.
//
// Dispose(flag) follows the flagged pattern of the rows: every derived data set passes the call
// to its base only when the flag is true and calls its own Dispose(false) from its destructor,
// so the tables, relations and comparer are deleted once, by this class's destructor.
class DataSet {
public:
    explicit DataSet(DataSetType::Enum type);
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;
    virtual ~DataSet();

    // Deletes the tables (with their rows), the relations and the comparer.
    virtual void Dispose(bool disposing);
    // Deletes every row and drops every link; tables and relations stay.
    virtual void Clear();
    // Deletes every row that is not in its table's rows: rows made and never added, and removed rows.
    virtual void DeleteNewRows();

    DataSetType::Enum GetDataSetType() const;
    bool IsFilling() const;
    void SetFilling(bool filling);

    // Refuses a null table, one another data set owns and one already here.
    bool AddTable(DataTable* table);
    // Refuses null and a relation already here. Takes ownership of an added relation.
    bool AddRelation(DataRelation* relation);
    const DataCollection<DataTable*>& GetTables() const;
    const DataCollection<DataRelation*>& GetRelations() const;

    // Deletes the current comparer first; null leaves the data set without one (false).
    bool SetComparer(std::unique_ptr<DataSetComparer> comparer);
    DataSetComparer* GetComparer() const;

    // The function on each relation until one answers false; the last answer, true when there
    // is none.
    bool ForEachRelation(const std::function<bool(DataSet*, DataRelation*)>& function);

    // Takes a row out of its table together with everything under it: each child is removed the
    // same way first, and the row is unlinked in every relation. The rows become Detached and
    // stay allocated until DeleteNewRows. False for a null row, a row outside this data set's
    // tables, or when a step fails (what was removed before stays removed; the row itself stays in its
    // table).
    bool RemoveRowCascade(DataRow* row);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Orvane::DataModule
