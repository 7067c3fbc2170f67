/*
 * Drives the back end through a DICOMDIR read or write: an Open in the fitting mode, one operation
 * that moves the records, then Finish. The steps are joined with &&, so a step that fails leaves
 * the later ones uncalled, Finish included. The state kept here is the path and the open mode.
 */
#include "DicomFile/DicomDirDataAdapter.h"

#include "Common/PathFunctions.h"
#include "DataSet/CorePatientDataSet.h"
#include "DataSet/DataSetType.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

struct DicomDirDataAdapter::Impl {
    std::string path;
    std::int32_t openMode = OpenForReading;
};

DicomDirDataAdapter::DicomDirDataAdapter(const std::string& path) : m_Impl(std::make_unique<Impl>()) {
    m_Impl->path = path;
}

DicomDirDataAdapter::~DicomDirDataAdapter() = default;

bool DicomDirDataAdapter::Fill(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances,
                               const std::int32_t*, const std::int32_t*, const std::int32_t*,
                               const std::int32_t*, const SOPClass::Enum*) {
    // Emptied before the read, so that after a failure the caller finds no rows of an earlier
    // call.
    instances.Clear();
    if (!Fill(dataSet)) {
        return false;
    }
    // The cast needs no check here: the short Fill answers true only after its own dynamic_cast to
    // this type succeeded.
    return static_cast<CorePatientDataSet&>(dataSet).GetInstanceRows(instances);
}

bool DicomDirDataAdapter::Fill(DataSet& dataSet) {
    // Checked before anything is cleared: a data set of another kind given by mistake keeps its rows.
    auto* patients = dynamic_cast<CorePatientDataSet*>(&dataSet);
    if (patients == nullptr || dataSet.GetDataSetType() != DataSetType::Patient) {
        return false;
    }
    dataSet.Clear();
    return Open(OpenForReading) && ReadDirectory(*patients) && Finish();
}

bool DicomDirDataAdapter::WriteDirectory(const std::int32_t* option) {
    return WriteDicomDir(option);
}

bool DicomDirDataAdapter::WriteDicomDir(const std::int32_t* profile) {
    return Open(OpenForWriting) && CreateDicomDir(profile) && Finish();
}

bool DicomDirDataAdapter::WriteDicomDirFromRows(DataCollection<InstanceDataRow*>& instances) {
    return Open(OpenForWriting) && AddRows(instances) && Finish();
}

bool DicomDirDataAdapter::SelectController(InstanceDataRow&, const TransferSyntax::Enum*) {
    return true;
}

const std::string& DicomDirDataAdapter::GetPath() const {
    return m_Impl->path;
}

std::string DicomDirDataAdapter::GetDicomDirPath() const {
    // With a folder /media/disc the file is /media/disc/DICOMDIR. A path that PathIsDirectory
    // denies is taken as the file itself, whatever its name.
    return PathIsDirectory(m_Impl->path) ? PathJoin(m_Impl->path, "DICOMDIR") : m_Impl->path;
}

std::int32_t DicomDirDataAdapter::GetOpenMode() const {
    return m_Impl->openMode;
}

void DicomDirDataAdapter::SetOpenMode(const std::int32_t& mode) {
    m_Impl->openMode = mode;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
