#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>

#include "DataSet/DataCollection.h"
#include "DataSet/DataRowEventArgs.h"
#include "DataSet/DataSet.h"
#include "DataSet/DataSetParts.h"
#include "DataSet/DataTableInterface.h"
#include "DataSet/RowEvent.h"

namespace Orvane::DataModule {

// A data set of one table of one row class with an event raised after each row added, the shape
// of the configured destination lists and of a worklist answer. Its rows are filled by the
// application or by an adapter, but always come out Added: these data sets do not pass their
// filling flag on, since no store reads their row states back.
//
// Every operation answers false, null or 0 when the table could not be made.
template <typename RowT> class SingleTableDataSet : public DataSet {
public:
    using RowAddedEvent = Orvane::event<DataRowEventArgs<RowT>>;

    ~SingleTableDataSet() override { SingleTableDataSet::Dispose(false); }

    void Dispose(bool disposing) override {
        if (disposing) {
            DataSet::Dispose(true);
        }
    }

    bool IsInitialized() const { return m_Table != nullptr; }

protected:
    SingleTableDataSet(DataSetType::Enum type, const std::string& tableName) : DataSet(type) {
        try {
            auto table = std::make_unique<DataTableInterface<RowT>>(tableName);
            if (AddTable(table.get())) {
                m_Table = table.release();
            }
        } catch (const std::bad_alloc&) {
            m_Table = nullptr;
        }
    }

    RowT* NewTableRow() { return IsInitialized() ? m_Table->NewRow() : nullptr; }
    RowT* NewTableRow(const RowT& source) { return IsInitialized() ? m_Table->NewRow(source) : nullptr; }

    bool AddTableRow(RowT* row) {
        if (!IsInitialized() || !m_Table->AddRow(row, false)) {
            return false;
        }
        RaiseRowEvent(m_RowAdded, row);
        return true;
    }
    // The row waits, Detached, among the table's new rows until the data set deletes them.
    bool RemoveTableRow(RowT*& row) { return RemoveWithCascade(*this, IsInitialized(), row); }

    std::size_t GetTableRowCount() const { return IsInitialized() ? m_Table->GetRowCount() : 0; }
    bool GetTableRows(DataCollection<RowT*>& rows) const { return TableRows(m_Table, rows); }
    bool ForEachTableRow(typename DataCollection<RowT*>::CallbackHandler& handler) const {
        return IsInitialized() && m_Table->ForEachRow(handler);
    }
    // The first added row the predicate accepts.
    template <typename PredicateT> bool FindTableRow(PredicateT accept, RowT*& found) const {
        found = nullptr;
        if (!IsInitialized()) {
            return false;
        }
        for (DataRow* row : m_Table->Rows()) {
            auto* typed = static_cast<RowT*>(row);
            if (accept(*typed)) {
                found = typed;
                return true;
            }
        }
        return false;
    }

    RowAddedEvent& TableRowAdded() { return m_RowAdded; }

private:
    DataTableInterface<RowT>* m_Table = nullptr;
    RowAddedEvent m_RowAdded;
};

} // namespace Orvane::DataModule
