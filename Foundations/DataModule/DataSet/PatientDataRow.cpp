#include "DataSet/PatientDataRow.h"

namespace Orvane::DataModule {

PatientDataRow::PatientDataRow() {
    SetRowType(DataRowType::Patient);
}

PatientDataRow::~PatientDataRow() {
    PatientDataRow::Clear(false);
}

void PatientDataRow::Clear(bool releaseCustomData) {
    m_PatientName.SetNull();
    m_PatientID.SetNull();
    m_PatientBirthDate.SetNull();
    m_PatientSex.SetNull();
    m_OtherPatientIDs.Clear();
    m_OtherPatientNames.Clear();
    m_EthnicGroup.SetNull();
    m_PatientComments.SetNull();
    m_PatientBirthName.SetNull();
    m_Occupation.SetNull();
    m_PatientSize.SetNull();
    m_PatientWeight.SetNull();
    m_PatientAddress.Clear();
    m_PatientTelephoneNumbers.Clear();
    m_MedicalAlerts.Clear();
    m_AdditionalPatientHistory.SetNull();
    m_PregnancyStatus.SetNull();
    m_Flag.SetNull();
    if (releaseCustomData) {
        PatientDataSetDataRow::Clear(true);
    }
}

PatientDataRow& PatientDataRow::operator=(const PatientDataRow& other) {
    if (this == &other) {
        return *this;
    }
    PatientDataRow::Clear(false);
    m_PatientName = other.m_PatientName;
    m_PatientID = other.m_PatientID;
    m_PatientBirthDate = other.m_PatientBirthDate;
    m_PatientSex = other.m_PatientSex;
    m_OtherPatientIDs = other.m_OtherPatientIDs;
    m_OtherPatientNames = other.m_OtherPatientNames;
    m_EthnicGroup = other.m_EthnicGroup;
    m_PatientComments = other.m_PatientComments;
    m_PatientBirthName = other.m_PatientBirthName;
    m_Occupation = other.m_Occupation;
    m_PatientSize = other.m_PatientSize;
    m_PatientWeight = other.m_PatientWeight;
    m_PatientAddress = other.m_PatientAddress;
    m_PatientTelephoneNumbers = other.m_PatientTelephoneNumbers;
    m_MedicalAlerts = other.m_MedicalAlerts;
    m_AdditionalPatientHistory = other.m_AdditionalPatientHistory;
    m_PregnancyStatus = other.m_PregnancyStatus;
    m_Flag = other.m_Flag;
    return *this;
}

} // namespace Orvane::DataModule
