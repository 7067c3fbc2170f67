#pragma once

#include "DataSet/InstanceCustomDataType.h"
#include "DataSet/PatientDataSetDataRow.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/DicomFileMetaInformationDataType.h"
#include "DataTypes/MultiCharSetDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/StringDataType.h"
#include "DataTypes/TransferStatus.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// One DICOM instance (one file, one object of the archive) of a patient data set, under its
// series: the SOP Common attributes, the keyed custom data, and what the stores keep about it
// (the file it was read from, its file meta information, its place in a DICOMDIR and the state
// of its last send). Every other instance row class derives from it; a plain instance row is made
// for a SOP class that is neither an image nor one with a row class of its own.
class InstanceDataRow : public PatientDataSetDataRow {
public:
    InstanceDataRow();
    ~InstanceDataRow() override;
    // The custom data is shared with the source, buffer by buffer. The SOP class is not copied:
    // a row keeps the one it was made for.
    InstanceDataRow& operator=(const InstanceDataRow& other);

    // Every value null, the custom data emptied. The SOP class stays: it is the row's kind, which
    // readers that fill the row again do not read anew.
    void Clear(bool releaseCustomData = true) override;

    SOPClass::Enum GetSOPClass() const { return m_SOPClassUID.GetValue(); }
    bool IsSOPClass(SOPClass::Enum sopClass) const { return m_SOPClassUID == sopClass; }

    // (0008,0016); set by the table that makes the row.
    CodedStringDataType<SOPClass::Enum> m_SOPClassUID;
    // Null after construction, reading an instance UID of its own made on first read.
    UIDDataType m_SOPInstanceUID;
    // The default repertoire alone after construction.
    MultiCharSetDataType m_SpecificCharacterSet;
    // (0008,0012) with (0008,0013).
    DateTimeDataType m_InstanceCreationDateTime;
    NumberDataType<int> m_InstanceNumber;
    // The private sequence (0009,11A0) of the suite's block; its flag tells that a file carried it.
    InstanceCustomDataType m_CustomData;
    // The path of the file the row was read from.
    StringDataType m_SourceFile;
    DicomFileMetaInformationDataType m_FileMetaInformation;
    // (0004,1500) of the instance's DICOMDIR record.
    StringDataType m_ReferencedFileID;
    // The last send of the instance: New (set) after construction.
    CodedStringDataType<TransferStatus::Enum> m_TransferStatus;
    NumberDataType<int> m_TransferErrorCode;
    WStringDataType m_TransferErrorText;
    NumberDataType<int> m_TransferAttempts;
};

} // namespace Orvane::DataModule
