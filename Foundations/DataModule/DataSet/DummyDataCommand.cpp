/*
 * Builds a command whose adapter type and kind are both None.
 */
#include "DataSet/DummyDataCommand.h"

namespace Orvane::DataModule::DataAdapterModule {

DummyDataCommand::DummyDataCommand() : DataCommand(DataAdapterType::None, DataCommandKind::None) {}

} // namespace Orvane::DataModule::DataAdapterModule
