/*
 * Assignment passes to the protected one of the settings base, which does the copying.
 */
#include "DataSet/DicomServerDataRow.h"

namespace Orvane::DataModule {

DicomServerDataRow::~DicomServerDataRow() = default;

DicomServerDataRow& DicomServerDataRow::operator=(const DicomServerDataRow& other) {
    DestinationSettingsDataRow::operator=(other);
    return *this;
}

} // namespace Orvane::DataModule
