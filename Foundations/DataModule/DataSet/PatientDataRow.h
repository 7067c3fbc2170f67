#pragma once

#include "DataSet/PatientDataSetDataRow.h"
#include "DataTypes/CodedNumberDataType.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PersonNameDataType.h"
#include "DataTypes/PregnancyStatus.h"
#include "DataTypes/Sex.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// One patient of a patient data set. The values are read and set directly by readers, writers
// and tools; each is named after the DICOM attribute it holds.
class PatientDataRow : public PatientDataSetDataRow {
public:
    PatientDataRow();
    ~PatientDataRow() override;
    PatientDataRow& operator=(const PatientDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    // (0010,0010); the comparers read the family and given names of its alphabetic form.
    PersonNameDataType m_PatientName;
    // (0010,0020): the patient identifier of every comparer.
    WStringDataType m_PatientID;
    // (0010,0030) with (0010,0032).
    DateTimeDataType m_PatientBirthDate;
    CodedStringDataType<Sex::Enum> m_PatientSex;
    CoreMultiDataType<WStringDataType, unsigned int> m_OtherPatientIDs;
    CoreMultiDataType<PersonNameDataType, unsigned int> m_OtherPatientNames;
    WStringDataType m_EthnicGroup;
    WStringDataType m_PatientComments;
    PersonNameDataType m_PatientBirthName;
    WStringDataType m_Occupation;
    NumberDataType<double> m_PatientSize;
    NumberDataType<double> m_PatientWeight;
    CoreMultiDataType<WStringDataType, unsigned int> m_PatientAddress;
    CoreMultiDataType<WStringDataType, unsigned int> m_PatientTelephoneNumbers;
    CoreMultiDataType<WStringDataType, unsigned int> m_MedicalAlerts;
    WStringDataType m_AdditionalPatientHistory;
    // Unknown (-1) until set.
    CodedNumberDataType<PregnancyStatus::Enum> m_PregnancyStatus;
    // No attribute: kept in memory only, cleared and copied with the row.
    CoreDataType<bool> m_Flag;
};

} // namespace Orvane::DataModule
