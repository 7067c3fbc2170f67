/*
 * Gives the generic single-table data set the names and types of file repositories. Creating,
 * adding, removing, counting and listing rows pass straight to the base class; only the search by
 * identifier and the lookup of a row's owner add a criterion of their own.
 */
#include "DataSet/FileRepositoryDataSet.h"

#include "DataSet/OwningDataSet.h"

namespace Orvane::DataModule {

FileRepositoryDataSet::FileRepositoryDataSet()
    : SingleTableDataSet(DataSetType::FileRepository, "FileRepositories") {}

FileRepositoryDataSet::~FileRepositoryDataSet() {
    // The qualified call with false does nothing here; the base part is left to the base class's
    // own destructor.
    FileRepositoryDataSet::Dispose(false);
}

void FileRepositoryDataSet::Dispose(bool disposing) {
    if (disposing) {
        SingleTableDataSet::Dispose(true);
    }
}

FileRepositoryDataRow* FileRepositoryDataSet::NewFileRepositoryRow() {
    return NewTableRow();
}

FileRepositoryDataRow* FileRepositoryDataSet::NewFileRepositoryRow(const FileRepositoryDataRow& source) {
    return NewTableRow(source);
}

bool FileRepositoryDataSet::AddFileRepository(FileRepositoryDataRow* row) {
    return AddTableRow(row);
}

// The pointer is passed by reference down to the base, so the caller's own variable may be changed
// by the call.
bool FileRepositoryDataSet::RemoveFileRepository(FileRepositoryDataRow*& row) {
    return RemoveTableRow(row);
}

std::size_t FileRepositoryDataSet::GetFileRepositoryCount() const {
    return GetTableRowCount();
}

bool FileRepositoryDataSet::ForEachFileRepository(
    DataCollection<FileRepositoryDataRow*>::CallbackHandler& handler) const {
    return ForEachTableRow(handler);
}

bool FileRepositoryDataSet::FindFileRepository(const UIDDataType& identifier,
                                               FileRepositoryDataRow*& row) const {
    return FindTableRow(
        [&identifier](const FileRepositoryDataRow& candidate) {
            // Compares the identifier inside the row's settings. Rows may share one, as adding
            // does not check for duplicates.
            return candidate.GetFileRepository().Guid == identifier;
        },
        row);
}

bool FileRepositoryDataSet::GetFileRepositories(DataCollection<FileRepositoryDataRow*>& rows) const {
    return GetTableRows(rows);
}

FileRepositoryDataSet::FileRepositoryAddedEvent& FileRepositoryDataSet::FileRepositoryAdded() {
    return TableRowAdded();
}

FileRepositoryDataSet* GetOwningFileRepositoryDataSet(const DataRow* row) {
    return GetOwningDataSet<FileRepositoryDataSet>(row, DataSetType::FileRepository);
}

} // namespace Orvane::DataModule
