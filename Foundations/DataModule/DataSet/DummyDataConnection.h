#pragma once

#include "DataSet/DataConnection.h"

namespace Orvane::DataModule::DataAdapterModule {

// What an adapter hands out when it owns no connection: adapter type -1, never valid, never
// opens, closes or tests, and its error never set.
class DummyDataConnection : public DataConnection {
public:
    DummyDataConnection();

    bool IsValid() const override;
    bool Open(bool forReading) override;
    bool Close() override;
    bool Test(bool forReading) override;
};

} // namespace Orvane::DataModule::DataAdapterModule
