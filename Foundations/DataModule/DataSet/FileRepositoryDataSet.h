#pragma once

#include <cstddef>

#include "DataSet/FileRepositoryDataRow.h"
#include "DataSet/SingleTableDataSet.h"
#include "DataTypes/UIDDataType.h"

namespace Orvane::DataModule {

// The configured file repositories: one "FileRepositories" table. No two rows are checked for equality:
// the list holds what its document holds.
class FileRepositoryDataSet : public SingleTableDataSet<FileRepositoryDataRow> {
public:
    using FileRepositoryAddedEvent = RowAddedEvent;

    FileRepositoryDataSet();
    ~FileRepositoryDataSet() override;

    void Dispose(bool disposing) override;

    FileRepositoryDataRow* NewFileRepositoryRow();
    FileRepositoryDataRow* NewFileRepositoryRow(const FileRepositoryDataRow& source);
    // Added, whatever the filling flag.
    bool AddFileRepository(FileRepositoryDataRow* row);
    bool RemoveFileRepository(FileRepositoryDataRow*& row);

    std::size_t GetFileRepositoryCount() const;
    bool ForEachFileRepository(DataCollection<FileRepositoryDataRow*>::CallbackHandler& handler) const;
    // The first row whose identifier equals the given one; a null identifier finds nothing.
    bool FindFileRepository(const UIDDataType& identifier, FileRepositoryDataRow*& row) const;
    bool GetFileRepositories(DataCollection<FileRepositoryDataRow*>& rows) const;

    FileRepositoryAddedEvent& FileRepositoryAdded();
};

// The row's data set when it is a file-repository data set; null otherwise.
FileRepositoryDataSet* GetOwningFileRepositoryDataSet(const DataRow* row);

} // namespace Orvane::DataModule
