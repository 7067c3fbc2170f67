#include "DataSet/DummyDataCommand.h"

namespace Orvane::DataModule::DataAdapterModule {

DummyDataCommand::DummyDataCommand() : DataCommand(DataAdapterType::None, DataCommandKind::None) {}

bool DummyDataCommand::ExecuteSelect(DataConnection*, const std::string&, const std::string&) {
    return false;
}

bool DummyDataCommand::ExecuteInsert(DataConnection*) {
    return false;
}

bool DummyDataCommand::ExecuteUpdate(DataConnection*) {
    return false;
}

bool DummyDataCommand::ExecuteDelete(DataConnection*) {
    return false;
}

} // namespace Orvane::DataModule::DataAdapterModule
