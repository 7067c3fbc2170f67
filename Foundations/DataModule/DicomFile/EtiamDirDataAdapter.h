#pragma once

#include <memory>
#include <string>

#include "DicomFile/DicomDirDataAdapter.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The DICOMDIR adapter over the external DICOM access library (adapter type 3). Reading takes the
// library's patient, study, series and leaf records, each record's texts in the record's own
// Specific Character Set; writing has the library make the DICOMDIR of the DICOM files under the
// DICOMDIR's folder. It cannot write records for rows: WriteDicomDirFromRows fails here.
//
// Every back-end operation but Close first binds the library (EnsureDcmAcc32Loaded) and fails when
// it cannot.
class EtiamDirDataAdapter : public DicomDirDataAdapter {
public:
    explicit EtiamDirDataAdapter(const std::string& path);
    ~EtiamDirDataAdapter() override;

    // Whether the library can be loaded at all; nothing stays loaded.
    bool Initialize() override;

    bool Close() override;
    bool IsDicomDir() override;
    // Reading: the DICOMDIR opened, checked and its records read by the library. Writing: nothing
    // to open.
    bool Open(const std::int32_t& mode) override;
    bool Finish() override;
    // A row per patient, study, series and leaf record, top down; the first record that cannot be
    // read or added ends the read with false (the rows added before stay).
    bool ReadDirectory(CorePatientDataSet& dataSet) override;
    // False: the library makes DICOMDIRs of folders only.
    bool AddRows(DataCollection<InstanceDataRow*>& instances) override;
    // Profiles 1 "STD-GEN-CD", 2 "STD-GEN-DVD-RAM", 3 "STD-DEN-CD"; 4 (or none) no profile name;
    // any other value an empty name, which the library refuses.
    bool CreateDicomDir(const std::int32_t* profile) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// Installs the maker of the DICOMDIR adapter over the DICOM access library (type 3) in the adapter
// factory; the factory makes none while the library cannot be loaded.
bool RegisterEtiamDirDataAdapter();

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
