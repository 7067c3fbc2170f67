#pragma once

#include "DataSet/DataCollection.h"
#include "DataSet/InstanceDataRow.h"

namespace Orvane::DataModule {

// Gathers instance rows from several collections into one: ForEach over a source collection
// with the merger adds each row to the target. A row already in the target stops the walk
// (false), as does a merger without target.
class InstanceDataRowCollectionMerger : public DataCollection<InstanceDataRow*>::CallbackHandler {
public:
    explicit InstanceDataRowCollectionMerger(DataCollection<InstanceDataRow*>* target) : m_Target(target) {}

    bool Handle(InstanceDataRow* row) override { return m_Target != nullptr && m_Target->Add(row); }

private:
    DataCollection<InstanceDataRow*>* m_Target;
};

} // namespace Orvane::DataModule
