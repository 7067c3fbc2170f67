#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DataSet/DataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

class PackageMap;

// The names of the five documents of a package, compared exactly: every other entry is a custom-data
// item of the instance.
bool IsPackageDocumentName(const std::string& name);

// The adapter of instance packages (adapter type 16, the package's path as connection text): a zip
// archive holding one instance with its patient, study, series and equipment, each as a document of
// the suite's XML family ("patient.xml", "study.xml", "series.xml", "equipment.xml", "instance.xml"),
// and for a grayscale presentation state one entry per custom-data item, named by its key. The package
// is read and written whole through the adapter's entry table. Failures answer false; the adapter's
// error is not set.
class ZipDataAdapter : public DataAdapter {
public:
    explicit ZipDataAdapter(const std::string& path = std::string());
    ~ZipDataAdapter() override;

    using DataAdapter::Fill;
    using DataAdapter::WriteInstance;

    // Reads the package at the adapter's path into the patient data set: the five rows are made for
    // the SOP class the caller names (null or 0: the one "instance.xml" records, else 0) and merged
    // with the read flags as load options (MergeInstanceHierarchy); the collection, emptied first,
    // receives the instance used. The package is never written.
    bool Fill(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances, const int32_t* readFlags,
              const int32_t* frameIndex, const int32_t* decoderOption1, const int32_t* decoderOption2,
              const SOPClass::Enum* sopClass) override;
    // Writes the instance of a patient data set with its series, equipment, study and patient as a
    // package at the path (not the adapter's own), the package there before becoming path + ".old".
    // The rows are only read. Custom-data items named like one of the documents are left out: the
    // documents keep their names. The transfer syntax and attribute list are not used.
    bool WriteInstance(InstanceDataRow* row, const std::string& path,
                       const TransferSyntax::Enum* transferSyntax,
                       const std::vector<int32_t>* attributesToRemove) override;

    const std::string& GetPath() const;
    // The entry table: the package last read or written.
    PackageMap& GetPackage();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// Installs the package adapter's makers in the adapter factory (with a path and without); programs and
// tests call it at start.
bool RegisterZipDataAdapter();

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
