#pragma once

#include <cstddef>

#include "DataSet/SingleTableDataSet.h"
#include "DataSet/WorkItemDataRow.h"

namespace Orvane::DataModule {

// The answer of a modality worklist query: one "WorkItems" table, one row per scheduled
// procedure step. Nothing writes work items back, so they always arrive Added.
class WorkItemDataSet : public SingleTableDataSet<WorkItemDataRow> {
public:
    using WorkItemAddedEvent = RowAddedEvent;

    WorkItemDataSet();
    ~WorkItemDataSet() override;

    void Dispose(bool disposing) override;

    WorkItemDataRow* NewWorkItemRow();
    WorkItemDataRow* NewWorkItemRow(const WorkItemDataRow& source);
    // Added, whatever the filling flag.
    bool AddWorkItem(WorkItemDataRow* row);
    bool RemoveWorkItem(WorkItemDataRow*& row);

    std::size_t GetWorkItemCount() const;
    bool GetWorkItems(DataCollection<WorkItemDataRow*>& rows) const;
    bool ForEachWorkItem(DataCollection<WorkItemDataRow*>::CallbackHandler& handler) const;

    WorkItemAddedEvent& WorkItemAdded();
};

} // namespace Orvane::DataModule
