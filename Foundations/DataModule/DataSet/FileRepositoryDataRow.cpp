/*
 * Hands assignment to the settings base class, as the row has no fields of its own to copy.
 */
#include "DataSet/FileRepositoryDataRow.h"

namespace Orvane::DataModule {

FileRepositoryDataRow::~FileRepositoryDataRow() = default;

FileRepositoryDataRow& FileRepositoryDataRow::operator=(const FileRepositoryDataRow& other) {
    DestinationSettingsDataRow::operator=(other);
    return *this;
}

} // namespace Orvane::DataModule
