#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DicomFile/DicomDirDataAdapter.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The DICOMDIR adapter over the system's own data set and Part 10 stream (adapter type 5). The
// DICOMDIR is held as one data set whose Directory Record Sequence items are the directory records;
// reading follows their offset links from the root, writing links the records by the rows they
// stand for and turns the links into offsets just before the file is written, through a temporary
// file that replaces the previous DICOMDIR only once it is whole.
//
// Referenced File IDs separate their components with backslashes in the file; the rows hold them
// with "/", and an instance row read gets the DICOMDIR's folder joined with its ID as source file.
// An ID that leaves the DICOMDIR's folder ("..") is refused like an instance the data set refuses;
// one with a leading separator counts from the folder too.
class VantelDirDataAdapter : public DicomDirDataAdapter {
public:
    explicit VantelDirDataAdapter(const std::string& path);
    ~VantelDirDataAdapter() override;

    // Releases the data set, the stream and the records; the base's state stays.
    void ResetInstanceState() override;

    // ResetInstanceState.
    bool Close() override;
    bool IsDicomDir() override;
    // Reading: the whole DICOMDIR into the data set and its records into the map; false for a file
    // that is not DICOM, has no Directory Record Sequence with items, or two items at one offset.
    // Writing: an empty DICOMDIR with its header and an empty record sequence.
    bool Open(const std::int32_t& mode) override;
    // Opened for writing: the offsets resolved and the file written in explicit VR little endian.
    // Always releases what the adapter holds.
    bool Finish() override;
    // Every PATIENT record from the root offset, with its studies, series and instances. A refused
    // patient, study or series stops the read; a refused instance does not stop the others, and
    // the series then answers for the last one. A record met a second time (through links that lead
    // back to it) is read once.
    bool ReadDirectory(CorePatientDataSet& dataSet) override;
    // Records for each row, in the collection's order: its patient, study and series records when
    // new, then its own. False for a row without patient, study, series or equipment.
    bool AddRows(DataCollection<InstanceDataRow*>& instances) override;
    // Records for every DICOM Part 10 file under the DICOMDIR's folder (hidden files, the DICOMDIR
    // and other DICOMDIRs left out), in path order; the profile does not change what is written.
    // False when a DICOM file there cannot be read.
    bool CreateDicomDir(const std::int32_t* profile) override;

    // AddRows for rows in the given order.
    bool AddFiles(const std::vector<InstanceDataRow*>& instances);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// Installs the maker of the own DICOMDIR adapter (type 5) in the adapter factory. Programs and
// tests call it once at start, before they ask the factory for a DICOMDIR adapter.
bool RegisterVantelDirDataAdapter();

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
