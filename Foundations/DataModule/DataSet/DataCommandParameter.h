#pragma once

#include <string>

#include "DataSet/DataAdapterType.h"
#include "DataSet/IDisposer.h"

namespace Orvane::DataModule::DataAdapterModule {

// A named text value that a command carries, filed under a group name. An empty value is null.
class DataCommandParameter : public IDisposer {
public:
    DataCommandParameter(const std::string& groupName, const std::string& name,
                         DataAdapterType::Enum adapterType);
    DataCommandParameter(const DataCommandParameter&) = delete;
    DataCommandParameter& operator=(const DataCommandParameter&) = delete;
    ~DataCommandParameter() override;

    // Empties the name.
    void Dispose(bool disposing) override;
    virtual bool IsNull() const;
    virtual void SetNull();

    DataAdapterType::Enum GetAdapterType() const { return m_AdapterType; }
    const std::string& GetGroupName() const { return m_GroupName; }
    const std::string& GetName() const { return m_Name; }
    const std::string& GetValue() const { return m_Value; }
    void SetValue(const std::string& value) { m_Value = value; }

private:
    DataAdapterType::Enum m_AdapterType;
    std::string m_GroupName;
    std::string m_Name;
    std::string m_Value;
};

} // namespace Orvane::DataModule::DataAdapterModule
