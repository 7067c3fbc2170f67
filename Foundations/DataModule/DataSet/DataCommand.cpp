#include "DataSet/DataCommand.h"

#include <new>

#include "DataSet/DataConnection.h"

namespace Orvane::DataModule::DataAdapterModule {

namespace {

const DataCommandParameterGroup* FindGroup(const DataCommandParameterMap& map, const std::string& groupName) {
    const auto group = map.find(groupName);
    return group != map.end() ? &group->second : nullptr;
}

DataCommandParameter* FindIn(const DataCommandParameterMap& map, const std::string& groupName,
                             const std::string& name) {
    const DataCommandParameterGroup* group = FindGroup(map, groupName);
    if (group == nullptr) {
        return nullptr;
    }
    const auto parameter = group->find(name);
    return parameter != group->end() ? parameter->second.get() : nullptr;
}

} // namespace

DataCommand::DataCommand(DataAdapterType::Enum adapterType, DataCommandKind::Enum kind)
    : m_AdapterType(adapterType), m_Kind(kind), m_Error(0) {}

DataCommand::~DataCommand() {
    DataCommand::Dispose(false);
}

void DataCommand::Dispose(bool) {
    ClearParameters();
    ClearValueParameters();
}

bool DataCommand::IsValid() const {
    return false;
}

bool DataCommand::Execute(DataConnection* connection) {
    if (connection == nullptr || connection->GetAdapterType() != m_AdapterType) {
        return false;
    }
    switch (m_Kind) {
    case DataCommandKind::Select:
        return ExecuteSelect(connection, std::string(), std::string());
    case DataCommandKind::Insert:
        return ExecuteInsert(connection);
    case DataCommandKind::Update:
        return ExecuteUpdate(connection);
    case DataCommandKind::Delete:
        return ExecuteDelete(connection);
    default:
        return false;
    }
}

DataCommandParameter* DataCommand::CreateParameter(const std::string& groupName, const std::string& name) {
    return new (std::nothrow) DataCommandParameter(groupName, name, m_AdapterType);
}

bool DataCommand::SetDataSet(DataSet* dataSet) {
    ClearValueParameters();
    m_DataSet = dataSet;
    m_DataRow = nullptr;
    return true;
}

bool DataCommand::SetDataRow(DataRow* row) {
    ClearValueParameters();
    m_DataRow = row;
    m_DataSet = nullptr;
    return true;
}

bool DataCommand::AddTo(DataCommandParameterMap& map, DataCommandParameter* parameter) {
    if (parameter == nullptr || parameter->GetAdapterType() != m_AdapterType) {
        return false;
    }
    DataCommandParameterGroup& group = map[parameter->GetGroupName()];
    const auto inserted = group.emplace(parameter->GetName(), nullptr);
    if (!inserted.second) {
        return false;
    }
    inserted.first->second.reset(parameter);
    return true;
}

bool DataCommand::AddParameter(DataCommandParameter* parameter) {
    return AddTo(m_Parameters, parameter);
}

bool DataCommand::AddValueParameter(DataCommandParameter* parameter) {
    m_DataRow = nullptr;
    return AddTo(m_ValueParameters, parameter);
}

bool DataCommand::AddValueParameter(const std::string& groupName, const std::string& name,
                                    const std::string& value) {
    m_DataRow = nullptr;
    m_DataSet = nullptr;
    DataCommandParameter* parameter = CreateParameter(groupName, name);
    if (parameter == nullptr) {
        return false;
    }
    parameter->SetValue(value);
    if (!AddValueParameter(parameter)) {
        // Nobody else holds the parameter made here: keeping it would leak it.
        delete parameter;
        return false;
    }
    return true;
}

const DataCommandParameterGroup* DataCommand::FindParameters(const std::string& groupName) const {
    return FindGroup(m_Parameters, groupName);
}

const DataCommandParameterGroup* DataCommand::FindValueParameters(const std::string& groupName) const {
    return FindGroup(m_ValueParameters, groupName);
}

DataCommandParameter* DataCommand::FindParameter(const std::string& groupName,
                                                 const std::string& name) const {
    return FindIn(m_Parameters, groupName, name);
}

DataCommandParameter* DataCommand::FindValueParameter(const std::string& groupName,
                                                      const std::string& name) const {
    return FindIn(m_ValueParameters, groupName, name);
}

bool DataCommand::RemoveValueParameter(const std::string& groupName, const std::string& name) {
    const auto group = m_ValueParameters.find(groupName);
    if (group == m_ValueParameters.end() || group->second.erase(name) == 0) {
        return false;
    }
    if (group->second.empty()) {
        m_ValueParameters.erase(group);
    }
    return true;
}

void DataCommand::ClearParameters() {
    m_Parameters.clear();
}

void DataCommand::ClearValueParameters() {
    m_ValueParameters.clear();
}

bool DataCommand::ExecuteSelect(DataConnection*, const std::string&, const std::string&) {
    return false;
}

bool DataCommand::ExecuteInsert(DataConnection*) {
    return false;
}

bool DataCommand::ExecuteUpdate(DataConnection*) {
    return false;
}

bool DataCommand::ExecuteDelete(DataConnection*) {
    return false;
}

} // namespace Orvane::DataModule::DataAdapterModule
