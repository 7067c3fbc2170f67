/*
 * Takes one input through a full round: bytes to rows, rows to a second DICOMDIR, and that file to
 * a fresh data set. Each step has its own temporary adapter, so only the rows and the files on
 * disk link them.
 */
#include "DicomDirFuzzInput.h"

#include "FuzzWorkFolder.h"

#include <memory>

#include "DataSet/BasicPatientDataSetComparer.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/VantelDirDataAdapter.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

bool FuzzDicomDirInput(const std::uint8_t* data, std::size_t size, const std::string& folder) {
    const std::string path = folder + "/DICOMDIR";
    if (!OrvaneTest::FuzzWorkFolder::WriteFile(path, data, size)) {
        // False therefore also means that the input could not be put on disk, in which case no
        // adapter ran.
        return false;
    }
    PatientDataSet rows;
    rows.SetComparer(std::make_unique<BasicPatientDataSetComparer>(false));
    DataCollection<InstanceDataRow*> instances;
    const bool filled =
        VantelDirDataAdapter(path).Fill(rows, instances, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Whatever was read, even before a failure, is written again and read back.
    rows.GetInstanceRows(instances);
    const std::string again = folder + "/AGAIN";
    // The rows data set is still in scope here, as the collection holds plain pointers to instance
    // rows.
    if (VantelDirDataAdapter(again).WriteDicomDirFromRows(instances)) {
        PatientDataSet reread;
        VantelDirDataAdapter(again).Fill(reread);
    }
    return filled;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
