/*
 * Every row, count, iteration and event method forwards unchanged to the inherited single-table
 * functions, so their return values and failure behaviour are the base class's, and this class
 * adds only the set type, the table name and the work-item names.
 */
#include "DataSet/WorkItemDataSet.h"

namespace Orvane::DataModule {

WorkItemDataSet::WorkItemDataSet() : SingleTableDataSet(DataSetType::WorkItem, "WorkItems") {}

WorkItemDataSet::~WorkItemDataSet() {
    // The class name binds the call statically, and false skips the forwarding below, so clean-up
    // is left to the base destructor.
    WorkItemDataSet::Dispose(false);
}

void WorkItemDataSet::Dispose(bool disposing) {
    if (disposing) {
        SingleTableDataSet::Dispose(true);
    }
}

WorkItemDataRow* WorkItemDataSet::NewWorkItemRow() {
    return NewTableRow();
}

WorkItemDataRow* WorkItemDataSet::NewWorkItemRow(const WorkItemDataRow& source) {
    return NewTableRow(source);
}

bool WorkItemDataSet::AddWorkItem(WorkItemDataRow* row) {
    return AddTableRow(row);
}

bool WorkItemDataSet::RemoveWorkItem(WorkItemDataRow*& row) {
    return RemoveTableRow(row);
}

std::size_t WorkItemDataSet::GetWorkItemCount() const {
    return GetTableRowCount();
}

bool WorkItemDataSet::GetWorkItems(DataCollection<WorkItemDataRow*>& rows) const {
    return GetTableRows(rows);
}

bool WorkItemDataSet::ForEachWorkItem(DataCollection<WorkItemDataRow*>::CallbackHandler& handler) const {
    return ForEachTableRow(handler);
}

WorkItemDataSet::WorkItemAddedEvent& WorkItemDataSet::WorkItemAdded() {
    return TableRowAdded();
}

} // namespace Orvane::DataModule
