#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "DataSet/DataAdapterError.h"
#include "DataSet/DataAdapterType.h"
#include "DataSet/DataCommandKind.h"
#include "DataSet/DataCommandParameter.h"
#include "DataSet/IDisposer.h"

namespace Orvane::DataModule {
class DataRow;
class DataSet;
} // namespace Orvane::DataModule

namespace Orvane::DataModule::DataAdapterModule {

class DataConnection;

// The parameters of one group, by name, and the groups by name.
using DataCommandParameterGroup = std::map<std::string, std::unique_ptr<DataCommandParameter>>;
using DataCommandParameterMap = std::map<std::string, DataCommandParameterGroup>;

// Moves rows between a data set and the store of its adapter family: a select command fills the
// data set handed to it, an insert, update or delete command writes the row handed to it. A
// command runs only on a connection of its own adapter type.
//
// Inputs: at most one at a time. Handing a row clears the data set and the value parameters,
// handing a data set clears the row and the value parameters, adding a value parameter clears the
// row. Parameters stay until the command is disposed; value parameters last until the next input.
class DataCommand : public IDisposer {
public:
    DataCommand(DataAdapterType::Enum adapterType, DataCommandKind::Enum kind);
    DataCommand(const DataCommand&) = delete;
    DataCommand& operator=(const DataCommand&) = delete;
    ~DataCommand() override;

    // Deletes every parameter of both maps; the flag plays no part here.
    void Dispose(bool disposing) override;
    // Whether the input is what the command handles; never in the base.
    virtual bool IsValid() const;
    // Refuses a connection of another adapter type (the error stays as it is), then runs the
    // operation of the command's kind; false for any other kind.
    virtual bool Execute(DataConnection* connection);
    // A new parameter of this command's adapter type, the caller's until a map takes it; null
    // when memory runs out.
    virtual DataCommandParameter* CreateParameter(const std::string& groupName, const std::string& name);

    DataAdapterType::Enum GetAdapterType() const { return m_AdapterType; }
    DataCommandKind::Enum GetKind() const { return m_Kind; }
    const DataAdapterError& GetError() const { return m_Error; }
    DataAdapterError& GetError() { return m_Error; }
    bool HasError() const { return m_Error.HasError(); }
    // A per-command switch that concrete commands may read.
    int32_t GetOption() const { return m_Option; }
    void SetOption(int32_t option) { m_Option = option; }

    // Always true.
    bool SetDataSet(DataSet* dataSet);
    bool SetDataRow(DataRow* row);
    DataSet* GetDataSet() const { return m_DataSet; }
    DataRow* GetDataRow() const { return m_DataRow; }

    // Takes the parameter when it is not null, of this command's adapter type, and no parameter
    // of its group and name is there yet; otherwise answers false and the caller keeps it.
    bool AddParameter(DataCommandParameter* parameter);
    // The same on the value parameters, after clearing the input row.
    bool AddValueParameter(DataCommandParameter* parameter);
    // Clears the input row and data set, makes the parameter with CreateParameter and adds it as
    // a value parameter; a parameter that is refused is deleted again.
    bool AddValueParameter(const std::string& groupName, const std::string& name, const std::string& value);

    const DataCommandParameterGroup* FindParameters(const std::string& groupName) const;
    const DataCommandParameterGroup* FindValueParameters(const std::string& groupName) const;
    DataCommandParameter* FindParameter(const std::string& groupName, const std::string& name) const;
    DataCommandParameter* FindValueParameter(const std::string& groupName, const std::string& name) const;
    // Deletes the value parameter; false when there is none.
    bool RemoveValueParameter(const std::string& groupName, const std::string& name);
    void ClearParameters();
    void ClearValueParameters();
    const DataCommandParameterMap& GetParameters() const { return m_Parameters; }
    const DataCommandParameterMap& GetValueParameters() const { return m_ValueParameters; }

protected:
    // The operations of the four kinds; false in the base, which leaves the error alone. The two
    // texts of a select are empty when Execute calls it.
    virtual bool ExecuteSelect(DataConnection* connection, const std::string& first,
                               const std::string& second);
    virtual bool ExecuteInsert(DataConnection* connection);
    virtual bool ExecuteUpdate(DataConnection* connection);
    virtual bool ExecuteDelete(DataConnection* connection);

private:
    bool AddTo(DataCommandParameterMap& map, DataCommandParameter* parameter);

    DataAdapterType::Enum m_AdapterType;
    DataCommandKind::Enum m_Kind;
    DataAdapterError m_Error;
    int32_t m_Option = 0;
    DataCommandParameterMap m_Parameters;
    DataCommandParameterMap m_ValueParameters;
    DataRow* m_DataRow = nullptr;
    DataSet* m_DataSet = nullptr;
};

} // namespace Orvane::DataModule::DataAdapterModule
