/*
 * Carries a study between a data row and the Study table, holding each column as text in between.
 * FromRow then Insert stores a study under its patient's key; Load then ToRow brings one back.
 */
#include "SQLite/SQLiteStudyEntity.h"

#include "DataSet/StudyDataRow.h"
#include "SQLite/SQLiteQueryString.h"

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

void SQLiteStudyEntity::FromRow(const StudyDataRow& row) {
    UID = row.m_StudyInstanceUID.GetValue();
    Date = TextOf(row.m_StudyDateTime);
    StudyID = TextOf(row.m_StudyID);
    AccessionNumber = TextOf(row.m_AccessionNumber);
    Description = TextOf(row.m_StudyDescription);
}

void SQLiteStudyEntity::ToRow(StudyDataRow& row) const {
    // An empty UID, as for a patient without study, leaves the row's UID as it was.
    if (!UID.empty()) {
        row.m_StudyInstanceUID.SetValue(UID);
    }
    SetParsed(row.m_StudyDateTime, Date);
    SetText(row.m_StudyID, StudyID);
    SetText(row.m_AccessionNumber, AccessionNumber);
    SetText(row.m_StudyDescription, Description);
}

bool SQLiteStudyEntity::Insert(int64_t patientKey, int64_t& key) {
    // The values fill the statement's "?" in this order, patient key first.
    return SQLiteEntity::Insert(SQLiteQueryString::InsertStudy,
                                {patientKey, UID, Date, StudyID, AccessionNumber, Description}, key);
}

bool SQLiteStudyEntity::Load(int32_t patientKey) {
    // Targets must keep the order of the selected columns.
    return SelectFirstRow(SQLiteQueryString::SelectPatientStudies, patientKey,
                          {&UID, &Date, &StudyID, &AccessionNumber, &Description});
}

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
