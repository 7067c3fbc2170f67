#include "DataSet/DataRow.h"

#include "DataSet/DataTable.h"

namespace Orvane::DataModule {

DataRow::~DataRow() = default;

void DataRow::Clear(bool) {
    ReleaseCustomData();
}

DataSet* DataRow::GetDataSet() const {
    return m_Table != nullptr ? m_Table->GetDataSet() : nullptr;
}

bool DataRow::Remember(DataRowState::Enum next) {
    m_PreviousState = m_State;
    m_State = next;
    return true;
}

bool DataRow::SetModified() {
    switch (m_State) {
    case DataRowState::Added:
        return Remember(DataRowState::Added);
    case DataRowState::Unchanged:
    case DataRowState::Modified:
        return Remember(DataRowState::Modified);
    default:
        return false;
    }
}

bool DataRow::Delete() {
    switch (m_State) {
    case DataRowState::Added:
        return Remember(DataRowState::Detached);
    case DataRowState::Unchanged:
    case DataRowState::Modified:
        return Remember(DataRowState::Deleted);
    default:
        return false;
    }
}

bool DataRow::RejectChanges() {
    if (m_PreviousState == DataRowState::Unset) {
        return false;
    }
    m_State = m_PreviousState;
    m_PreviousState = DataRowState::Unset;
    return true;
}

bool DataRow::AcceptChanges() {
    switch (m_State) {
    case DataRowState::Added:
    case DataRowState::Modified:
        m_State = DataRowState::Unchanged;
        return true;
    case DataRowState::Deleted:
        m_State = DataRowState::Detached;
        return true;
    case DataRowState::Detached:
        return true;
    default:
        return false;
    }
}

} // namespace Orvane::DataModule
