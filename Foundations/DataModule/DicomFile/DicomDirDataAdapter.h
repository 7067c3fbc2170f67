#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DicomFile/DicomDataAdapter.h"

namespace Orvane {
namespace DataModule {
class CorePatientDataSet;
namespace DataAdapterModule {
namespace DicomCodecModule {

// The DICOMDIR adapter: reads a DICOMDIR into a patient data set (a row per patient, study,
// series with its equipment, and referenced instance) and writes one, for a collection of instance
// rows or for the DICOM files of a folder. This class holds what every back end shares: the order
// in which the back-end operations below run, each combination stopping at the first that fails.
//
// The path is a DICOMDIR file, or the folder that holds (or is to receive) the file "DICOMDIR".
class DicomDirDataAdapter : public DicomDataAdapter {
public:
    static constexpr std::int32_t OpenForReading = 0;
    static constexpr std::int32_t OpenForWriting = 1;
    // The error code a write leaves in the adapter's error when a file to be listed has no valid
    // File ID (DicomFileIds.h); the message names the file and the DICOMDIR.
    static constexpr std::int32_t InvalidFileId = 85;

    explicit DicomDirDataAdapter(const std::string& path);
    ~DicomDirDataAdapter() override;

    // Fill of the data set, then every instance row of the data set into the collection (emptied
    // first). The options of a file read have no meaning here.
    bool Fill(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances, const std::int32_t* readFlags,
              const std::int32_t* frameIndex, const std::int32_t* decoderOption1,
              const std::int32_t* decoderOption2, const SOPClass::Enum* sopClass) override;
    // Only a patient data set, whose rows are cleared first: Open for reading, ReadDirectory, Finish.
    bool Fill(DataSet& dataSet) override;
    // WriteDicomDir with the option as the application profile (null: none).
    bool WriteDirectory(const std::int32_t* option) override;
    // The DICOMDIR of the DICOM files of the folder: Open for writing, CreateDicomDir, Finish.
    bool WriteDicomDir(const std::int32_t* profile);
    // The DICOMDIR of the rows: Open for writing, AddRows, Finish.
    bool WriteDicomDirFromRows(DataCollection<InstanceDataRow*>& instances);
    // Nothing to choose: a DICOMDIR holds no pixel data.
    bool SelectController(InstanceDataRow& row, const TransferSyntax::Enum* transferSyntax) override;

    // ---- Back-end operations ----

    // Releases the open DICOMDIR.
    virtual bool Close() = 0;
    // Whether the path is a readable DICOMDIR.
    virtual bool IsDicomDir() = 0;
    // OpenForReading reads the DICOMDIR; another mode starts a new one. Records the mode.
    virtual bool Open(const std::int32_t& mode) = 0;
    // Ends the current Open; one for writing writes the DICOMDIR.
    virtual bool Finish() = 0;
    virtual bool ReadDirectory(CorePatientDataSet& dataSet) = 0;
    // Records for the instance rows, with their patients, studies and series.
    virtual bool AddRows(DataCollection<InstanceDataRow*>& instances) = 0;
    // Records for the DICOM files of the DICOMDIR's folder, under the application profile.
    virtual bool CreateDicomDir(const std::int32_t* profile) = 0;

    // The path as given.
    const std::string& GetPath() const;
    // The DICOMDIR file: the path, or "DICOMDIR" in it when it is a folder.
    std::string GetDicomDirPath() const;
    // The mode of the last Open; OpenForReading after construction.
    std::int32_t GetOpenMode() const;

protected:
    void SetOpenMode(const std::int32_t& mode);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
