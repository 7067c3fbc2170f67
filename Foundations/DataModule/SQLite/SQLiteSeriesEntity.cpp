/*
 * Carries a series between a data row and the Series table, holding each column as text in
 * between. FromRow then Insert stores a series; Load then ToRow brings one back.
 */
#include "SQLite/SQLiteSeriesEntity.h"

#include "DataSet/SeriesDataRow.h"
#include "SQLite/SQLiteQueryString.h"

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

void SQLiteSeriesEntity::FromRow(const SeriesDataRow& row) {
    UID = row.m_SeriesInstanceUID.GetValue();
    Number = TextOf(row.m_SeriesNumber);
    Modality = TextOf(row.m_Modality);
    Date = TextOf(row.m_SeriesDateTime);
    Description = TextOf(row.m_SeriesDescription);
}

void SQLiteSeriesEntity::ToRow(SeriesDataRow& row) const {
    // An empty UID, as when no series was loaded, leaves the row's UID as it was.
    if (!UID.empty()) {
        row.m_SeriesInstanceUID.SetValue(UID);
    }
    SetNumber(row.m_SeriesNumber, Number);
    SetParsed(row.m_Modality, Modality);
    SetParsed(row.m_SeriesDateTime, Date);
    SetText(row.m_SeriesDescription, Description);
}

bool SQLiteSeriesEntity::Insert(int64_t studyKey, int64_t& key) {
    // The values fill the statement's "?" in this order, parent key first.
    return SQLiteEntity::Insert(SQLiteQueryString::InsertSeries, {studyKey, UID, Number, Modality, Date, Description},
                                key);
}

bool SQLiteSeriesEntity::Load(int32_t patientKey) {
    // Targets follow the selected columns, so reorder both together.
    return SelectFirstRow(SQLiteQueryString::SelectPatientSeries, patientKey,
                          {&UID, &Number, &Modality, &Date, &Description});
}

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
