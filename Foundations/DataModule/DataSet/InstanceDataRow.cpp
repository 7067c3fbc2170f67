/*
 * Sets up, clears and copies the values that instance rows have in common. Clear and operator=
 * list the same members, and both pass over the SOP class, so a row that is refilled or assigned
 * to keeps its kind.
 */
#include "DataSet/InstanceDataRow.h"

namespace Orvane::DataModule {

InstanceDataRow::InstanceDataRow()
    : m_SOPInstanceUID(UIDGenerator::SOPInstance, std::string()),
      m_SpecificCharacterSet(CharSet::DefaultRepertoire) {
    // The constructor of a derived class runs later and puts its own row type over this one.
    SetRowType(DataRowType::GeneralInstance);
    m_TransferStatus.SetValue(TransferStatus::New);
}

InstanceDataRow::~InstanceDataRow() {
    InstanceDataRow::Clear(false);
}

void InstanceDataRow::Clear(bool releaseCustomData) {
    m_SOPInstanceUID.SetNull();
    m_SpecificCharacterSet.Clear();
    m_InstanceCreationDateTime.SetNull();
    m_InstanceNumber.SetNull();
    m_SourceFile.SetNull();
    m_FileMetaInformation.Clear();
    m_ReferencedFileID.SetNull();
    // A cleared row has a null status, whereas a new one has New set.
    m_TransferStatus.SetNull();
    m_TransferErrorCode.SetNull();
    m_TransferErrorText.SetNull();
    m_TransferAttempts.SetNull();
    m_CustomData.Clear();
    if (releaseCustomData) {
        PatientDataSetDataRow::Clear(true);
    }
}

InstanceDataRow& InstanceDataRow::operator=(const InstanceDataRow& other) {
    // Assigning a row to itself must stop here, since Clear would drop its values and its
    // references to the custom buffers.
    if (this == &other) {
        return *this;
    }
    InstanceDataRow::Clear(false);
    m_SOPInstanceUID = other.m_SOPInstanceUID;
    m_SpecificCharacterSet = other.m_SpecificCharacterSet;
    m_InstanceCreationDateTime = other.m_InstanceCreationDateTime;
    m_InstanceNumber = other.m_InstanceNumber;
    m_SourceFile = other.m_SourceFile;
    m_FileMetaInformation = other.m_FileMetaInformation;
    m_ReferencedFileID = other.m_ReferencedFileID;
    m_TransferStatus = other.m_TransferStatus;
    m_TransferErrorCode = other.m_TransferErrorCode;
    m_TransferErrorText = other.m_TransferErrorText;
    m_TransferAttempts = other.m_TransferAttempts;
    m_CustomData = other.m_CustomData;
    return *this;
}

} // namespace Orvane::DataModule
