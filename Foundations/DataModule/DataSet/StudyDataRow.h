#pragma once

#include "DataSet/PatientDataSetDataRow.h"
#include "DataTypes/CodeSequenceDataType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/PersonNameDataType.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// One study of a patient data set, under its patient.
class StudyDataRow : public PatientDataSetDataRow {
public:
    StudyDataRow();
    ~StudyDataRow() override;
    StudyDataRow& operator=(const StudyDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    // (0020,000D). Null after construction, reading a study UID of its own that is made on first
    // read; the comparers still count a null UID as equal to nothing.
    UIDDataType m_StudyInstanceUID;
    // (0008,0020) with (0008,0030).
    DateTimeDataType m_StudyDateTime;
    PersonNameDataType m_ReferringPhysicianName;
    WStringDataType m_StudyID;
    WStringDataType m_AccessionNumber;
    WStringDataType m_StudyDescription;
    CoreMultiDataType<PersonNameDataType, unsigned int> m_PhysiciansOfRecord;
    CoreMultiDataType<PersonNameDataType, unsigned int> m_NameOfPhysiciansReadingStudy;
    // One code item per value.
    CoreMultiDataType<CodeSequenceDataType, unsigned int> m_ProcedureCodeSequence;
};

} // namespace Orvane::DataModule
