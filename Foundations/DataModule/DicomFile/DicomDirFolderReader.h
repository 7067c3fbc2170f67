#pragma once

#include <string>
#include <vector>

namespace Orvane {
namespace DataModule {
class CorePatientDataSet;
class InstanceDataRow;
namespace DataAdapterModule {
namespace DicomCodecModule {

// The rows a DICOMDIR lists for the DICOM files of a folder: for every DICOM Part 10 file under the
// folder, its patient, study, series with equipment and instance, each holding the keys of its
// directory record, read through the own file adapter's value readers. Files of one patient (same
// ID and name), study (same UID) and series (same UID and SOP class) share their rows. Each instance
// row holds its file's meta information, the file as source and, as Referenced File ID, the file's
// path under the folder.
class DicomDirFolderReader {
public:
    // The instances in path order. Hidden files, files that are not Part 10 files, `skip` and
    // DICOMDIR files are passed over. False when the folder cannot be listed or a DICOM file in it
    // cannot be read.
    static bool Read(const std::string& folder, const std::string& skip, CorePatientDataSet& dataSet,
                     std::vector<InstanceDataRow*>& instances);
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
