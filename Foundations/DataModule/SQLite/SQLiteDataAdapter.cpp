#include "SQLite/SQLiteDataAdapter.h"

#include "DataSet/CorePatientDataSet.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/MergeInstanceHierarchy.h"
#include "DataSet/OwningPatientDataSet.h"
#include "SQLite/SQLiteEquipmentEntity.h"
#include "SQLite/SQLiteImageEntity.h"
#include "SQLite/SQLiteInstanceEntity.h"
#include "SQLite/SQLitePatientEntity.h"
#include "SQLite/SQLitePresentationStateEntity.h"
#include "SQLite/SQLiteQueryString.h"
#include "SQLite/SQLiteSeriesEntity.h"
#include "SQLite/SQLiteStudyEntity.h"

#include <cstdio>

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {
namespace {

// Other processes may hold the file locked for a while.
constexpr int BusyTimeoutMilliseconds = 100000;

constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS Patient (PatientPK INTEGER PRIMARY KEY, LastUpdate TEXT, PatientID TEXT,"
    " LastName TEXT, FirstName TEXT, Sex TEXT, BirthDate TEXT, SSN TEXT);"
    "CREATE TABLE IF NOT EXISTS Study (StudyPK INTEGER PRIMARY KEY, LastUpdate TEXT, PatientFK INTEGER, UID TEXT,"
    " Date TEXT, StudyID TEXT, AccessionNumber TEXT, Description TEXT);"
    "CREATE TABLE IF NOT EXISTS Series (SeriesPK INTEGER PRIMARY KEY, LastUpdate TEXT, StudyFK INTEGER, UID TEXT,"
    " Number TEXT, Modality TEXT, Date TEXT, Description TEXT);"
    "CREATE TABLE IF NOT EXISTS Equipment (EquipmentPK INTEGER PRIMARY KEY, LastUpdate TEXT, SeriesFK INTEGER,"
    " ManufacturerName TEXT, ModelName TEXT, InstitutionName TEXT, DepartmentName TEXT, StationName TEXT);"
    "CREATE TABLE IF NOT EXISTS Instance (InstancePK INTEGER PRIMARY KEY, LastUpdate TEXT, SeriesFK INTEGER,"
    " Type INTEGER, UID TEXT, SOPClassUID TEXT, Date TEXT, Number TEXT, SourceFile TEXT, TransferSyntaxUID TEXT);"
    "CREATE TABLE IF NOT EXISTS Image (ImagePK INTEGER PRIMARY KEY, LastUpdate TEXT, InstanceFK INTEGER,"
    " Comments TEXT, NumberOfFrames INTEGER, NumberOfRows INTEGER, NumberOfColumns INTEGER, BitsStored INTEGER);"
    "CREATE TABLE IF NOT EXISTS PresentationState (PresentationStatePK INTEGER PRIMARY KEY, LastUpdate TEXT,"
    " InstanceFK INTEGER, CustomDataKey TEXT, CustomDataItem TEXT);";

// Rows merged while the adapter fills count as read from the store (Unchanged), whatever the
// caller's data set was doing.
class FillingScope {
public:
    explicit FillingScope(DataSet& dataSet) : m_DataSet(dataSet), m_Was(dataSet.IsFilling()) {
        m_DataSet.SetFilling(true);
    }
    ~FillingScope() { m_DataSet.SetFilling(m_Was); }
    FillingScope(const FillingScope&) = delete;
    FillingScope& operator=(const FillingScope&) = delete;

private:
    DataSet& m_DataSet;
    bool m_Was;
};

void TraceCustomData(const std::string& key, const std::string& item) {
    const std::string line = "[customdata] key: " + key + ", item: " + item + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
}

} // namespace

struct SQLiteDataAdapter::Impl {
    explicit Impl(const std::string& databasePath) : path(databasePath) {}

    // Opens the file at the adapter's path; the operation closes it again whatever happens.
    bool Open() {
        database.setPath(path);
        if (!database.open()) {
            return false;
        }
        database.setBusyTimeout(BusyTimeoutMilliseconds);
        return true;
    }

    // The first key the statement gives with the search texts bound as prefixes, once the count
    // statement found at least one.
    bool FindFirst(int countQuery, int keyQuery, const std::vector<std::string>& texts, int32_t& key) {
        key = 0;
        return FirstInteger(countQuery, texts, key) && key != 0 && FirstInteger(keyQuery, texts, key) && key != 0;
    }

    bool FirstInteger(int queryId, const std::vector<std::string>& texts, int32_t& value) {
        SQLite::PreparedStmt statement = database.prepare(SQLiteQueryString::GetText(queryId));
        if (!statement.isValid()) {
            return false;
        }
        int position = 1;
        for (const std::string& text : texts) {
            if (!statement.setString(position++, SQLiteQueryString::PrefixPattern(text))) {
                return false;
            }
        }
        SQLite::Query query;
        if (!statement.executeQuery(query)) {
            return false;
        }
        value = query.getIntValue(0);
        return true;
    }

    bool FillAll(CorePatientDataSet& dataSet, DataCollection<InstanceDataRow*>& instances, int32_t loadOptions) {
        if (database.executeScalarQuery(SQLiteQueryString::GetText(SQLiteQueryString::CountPatients)) == 0) {
            return false;
        }
        SQLite::Query keys;
        if (!database.executeQuery(SQLiteQueryString::GetText(SQLiteQueryString::SelectPatientKeys), keys)) {
            return false;
        }
        while (!keys.isEof()) {
            const int32_t key = keys.getIntValue(0);
            if (key == 0 || !LoadPatient(key, dataSet, instances, loadOptions) || !keys.nextRecord()) {
                return false;
            }
        }
        return true;
    }

    // Runs a fill on the opened file with the data set's filling flag held up, then closes the file.
    template <typename Fill> bool Filling(DataSet& dataSet, Fill fill) {
        if (!Open()) {
            return false;
        }
        bool filled = false;
        {
            FillingScope filling(dataSet);
            filled = fill();
        }
        database.close();
        return filled;
    }

    bool FillFirst(int countQuery, int keyQuery, const std::vector<std::string>& texts, CorePatientDataSet& dataSet,
                   DataCollection<InstanceDataRow*>& instances, int32_t loadOptions) {
        int32_t key = 0;
        return FindFirst(countQuery, keyQuery, texts, key) && LoadPatient(key, dataSet, instances, loadOptions);
    }

    // The patient with the first study, series, equipment and instance the index gives for it.
    bool LoadPatient(int32_t key, CorePatientDataSet& dataSet, DataCollection<InstanceDataRow*>& instances,
                     int32_t loadOptions) {
        SQLiteInstanceEntity instance(database);
        std::string sopClassUID;
        SOPClass::Enum sopClass = SOPClass::Unknown;
        if (instance.LoadSOPClass(key, sopClassUID) && !sopClassUID.empty()) {
            sopClass = CodedStringDataType<SOPClass::Enum>(sopClassUID).GetValue();
        }
        SQLitePatientEntity patient(database);
        SQLiteStudyEntity study(database);
        SQLiteSeriesEntity series(database);
        SQLiteEquipmentEntity equipment(database);
        PatientDataRow* patientRow = dataSet.NewPatientRow();
        StudyDataRow* studyRow = dataSet.NewStudyRow();
        SeriesDataRow* seriesRow = dataSet.NewSeriesRow(sopClass);
        EquipmentDataRow* equipmentRow = dataSet.NewEquipmentRow(sopClass);
        InstanceDataRow* instanceRow = dataSet.NewInstanceRow(sopClass);
        if (patientRow == nullptr || studyRow == nullptr || seriesRow == nullptr || equipmentRow == nullptr ||
            instanceRow == nullptr || !patient.Load(key) || !study.Load(key) || !series.Load(key) ||
            !equipment.Load(key) || !instance.Load(key)) {
            return false;
        }
        patient.ToRow(*patientRow);
        study.ToRow(*studyRow);
        series.ToRow(*seriesRow);
        equipment.ToRow(*equipmentRow);
        instance.ToRow(*instanceRow);
        return MergeInstanceHierarchy(dataSet, instances, patientRow, studyRow, seriesRow, equipmentRow, instanceRow,
                                      loadOptions);
    }

    // The records of one instance, each under the one inserted before it. The records inserted
    // before a failure stay: the index has no transaction.
    bool Write(InstanceDataRow& row, const PatientDataRow& patientRow, const StudyDataRow& studyRow,
               const SeriesDataRow& seriesRow, const EquipmentDataRow& equipmentRow) {
        SQLitePatientEntity patient(database);
        patient.FromRow(patientRow);
        SQLiteStudyEntity study(database);
        study.FromRow(studyRow);
        SQLiteSeriesEntity series(database);
        series.FromRow(seriesRow);
        SQLiteEquipmentEntity equipment(database);
        equipment.FromRow(equipmentRow);
        SQLiteInstanceEntity instance(database);
        instance.FromRow(row);
        if (!patient.Insert(patientKey) || !study.Insert(patientKey, studyKey) || !series.Insert(studyKey, seriesKey) ||
            !equipment.Insert(seriesKey, equipmentKey) || !instance.Insert(seriesKey, instanceKey)) {
            return false;
        }
        if (SQLiteInstanceEntity::IsGrayscalePresentationState(row)) {
            SQLitePresentationStateEntity item(database);
            for (const auto& [key, buffer] : row.m_CustomData.GetValues()) {
                item.CustomDataKey = key;
                item.CustomDataItem = buffer.GetBytes();
                TraceCustomData(item.CustomDataKey, item.CustomDataItem);
                if (!item.Insert(instanceKey)) {
                    return false;
                }
            }
            return true;
        }
        auto* image = dynamic_cast<ImageDataRow*>(&row);
        if (image == nullptr || !row.IsOfCategory(DataRowCategory::Image)) {
            return false;
        }
        SQLiteImageEntity record(database);
        record.FromRow(*image);
        return record.Insert(instanceKey);
    }

    std::string path;
    SQLite::Database database;
    // The keys of the records last inserted: the parents of the next ones.
    int64_t patientKey = 0;
    int64_t studyKey = 0;
    int64_t seriesKey = 0;
    int64_t equipmentKey = 0;
    int64_t instanceKey = 0;
};

SQLiteDataAdapter::SQLiteDataAdapter(const std::string& path) : m_Impl(std::make_unique<Impl>(path)) {}

SQLiteDataAdapter::~SQLiteDataAdapter() = default;

const std::string& SQLiteDataAdapter::GetPath() const {
    return m_Impl->path;
}

bool SQLiteDataAdapter::Fill(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances, const int32_t* readFlags,
                             const int32_t*, const int32_t*, const int32_t*, const SOPClass::Enum*) {
    auto* patients = dynamic_cast<CorePatientDataSet*>(&dataSet);
    const int32_t mode = GetFilterMode();
    if (patients == nullptr || (mode != AllPatients && mode != ByLastName && mode != ByFirstAndLastName &&
                                mode != ByBirthDate && mode != ByStudyID)) {
        return false;
    }
    const int32_t loadOptions = readFlags != nullptr ? *readFlags : 0;
    const DataFilter& filter = GetFilter();
    return m_Impl->Filling(dataSet, [&] {
        switch (mode) {
        case ByLastName:
            return m_Impl->FillFirst(SQLiteQueryString::CountByLastName, SQLiteQueryString::SelectByLastName,
                                     {filter.GetLastName()}, *patients, instances, loadOptions);
        case ByFirstAndLastName:
            return m_Impl->FillFirst(SQLiteQueryString::CountByFirstAndLastName,
                                     SQLiteQueryString::SelectByFirstAndLastName,
                                     {filter.GetFirstName(), filter.GetLastName()}, *patients, instances, loadOptions);
        case ByBirthDate:
            return m_Impl->FillFirst(SQLiteQueryString::CountByBirthDate, SQLiteQueryString::SelectByBirthDate,
                                     {filter.GetBirthDate()}, *patients, instances, loadOptions);
        case ByStudyID:
            return m_Impl->FillFirst(SQLiteQueryString::CountByStudyID, SQLiteQueryString::SelectByStudyID,
                                     {filter.GetStudyId()}, *patients, instances, loadOptions);
        default:
            return m_Impl->FillAll(*patients, instances, loadOptions);
        }
    });
}

bool SQLiteDataAdapter::FillByPatientID(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances,
                                        const std::string& patientID, int32_t loadOptions) {
    auto* patients = dynamic_cast<CorePatientDataSet*>(&dataSet);
    return patients != nullptr && m_Impl->Filling(dataSet, [&] {
               return m_Impl->FillFirst(SQLiteQueryString::CountByPatientID, SQLiteQueryString::SelectByPatientID,
                                        {patientID}, *patients, instances, loadOptions);
           });
}

bool SQLiteDataAdapter::WriteInstance(InstanceDataRow* row, const std::string& path, const TransferSyntax::Enum*,
                                      const std::vector<int32_t>*) {
    if (row == nullptr || GetOwningPatientDataSet(row) == nullptr) {
        return false;
    }
    EquipmentDataRow* equipment = nullptr;
    StudyDataRow* study = nullptr;
    PatientDataRow* patient = nullptr;
    SeriesDataRow* series = GetInstanceSeries(row);
    if (!GetSeriesHierarchy(series, equipment, study, patient)) {
        return false;
    }
    m_Impl->path = path;
    if (!m_Impl->Open()) {
        return false;
    }
    const bool written = m_Impl->Write(*row, *patient, *study, *series, *equipment);
    m_Impl->database.close();
    return written;
}

bool SQLiteDataAdapter::CreateDatabase(const std::string& path) {
    SQLite::Database database(path);
    if (!database.open()) {
        return false;
    }
    int changes = 0;
    const bool created = database.executeCommand(Schema, changes);
    return database.close() && created;
}

bool RegisterSQLiteDataAdapter() {
    const bool withPath = DataAdapterFactory::RegisterPathMaker(
        DataAdapterType::SQLite,
        [](const std::string& path) -> std::unique_ptr<DataAdapter> { return std::make_unique<SQLiteDataAdapter>(path); });
    const bool bare = DataAdapterFactory::RegisterBareMaker(
        DataAdapterType::SQLite, []() -> std::unique_ptr<DataAdapter> { return std::make_unique<SQLiteDataAdapter>(); });
    return withPath && bare;
}

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
