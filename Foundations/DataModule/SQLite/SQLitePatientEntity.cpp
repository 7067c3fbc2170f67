/*
 * Converts a patient's identity between its data row and the Patient table by way of text members.
 * FromRow followed by Insert adds a record; Load followed by ToRow brings one back.
 */
#include "SQLite/SQLitePatientEntity.h"

#include "DataSet/PatientDataRow.h"
#include "SQLite/SQLiteQueryString.h"

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

void SQLitePatientEntity::FromRow(const PatientDataRow& row) {
    // The index takes the alphabetic form of the name; ideographic and phonetic forms are not
    // copied.
    const auto& name = row.m_PatientName.GetRepresentation(PersonNameDataType::Alphabetic);
    PatientID = TextOf(row.m_PatientID);
    LastName = TextOf(name.GetValue(PersonNameComponent::FamilyName));
    FirstName = TextOf(name.GetValue(PersonNameComponent::GivenName));
    Sex = TextOf(row.m_PatientSex);
    BirthDate = TextOf(row.m_PatientBirthDate);
}

void SQLitePatientEntity::ToRow(PatientDataRow& row) const {
    SetText(row.m_PatientID, PatientID);
    auto& name = row.m_PatientName.GetRepresentation(PersonNameDataType::Alphabetic);
    // SetText skips an empty text by itself; the test also keeps operator[] from being called for
    // a name component that has no text.
    if (!LastName.empty()) {
        SetText(name[PersonNameComponent::FamilyName], LastName);
    }
    if (!FirstName.empty()) {
        SetText(name[PersonNameComponent::GivenName], FirstName);
    }
    SetParsed(row.m_PatientSex, Sex);
    SetParsed(row.m_PatientBirthDate, BirthDate);
}

bool SQLitePatientEntity::Insert(int64_t& key) {
    // The statement has six placeholders, so SSN needs its nullptr in the last place.
    return SQLiteEntity::Insert(SQLiteQueryString::InsertPatient,
                                {PatientID, LastName, FirstName, Sex, BirthDate, nullptr}, key);
}

bool SQLitePatientEntity::Load(int32_t patientKey) {
    // The statement also returns SSN as its last column; the five fields stop before it.
    return SelectFirstRow(SQLiteQueryString::SelectPatient, patientKey,
                          {&PatientID, &LastName, &FirstName, &Sex, &BirthDate});
}

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
