#pragma once

#include "DataSet/DataCommand.h"

namespace Orvane::DataModule::DataAdapterModule {

// What an adapter hands out for a command it does not own: adapter type -1, kind -1, every
// operation false, and its error never set.
class DummyDataCommand : public DataCommand {
public:
    DummyDataCommand();
};

} // namespace Orvane::DataModule::DataAdapterModule
