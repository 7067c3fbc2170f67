#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DataSet/DataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

// The adapter of the patient index, a SQLite file (adapter type 17, its path as connection text)
// listing patients with, for each stored instance, its study, series, equipment and instance
// records, and an image or presentation-state record. Fill loads the patients its filter selects
// into a patient data set; WriteInstance adds one instance with its whole hierarchy. Every
// operation opens the file (no key), waits up to 100 seconds for other processes' locks and closes
// it again. Failures answer false, their details being the access layer's last database error;
// the adapter's error is not set.
class SQLiteDataAdapter : public DataAdapter {
public:
    // The filter modes Fill knows; any other makes it fail without touching the file.
    enum FilterMode : int32_t {
        AllPatients = 0,
        ByLastName = 2,
        ByFirstAndLastName = 3,
        ByBirthDate = 4,
        ByStudyID = 5,
    };

    explicit SQLiteDataAdapter(const std::string& path = std::string());
    ~SQLiteDataAdapter() override;

    using DataAdapter::Fill;
    using DataAdapter::WriteInstance;

    // Loads the patients of the filter mode into the patient data set, each with its first study,
    // series, equipment and instance; the instances go into the collection (not emptied first). The
    // read flags are the merge's load options (MergeInstanceHierarchy). The searches (the filter's
    // texts, matched as prefixes) load the first patient that matches. False when nothing matches,
    // for a data set that is no patient data set, and at the first failure (what was merged stays).
    bool Fill(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances, const int32_t* readFlags,
              const int32_t* frameIndex, const int32_t* decoderOption1, const int32_t* decoderOption2,
              const SOPClass::Enum* sopClass) override;
    // The search by patient ID (a prefix), which no filter mode selects.
    bool FillByPatientID(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances, const std::string& patientID,
                         int32_t loadOptions = 0);
    // Adds the instance with its patient, study, series and equipment to the index at the path,
    // which becomes the adapter's. Always new records, even for an instance written before. An image
    // also gets its image record, a grayscale presentation state one record per custom-data item;
    // any other kind of instance answers false after its instance record. The row's data set must
    // hold its series, equipment, study and patient. The transfer syntax and attribute list are not
    // used.
    bool WriteInstance(InstanceDataRow* row, const std::string& path, const TransferSyntax::Enum* transferSyntax,
                       const std::vector<int32_t>* attributesToRemove) override;

    const std::string& GetPath() const;

    // Makes the index's seven tables in the file (created when missing); tables already there are
    // left as they are.
    static bool CreateDatabase(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// Installs the patient index's makers in the adapter factory (with a path and without); programs
// and tests call it at start.
bool RegisterSQLiteDataAdapter();

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
