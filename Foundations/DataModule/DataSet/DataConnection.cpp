/*
 * Ties a connection's error to its lifetime: it is built from 0, and Dispose and the destructor
 * reset it.
 */
#include "DataSet/DataConnection.h"

namespace Orvane::DataModule::DataAdapterModule {

DataConnection::DataConnection(DataAdapterType::Enum adapterType) : m_AdapterType(adapterType), m_Error(0) {}

DataConnection::~DataConnection() {
    DataConnection::Dispose(false);
}

void DataConnection::Dispose(bool) {
    m_Error.Reset();
}

} // namespace Orvane::DataModule::DataAdapterModule
