#pragma once

#include "DataSet/DestinationSettingsDataRow.h"
#include "DataTypes/DicomServerDataType.h"

namespace Orvane::DataModule {

// A DICOM peer as a destination: the settings the storage, echo and worklist services connect with.
class DicomServerDataRow : public DestinationSettingsDataRow<DicomServerDataType, DataRowType::DicomServer,
                                                             DestinationType::DicomServer> {
public:
    DicomServerDataRow() = default;
    ~DicomServerDataRow() override;
    DicomServerDataRow& operator=(const DicomServerDataRow& other);

    const DicomServerDataType& GetDicomServer() const { return m_Settings; }
    DicomServerDataType& GetDicomServer() { return m_Settings; }
    // Clears the row's settings first, so a null identifier of the given settings leaves it null.
    void SetDicomServer(const DicomServerDataType& settings) { AssignSettings(settings); }
};

} // namespace Orvane::DataModule
