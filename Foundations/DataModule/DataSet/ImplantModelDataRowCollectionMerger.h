#pragma once

#include "DataSet/DataCollection.h"
#include "DataSet/ImplantModelDataRow.h"

namespace Orvane::DataModule {

// Gathers model rows from several collections into one: ForEach over a source collection with
// the merger adds each row to the target. A row already in the target stops the walk (false), as
// does a merger without target.
class ImplantModelDataRowCollectionMerger : public DataCollection<ImplantModelDataRow*>::CallbackHandler {
public:
    explicit ImplantModelDataRowCollectionMerger(DataCollection<ImplantModelDataRow*>* target)
        : m_Target(target) {}

    bool Handle(ImplantModelDataRow* row) override { return m_Target != nullptr && m_Target->Add(row); }

private:
    DataCollection<ImplantModelDataRow*>* m_Target;
};

} // namespace Orvane::DataModule
