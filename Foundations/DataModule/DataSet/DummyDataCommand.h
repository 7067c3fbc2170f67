#pragma once

#include "DataSet/DataCommand.h"

namespace Orvane::DataModule::DataAdapterModule {

// What an adapter hands out for a command it does not own: adapter type -1, kind -1, every
// operation false, and its error never set.
class DummyDataCommand : public DataCommand {
public:
    DummyDataCommand();

protected:
    bool ExecuteSelect(DataConnection* connection, const std::string& first,
                       const std::string& second) override;
    bool ExecuteInsert(DataConnection* connection) override;
    bool ExecuteUpdate(DataConnection* connection) override;
    bool ExecuteDelete(DataConnection* connection) override;
};

} // namespace Orvane::DataModule::DataAdapterModule
