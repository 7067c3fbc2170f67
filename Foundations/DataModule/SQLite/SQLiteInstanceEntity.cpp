/*
 * Moves the general data of a DICOM instance between its data row and the Instance table, with
 * texts as the form in between. FromRow followed by Insert stores a record and hands back its key.
 * Load followed by ToRow restores the values except the kind, while LoadSOPClass reads the class
 * alone and leaves the members as they were.
 */
#include "SQLite/SQLiteInstanceEntity.h"

#include "DataSet/DataRowType.h"
#include "DataSet/InstanceDataRow.h"
#include "SQLite/SQLiteQueryString.h"

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

bool SQLiteInstanceEntity::IsGrayscalePresentationState(const InstanceDataRow& row) {
    // Either sign is enough: a row of another type still counts when its SOP class matches.
    return row.GetRowType() == DataRowType::GrayscalePresentationState ||
           row.IsSOPClass(SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass);
}

void SQLiteInstanceEntity::FromRow(const InstanceDataRow& row) {
    Type = IsGrayscalePresentationState(row) ? GrayscalePresentationState : OrdinaryInstance;
    UID = row.m_SOPInstanceUID.GetValue();
    SOPClassUID = TextOf(row.m_SOPClassUID);
    Date = TextOf(row.m_InstanceCreationDateTime);
    Number = TextOf(row.m_InstanceNumber);
    SourceFile = TextOf(row.m_SourceFile);
    TransferSyntaxUID = TextOf(row.m_FileMetaInformation.TransferSyntaxUID);
}

void SQLiteInstanceEntity::ToRow(InstanceDataRow& row) const {
    if (!UID.empty()) {
        row.m_SOPInstanceUID.SetValue(UID);
    }
    SetParsed(row.m_SOPClassUID, SOPClassUID);
    SetParsed(row.m_InstanceCreationDateTime, Date);
    // The number goes back through the integer conversion: "12" sets 12, and an empty text sets
    // nothing.
    SetNumber(row.m_InstanceNumber, Number);
    if (!SourceFile.empty()) {
        row.m_SourceFile.SetValue(SourceFile);
    }
    SetParsed(row.m_FileMetaInformation.TransferSyntaxUID, TransferSyntaxUID);
}

bool SQLiteInstanceEntity::Insert(int64_t seriesKey, int64_t& key) {
    return SQLiteEntity::Insert(SQLiteQueryString::InsertInstance,
                                {seriesKey, Type, UID, SOPClassUID, Date, Number, SourceFile, TransferSyntaxUID},
                                key);
}

bool SQLiteInstanceEntity::Load(int32_t patientKey) {
    // Takes up the Type column so that the texts after it line up with their fields; the member
    // Type keeps its value.
    std::string type;
    return SelectFirstRow(SQLiteQueryString::SelectPatientInstances, patientKey,
                          {&type, &UID, &SOPClassUID, &Date, &Number, &SourceFile, &TransferSyntaxUID});
}

bool SQLiteInstanceEntity::LoadSOPClass(int32_t patientKey, std::string& sopClassUID) {
    // This statement selects a single column without LastUpdate, so reading starts at 0 instead of
    // the default 1.
    return SelectFirstRow(SQLiteQueryString::SelectPatientSOPClasses, patientKey, {&sopClassUID}, 0);
}

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
