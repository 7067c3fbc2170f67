/*
 * Keeps written instances in a process-wide map from path to stored file and serves them through
 * the data adapter interface. A stored file owns a data set with copies of the instance and its
 * related rows, so later changes to the caller's rows do not reach it. Writing copies a row into
 * the map; filling copies it out again with empty custom-data items, and each item's bytes follow
 * on request. Register has to run before the tested code asks the factory for an adapter, and
 * Clear separates tests, as the map and the load counter are shared by all adapters.
 */
#include "InMemoryMeshFiles.h"

#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/OwningPatientDataSet.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/RawDataDataRow.h"
#include "DataSet/RowValueCopy.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"

#include <map>
#include <memory>

namespace MeshTest {
namespace {

using namespace Orvane::DataModule;
using DataAdapterModule::DataAdapter;

// One stored file: its rows in a data set of their own.
struct StoredFile {
    PatientDataSet dataSet;
    // Points to the row linked in dataSet above, so it is valid as long as the stored file exists.
    InstanceDataRow* instance = nullptr;
};

std::map<std::string, std::unique_ptr<StoredFile>>& Files() {
    // A static inside the function is created on first use, so it is ready even when called during
    // the start-up of another source file.
    static std::map<std::string, std::unique_ptr<StoredFile>> files;
    return files;
}

// Returned by reference, so callers can count up and reset it in place.
int& LoadedItems() {
    static int count = 0;
    return count;
}

// Copies the instance with its related rows into the target data set, the instance of the given class.
InstanceDataRow* CopyInto(PatientDataSet& target, InstanceDataRow& source, SOPClass::Enum sopClass) {
    PatientDataRow* sourcePatient = GetInstancePatient(&source);
    StudyDataRow* sourceStudy = GetInstanceStudy(&source);
    SeriesDataRow* sourceSeries = GetInstanceSeries(&source);
    EquipmentDataRow* sourceEquipment = sourceSeries ? GetSeriesEquipment(sourceSeries) : nullptr;
    // All related rows are required. The check comes before any row is made, so a refused copy
    // leaves the target untouched.
    if (!sourcePatient || !sourceStudy || !sourceSeries || !sourceEquipment) {
        return nullptr;
    }
    PatientDataRow* patient = target.NewPatientRow();
    StudyDataRow* study = target.NewStudyRow();
    SeriesDataRow* series = target.NewSeriesRow(sopClass);
    EquipmentDataRow* equipment = target.NewEquipmentRow(sopClass);
    InstanceDataRow* instance = target.NewInstanceRow(sopClass);
    *patient = *sourcePatient;
    *study = *sourceStudy;
    CopySeriesValues(*sourceSeries, *series);
    CopyEquipmentValues(*sourceEquipment, *equipment);
    // Assigning through the base class would copy only the instance part. When both rows are raw
    // data the derived type is assigned instead, so its own values come along; if the requested
    // class makes another kind of row, only the common part is copied.
    auto* raw = dynamic_cast<RawDataDataRow*>(instance);
    auto* sourceRaw = dynamic_cast<RawDataDataRow*>(&source);
    if (raw && sourceRaw) {
        *raw = *sourceRaw;
    } else {
        *instance = source;
    }
    // Rows are linked from the patient downwards, each under the parent added before it, and the
    // first refusal ends the chain.
    if (!target.AddPatient(patient) || !target.AddStudy(patient, study) || !target.AddSeries(study, series) ||
        !target.AddEquipment(series, equipment) || !target.AddInstance(series, instance)) {
        return nullptr;
    }
    return instance;
}

class InMemoryAdapter : public DataAdapter {
public:
    explicit InMemoryAdapter(const std::string& path) : m_Path(path) {}

    bool Fill(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances, const int32_t*, const int32_t*,
              const int32_t*, const int32_t*, const SOPClass::Enum* sopClass) override {
        // Cleared before anything can fail, so a caller gets no stale rows together with a false
        // result.
        instances.Clear();
        auto* patientData = dynamic_cast<PatientDataSet*>(&dataSet);
        const auto file = Files().find(m_Path);
        if (patientData == nullptr || file == Files().end()) {
            return false;
        }
        InstanceDataRow& source = *file->second->instance;
        const SOPClass::Enum own = source.GetSOPClass();
        // The caller's class wins unless it is null or Unknown; then the stored instance's own
        // class is used.
        InstanceDataRow* row =
            CopyInto(*patientData, source, sopClass && *sopClass != SOPClass::Unknown ? *sopClass : own);
        if (row == nullptr) {
            return false;
        }
        // Like the file adapter: the keys are known, the bytes wait until loaded.
        row->m_CustomData.Clear();
        // The loop runs over the stored items because those of the new row have just been cleared.
        // Reset leaves each key present without bytes, so code that forgets to load an item sees
        // it empty.
        for (const auto& entry : source.m_CustomData.GetValues()) {
            row->m_CustomData[entry.first].Reset();
        }
        instances.Add(row);
        return true;
    }

    bool LoadCustomData(InstanceDataRow* row, const std::string& key) override {
        const auto file = Files().find(m_Path);
        if (row == nullptr || file == Files().end() || !file->second->instance->m_CustomData.Contains(key)) {
            return false;
        }
        // Counted only after the checks, so a failed request does not change the number. Loading
        // the same key twice counts twice.
        ++LoadedItems();
        row->m_CustomData[key].AssignBytes(file->second->instance->m_CustomData.GetValue(key).GetBytes());
        return true;
    }

    // Accepts only an explicitly given Explicit VR Little Endian syntax. A null pointer or another
    // syntax gives false and stores nothing.
    bool WriteImage(InstanceDataRow* row, const TransferSyntax::Enum* transferSyntax, int32_t) override {
        return row && transferSyntax && *transferSyntax == TransferSyntax::ExplicitVRLittleEndian &&
               InMemoryMeshFiles::Put(m_Path, *row);
    }

private:
    std::string m_Path;
};

} // namespace

// The factory makes an adapter of this class, with the path it is given, wherever the file type is
// asked for.
void InMemoryMeshFiles::Register() {
    DataAdapterModule::DataAdapterFactory::RegisterPathMaker(
        DataAdapterModule::DataAdapterType::VantelFile, DataAdapterModule::MakeDataAdapterWithPath<InMemoryAdapter>);
}

// Destroys the stored data sets with their rows and starts the load count again at 0. The
// registration stays.
void InMemoryMeshFiles::Clear() {
    Files().clear();
    LoadedItems() = 0;
}

bool InMemoryMeshFiles::Exists(const std::string& path) {
    return Files().count(path) != 0;
}

// The copy is completed before the map is touched: if it fails, a file already stored under the
// path stays as it was. On success the new one replaces it.
bool InMemoryMeshFiles::Put(const std::string& path, InstanceDataRow& row) {
    auto file = std::make_unique<StoredFile>();
    file->instance = CopyInto(file->dataSet, row, row.GetSOPClass());
    if (file->instance == nullptr) {
        return false;
    }
    Files()[path] = std::move(file);
    return true;
}

int InMemoryMeshFiles::LoadedItemCount() {
    return LoadedItems();
}

} // namespace MeshTest
