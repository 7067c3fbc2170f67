#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DataSet/DataAdapter.h"
#include "DataSet/DataCommand.h"
#include "DataSet/DataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::Testing {

// A connection that records what was asked of it and answers as configured.
class SpyConnection : public DataConnection {
public:
    explicit SpyConnection(DataAdapterType::Enum type = DataAdapterType::TransferSimpleXml)
        : DataConnection(type) {}

    bool IsValid() const override { return valid; }
    bool Open(bool forReading) override {
        opens.push_back(forReading);
        if (!opensOk) {
            GetError().Set(DataAdapterErrorCode::StoreRepositoryNotAccessible, 7,
                           DataAdapterError::GetCodeText(DataAdapterErrorCode::StoreRepositoryNotAccessible));
        }
        return opensOk;
    }
    bool Close() override {
        ++closes;
        return true;
    }
    bool Test(bool) override { return valid; }

    bool valid = true;
    bool opensOk = true;
    std::vector<bool> opens;
    int closes = 0;
};

// A command that records the inputs it ran on and fails at a chosen run.
class SpyCommand : public DataCommand {
public:
    SpyCommand(DataCommandKind::Enum kind, std::vector<DataRow*>& runs,
               DataAdapterType::Enum type = DataAdapterType::TransferSimpleXml)
        : DataCommand(type, kind), m_Runs(runs) {}

    // 1-based run number (over every command sharing the log) that fails; 0 for none.
    int failAt = 0;
    DataSet* lastDataSet = nullptr;

protected:
    bool ExecuteSelect(DataConnection*, const std::string&, const std::string&) override {
        lastDataSet = GetDataSet();
        return Run();
    }
    bool ExecuteInsert(DataConnection*) override { return Run(); }
    bool ExecuteUpdate(DataConnection*) override { return Run(); }
    bool ExecuteDelete(DataConnection*) override { return Run(); }

private:
    bool Run() {
        m_Runs.push_back(GetDataRow());
        if (failAt != 0 && static_cast<int>(m_Runs.size()) == failAt) {
            GetError().Set(DataAdapterErrorCode::InsertCommandFailed, 42, "store refused");
            return false;
        }
        return true;
    }
    std::vector<DataRow*>& m_Runs;
};

// An adapter that owns what the test hands it and reports the rows the test lists as changes.
class PatternAdapter : public DataAdapter {
public:
    SpyConnection* Own(std::unique_ptr<SpyConnection> connection) {
        SpyConnection* raw = connection.get();
        SetConnection(std::move(connection));
        return raw;
    }
    SpyCommand* Own(std::unique_ptr<SpyCommand> command) {
        SpyCommand* raw = command.get();
        SetCommand(raw->GetKind(), std::move(command));
        return raw;
    }
    bool GetChanges(DataSet& dataSet, DataCollection<DataRow*>& rows) override {
        if (!reportChanges) {
            return DataAdapter::GetChanges(dataSet, rows);
        }
        rows.Clear();
        for (DataRow* row : changes) {
            rows.Add(row);
        }
        return true;
    }

    bool reportChanges = false;
    std::vector<DataRow*> changes;
};

} // namespace Orvane::DataModule::DataAdapterModule::Testing
