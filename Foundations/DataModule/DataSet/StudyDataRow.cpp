/*
 * Sets up, resets and copies the attributes of a study. The instance UID is bound to the study UID
 * generator when the row is made, and Clear makes it null again without touching that binding
 * here.
 */
#include "DataSet/StudyDataRow.h"

namespace Orvane::DataModule {

StudyDataRow::StudyDataRow() : m_StudyInstanceUID(UIDGenerator::Study, std::string()) {
    SetRowType(DataRowType::Study);
}

StudyDataRow::~StudyDataRow() {
    StudyDataRow::Clear(false);
}

void StudyDataRow::Clear(bool releaseCustomData) {
    m_StudyInstanceUID.SetNull();
    m_StudyDateTime.SetNull();
    m_ReferringPhysicianName.SetNull();
    m_StudyID.SetNull();
    m_AccessionNumber.SetNull();
    m_StudyDescription.SetNull();
    m_PhysiciansOfRecord.Clear();
    m_NameOfPhysiciansReadingStudy.Clear();
    m_ProcedureCodeSequence.Clear();
    // The destructor and the assignment pass false and so stay within the study's own fields; true
    // also clears what PatientDataSetDataRow holds.
    if (releaseCustomData) {
        PatientDataSetDataRow::Clear(true);
    }
}

StudyDataRow& StudyDataRow::operator=(const StudyDataRow& other) {
    if (this == &other) {
        return *this;
    }
    // The self-assignment test has to come before this reset, which would otherwise wipe the
    // source as well.
    StudyDataRow::Clear(false);
    m_StudyInstanceUID = other.m_StudyInstanceUID;
    m_StudyDateTime = other.m_StudyDateTime;
    m_ReferringPhysicianName = other.m_ReferringPhysicianName;
    m_StudyID = other.m_StudyID;
    m_AccessionNumber = other.m_AccessionNumber;
    m_StudyDescription = other.m_StudyDescription;
    m_PhysiciansOfRecord = other.m_PhysiciansOfRecord;
    m_NameOfPhysiciansReadingStudy = other.m_NameOfPhysiciansReadingStudy;
    m_ProcedureCodeSequence = other.m_ProcedureCodeSequence;
    return *this;
}

} // namespace Orvane::DataModule
