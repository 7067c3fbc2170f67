#include "DataSet/DataSet.h"

#include "DataSet/DataRelation.h"
#include "DataSet/DataRow.h"
#include "DataSet/DataSetComparer.h"
#include "DataSet/DataTable.h"

namespace Orvane::DataModule {

struct DataSet::Impl {
    DataSetType::Enum type = DataSetType::Unknown;
    bool filling = false;
    DataCollection<DataTable*> tables;
    DataCollection<DataRelation*> relations;
    std::unique_ptr<DataSetComparer> comparer;
};

DataSet::DataSet(DataSetType::Enum type) : m_Impl(std::make_unique<Impl>()) {
    m_Impl->type = type;
}

DataSet::~DataSet() {
    DataSet::Dispose(true);
}

void DataSet::Dispose(bool) {
    // Links first: the relations hold pointers to rows the tables are about to delete.
    m_Impl->relations.DeleteAll();
    m_Impl->tables.DeleteAll();
    m_Impl->comparer.reset();
}

void DataSet::Clear() {
    for (DataTable* table : m_Impl->tables) {
        table->Clear();
    }
    for (DataRelation* relation : m_Impl->relations) {
        relation->Clear();
    }
}

void DataSet::DeleteNewRows() {
    for (DataTable* table : m_Impl->tables) {
        table->DeleteNewRows();
    }
}

DataSetType::Enum DataSet::GetDataSetType() const {
    return m_Impl->type;
}

bool DataSet::IsFilling() const {
    return m_Impl->filling;
}

void DataSet::SetFilling(bool filling) {
    m_Impl->filling = filling;
}

bool DataSet::AddTable(DataTable* table) {
    if (table == nullptr || table->GetDataSet() != nullptr || !m_Impl->tables.Add(table)) {
        return false;
    }
    table->SetDataSet(this);
    return true;
}

bool DataSet::AddRelation(DataRelation* relation) {
    return relation != nullptr && m_Impl->relations.Add(relation);
}

const DataCollection<DataTable*>& DataSet::GetTables() const {
    return m_Impl->tables;
}

const DataCollection<DataRelation*>& DataSet::GetRelations() const {
    return m_Impl->relations;
}

bool DataSet::SetComparer(std::unique_ptr<DataSetComparer> comparer) {
    m_Impl->comparer = std::move(comparer);
    return m_Impl->comparer != nullptr;
}

DataSetComparer* DataSet::GetComparer() const {
    return m_Impl->comparer.get();
}

bool DataSet::ForEachRelation(const std::function<bool(DataSet*, DataRelation*)>& function) {
    bool answer = true;
    for (DataRelation* relation : m_Impl->relations) {
        answer = function(this, relation);
        if (!answer) {
            break;
        }
    }
    return answer;
}

bool DataSet::RemoveRowCascade(DataRow* row) {
    // A row of another data set is refused: its own relations would keep links to it.
    if (row == nullptr || row->GetTable() == nullptr || row->GetDataSet() != this) {
        return false;
    }
    DataTable* table = row->GetTable();
    // Each nested cascade walks the relations again with a position of its own, so every removed
    // row is unlinked in every relation.
    const bool unlinked = ForEachRelation([this, row, table](DataSet*, DataRelation* relation) {
        if (table == relation->GetParentTable()) {
            DataCollection<DataRow*> children;
            relation->GetChildRows(row, children);
            if (children.IsEmpty()) {
                relation->RemoveParent(row);
                return true;
            }
            for (DataRow* child : children) {
                if (!RemoveRowCascade(child)) {
                    return false;
                }
            }
            return true;
        }
        if (table == relation->GetChildTable()) {
            // A row may lack a parent in a relation of its table (a transfer hangs under either an
            // instance or a series): there is no link to drop then.
            DataCollection<DataRow*> parents;
            relation->GetParents(row, parents);
            return parents.IsEmpty() || relation->RemoveChild(row);
        }
        return true;
    });
    return unlinked && table->RemoveRow(row);
}

} // namespace Orvane::DataModule
