#pragma once

#include <cstdint>
#include <memory>

#include "DataSet/DataRowCategory.h"
#include "DataSet/DataRowState.h"
#include "DataSet/DataRowType.h"

namespace Orvane::DataModule {

class DataSet;
class DataTable;

// The base of every record of the data-set model. A row carries its own values (declared by
// each row class) and, here, what tables, relations, comparers and adapters keep track of: its
// type, the table that owns it, its change state and an optional object of its owner.
//
// Rows are made, added, removed and deleted only by their table (DataTable); code outside a data
// set never deletes a row.
//
// Every row class follows one pattern: its constructor builds its values in their default state
// and then sets its type; Clear(flag) sets the values the class declares null and, only when
// the flag is true, passes the call on to its base; its destructor calls its own Clear(false);
// its assignment from a row of the same class clears the target and copies the values, never
// the type, table, state or custom data.
class DataRow {
public:
    // Data the owner of a data set attaches to a row; deleted with the row.
    class CustomData {
    public:
        virtual ~CustomData() = default;
    };

    DataRow() = default;
    DataRow(const DataRow&) = delete;
    virtual ~DataRow();

    // Every value null (each back to its default). The custom data goes whatever the flag:
    // subclasses reach this version only when the flag is true. Without argument: everything,
    // custom data included, as a reader does before filling a row again.
    virtual void Clear(bool releaseCustomData = true);

    int32_t GetRowType() const { return m_Type; }
    DataRowCategory::Enum GetCategory() const { return GetDataRowCategory(m_Type); }
    bool IsOfCategory(int32_t category) const { return GetCategory() == category; }

    // Null while the row is new or detached.
    DataTable* GetTable() const { return m_Table; }
    // The data set of the owning table; null without table or when the table has no data set.
    DataSet* GetDataSet() const;

    DataRowState::Enum GetState() const { return m_State; }
    // The change transitions. Each answers whether it applied to the row's state, and changes
    // nothing when it did not.
    //   SetModified: Added stays Added; Unchanged and Modified become Modified.
    //   Delete: Added becomes Detached (nothing to delete in the store); Unchanged and Modified
    //           become Deleted.
    //   RejectChanges: back to the state before the last SetModified or Delete, once.
    //   AcceptChanges: Added and Modified become Unchanged, Deleted becomes Detached; a Detached
    //                  row stays Detached (true).
    bool SetModified();
    bool Delete();
    bool RejectChanges();
    bool AcceptChanges();

    CustomData* GetCustomData() const { return m_CustomData.get(); }
    // Deletes the current object first.
    void SetCustomData(std::unique_ptr<CustomData> data) { m_CustomData = std::move(data); }
    void ReleaseCustomData() { m_CustomData.reset(); }

protected:
    // The bookkeeping of a row is never copied: assignments copy values only.
    DataRow& operator=(const DataRow&) { return *this; }
    void SetRowType(int32_t type) { m_Type = type; }

private:
    friend class DataTable;

    bool Remember(DataRowState::Enum next);

    int32_t m_Type = DataRowType::Unknown;
    DataTable* m_Table = nullptr;
    DataRowState::Enum m_State = DataRowState::Unset;
    DataRowState::Enum m_PreviousState = DataRowState::Unset;
    std::unique_ptr<CustomData> m_CustomData;
};

} // namespace Orvane::DataModule
