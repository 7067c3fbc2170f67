#include "DataSet/DataTable.h"

namespace Orvane::DataModule {

struct DataTable::Impl {
    std::string name;
    DataSet* dataSet = nullptr;
    DataCollection<DataRow*> newRows;
    DataCollection<DataRow*> rows;
};

DataTable::DataTable(const std::string& name) : m_Impl(std::make_unique<Impl>()) {
    m_Impl->name = name;
}

DataTable::~DataTable() {
    DataTable::Clear();
}

void DataTable::Clear() {
    m_Impl->rows.DeleteAll();
    m_Impl->newRows.DeleteAll();
}

const std::string& DataTable::GetName() const {
    return m_Impl->name;
}

DataSet* DataTable::GetDataSet() const {
    return m_Impl->dataSet;
}

void DataTable::SetDataSet(DataSet* dataSet) {
    m_Impl->dataSet = dataSet;
}

DataRow* DataTable::AddNewRow(DataRow* row) {
    if (row != nullptr) {
        row->m_State = DataRowState::New;
        m_Impl->newRows.Add(row);
    }
    return row;
}

bool DataTable::AddRow(DataRow* row, bool filling) {
    if (row == nullptr || row->m_Table != nullptr || !m_Impl->newRows.Contains(row) ||
        row->m_State != DataRowState::New) {
        return false;
    }
    if (!m_Impl->rows.Add(row)) {
        return false;
    }
    m_Impl->newRows.Remove(row);
    row->m_Table = this;
    row->m_State = filling ? DataRowState::Unchanged : DataRowState::Added;
    return true;
}

bool DataTable::RemoveRow(DataRow* row) {
    if (row == nullptr || row->m_Table != this || !m_Impl->rows.Contains(row)) {
        return false;
    }
    if (!m_Impl->newRows.Add(row)) {
        return false;
    }
    m_Impl->rows.Remove(row);
    row->m_Table = nullptr;
    row->m_State = DataRowState::Detached;
    row->m_PreviousState = DataRowState::Unset;
    return true;
}

bool DataTable::Contains(DataRow* row) const {
    return m_Impl->rows.Contains(row);
}

DataRow* DataTable::GetFirst() {
    return m_Impl->rows.GetFirst();
}

DataRow* DataTable::GetNext() {
    return m_Impl->rows.GetNext();
}

bool DataTable::ForEach(DataCollection<DataRow*>::CallbackHandler& handler) const {
    return m_Impl->rows.ForEach(handler);
}

const DataCollection<DataRow*>& DataTable::Rows() const {
    return m_Impl->rows;
}

std::size_t DataTable::GetRowCount(bool newRows) const {
    return newRows ? m_Impl->newRows.GetCount() : m_Impl->rows.GetCount();
}

void DataTable::DeleteNewRows() {
    m_Impl->newRows.DeleteAll();
}

} // namespace Orvane::DataModule
