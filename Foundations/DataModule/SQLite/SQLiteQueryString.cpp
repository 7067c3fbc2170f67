/*
 * Holds the SQL of the patient index as a table indexed by statement id, and builds the patterns
 * for its LIKE searches. GetText turns an id into its statement, whose placeholders are bound by
 * position. A text meant for a LIKE placeholder goes through PrefixPattern first, which escapes it
 * with the same backslash that the statements name in ESCAPE.
 */
#include "SQLite/SQLiteQueryString.h"

namespace Orvane::DataModule::DataAdapterModule {
namespace {

// Each join macro extends the one before by a table. The joins are inner, so a patient without a
// study gives no row, and one with two matching studies gives two, in the count as in the key
// list.
#define ORVANE_PATIENT_STUDY " FROM Patient JOIN Study ON PatientPK = PatientFK"
#define ORVANE_PATIENT_SERIES ORVANE_PATIENT_STUDY " JOIN Series ON StudyPK = StudyFK"
#define ORVANE_PATIENT_INSTANCES ORVANE_PATIENT_SERIES " JOIN Instance ON SeriesPK = Instance.SeriesFK"
// The doubled backslash is C++ escaping; SQL receives ESCAPE '\'.
#define ORVANE_LIKE(column) " " column " LIKE ? ESCAPE '\\'"

// The position is the id, so a statement inserted in the middle shifts the ids after it. The
// INSERTs name no columns: their values must match the table's columns in number and order, with
// NULL first and the UTC time of the insert second. The SELECTs for records list their columns in
// the order the entities read them. Searches by both names bind the first name before the last. No
// statement sorts, so the first row is whichever SQLite delivers first.
constexpr const char* Statements[] = {
    // 0
    "INSERT INTO Equipment VALUES (NULL, datetime('now'), ?, ?, ?, ?, ?, ?);",
    "SELECT Equipment.LastUpdate, ManufacturerName, ModelName, InstitutionName, DepartmentName, StationName" ORVANE_PATIENT_SERIES
    " JOIN Equipment ON SeriesPK = Equipment.SeriesFK WHERE PatientPK = ?;",
    "INSERT INTO Image VALUES (NULL, datetime('now'), ?, ?, ?, ?, ?, ?);",
    "INSERT INTO PresentationState VALUES (NULL, datetime('now'), ?, ?, ?);",
    "INSERT INTO Instance VALUES (NULL, datetime('now'), ?, ?, ?, ?, ?, ?, ?, ?);",
    // 5
    "SELECT Instance.LastUpdate, Type, Instance.UID, SOPClassUID, Instance.Date, Instance.Number, SourceFile,"
    " TransferSyntaxUID" ORVANE_PATIENT_INSTANCES " WHERE PatientPK = ?;",
    "SELECT SOPClassUID" ORVANE_PATIENT_INSTANCES " WHERE PatientPK = ?;",
    "INSERT INTO Series VALUES (NULL, datetime('now'), ?, ?, ?, ?, ?, ?);",
    "SELECT Series.LastUpdate, Series.UID, Series.Number, Modality, Series.Date, Series.Description" ORVANE_PATIENT_SERIES
    " WHERE PatientPK = ?;",
    "INSERT INTO Study VALUES (NULL, datetime('now'), ?, ?, ?, ?, ?, ?);",
    // 10
    "SELECT Study.LastUpdate, Study.UID, Study.Date, StudyID, AccessionNumber, Study.Description" ORVANE_PATIENT_STUDY
    " WHERE PatientPK = ?;",
    "SELECT count(*)" ORVANE_PATIENT_STUDY " WHERE" ORVANE_LIKE("StudyID") ";",
    "SELECT PatientPK" ORVANE_PATIENT_STUDY " WHERE" ORVANE_LIKE("StudyID") ";",
    "INSERT INTO Patient VALUES (NULL, datetime('now'), ?, ?, ?, ?, ?, ?);",
    "SELECT LastUpdate, PatientID, LastName, FirstName, Sex, BirthDate, SSN FROM Patient WHERE PatientPK = ?;",
    // 15
    "SELECT count(*) FROM Patient;",
    "SELECT count(*) FROM Patient WHERE" ORVANE_LIKE("LastName") ";",
    "SELECT PatientPK FROM Patient WHERE" ORVANE_LIKE("LastName") ";",
    "SELECT count(*) FROM Patient WHERE" ORVANE_LIKE("FirstName") " AND" ORVANE_LIKE("LastName") ";",
    "SELECT PatientPK FROM Patient WHERE" ORVANE_LIKE("FirstName") " AND" ORVANE_LIKE("LastName") ";",
    // 20
    "SELECT count(*) FROM Patient WHERE" ORVANE_LIKE("PatientID") ";",
    "SELECT PatientPK FROM Patient WHERE" ORVANE_LIKE("PatientID") ";",
    "SELECT count(*) FROM Patient WHERE" ORVANE_LIKE("BirthDate") ";",
    "SELECT PatientPK FROM Patient WHERE" ORVANE_LIKE("BirthDate") ";",
    "SELECT PatientPK FROM Patient;",
};

#undef ORVANE_LIKE
#undef ORVANE_PATIENT_INSTANCES
#undef ORVANE_PATIENT_SERIES
#undef ORVANE_PATIENT_STUDY

} // namespace

std::string SQLiteQueryString::GetText(int id) {
    constexpr int count = static_cast<int>(sizeof(Statements) / sizeof(Statements[0]));
    // An id outside the table gives an empty text; with 25 statements, 24 is the last valid id.
    return id >= 0 && id < count ? Statements[id] : std::string();
}

std::string SQLiteQueryString::PrefixPattern(const std::string& text) {
    std::string pattern;
    pattern.reserve(text.size() + 1);
    for (const char c : text) {
        // The backslash must be escaped as well, or one in the text would act on the character
        // after it. Going byte by byte suits UTF-8, where these three values do not occur inside a
        // longer character.
        if (c == '\\' || c == '%' || c == '_') {
            pattern += '\\';
        }
        pattern += c;
    }
    // The closing percent sign stays unescaped and matches any ending: "A_1%" becomes "A\_1\%%",
    // which finds texts starting with "A_1%". An empty text gives "%", which matches every value
    // except NULL.
    return pattern + "%";
}

} // namespace Orvane::DataModule::DataAdapterModule
