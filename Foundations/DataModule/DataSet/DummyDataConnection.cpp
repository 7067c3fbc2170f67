/*
 * Answers false to each connection operation, ignoring the reading flag and changing no state, so
 * a caller simply sees an ordinary failure.
 */
#include "DataSet/DummyDataConnection.h"

namespace Orvane::DataModule::DataAdapterModule {

DummyDataConnection::DummyDataConnection() : DataConnection(DataAdapterType::None) {}

bool DummyDataConnection::IsValid() const {
    return false;
}

bool DummyDataConnection::Open(bool) {
    return false;
}

bool DummyDataConnection::Close() {
    return false;
}

bool DummyDataConnection::Test(bool) {
    return false;
}

} // namespace Orvane::DataModule::DataAdapterModule
