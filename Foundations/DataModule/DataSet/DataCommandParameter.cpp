/*
 * Keeps a command's value under its names; null is no separate state, so setting an empty text has
 * the same effect as SetNull.
 */
#include "DataSet/DataCommandParameter.h"

namespace Orvane::DataModule::DataAdapterModule {

DataCommandParameter::DataCommandParameter(const std::string& groupName, const std::string& name,
                                           DataAdapterType::Enum adapterType)
    : m_AdapterType(adapterType), m_GroupName(groupName), m_Name(name) {}

DataCommandParameter::~DataCommandParameter() {
    DataCommandParameter::Dispose(false);
}

void DataCommandParameter::Dispose(bool) {
    // The group name and the value stay, so IsNull answers as before.
    m_Name.clear();
}

bool DataCommandParameter::IsNull() const {
    return m_Value.empty();
}

void DataCommandParameter::SetNull() {
    m_Value.clear();
}

} // namespace Orvane::DataModule::DataAdapterModule
