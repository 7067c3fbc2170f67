#pragma once

#include "DataSet/DestinationSettingsDataRow.h"
#include "DataTypes/FileRepositoryDataType.h"

namespace Orvane::DataModule {

// A folder as a destination: instances are copied into its location.
class FileRepositoryDataRow
    : public DestinationSettingsDataRow<FileRepositoryDataType, DataRowType::FileRepository,
                                        DestinationType::FileRepository> {
public:
    FileRepositoryDataRow() = default;
    ~FileRepositoryDataRow() override;
    FileRepositoryDataRow& operator=(const FileRepositoryDataRow& other);

    const FileRepositoryDataType& GetFileRepository() const { return m_Settings; }
    FileRepositoryDataType& GetFileRepository() { return m_Settings; }
    // Clears the row's settings first, so a null identifier of the given settings leaves it null.
    void SetFileRepository(const FileRepositoryDataType& settings) { AssignSettings(settings); }
};

} // namespace Orvane::DataModule
