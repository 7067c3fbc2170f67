/*
 * Turns what the data module reads from a file into the plain strings and doubles of the header
 * reader's structs. The three reads are independent: each opens the path itself and keeps nothing
 * in the object between calls. The caller's struct is written only once the read has succeeded, so
 * a failed one leaves it as it was. Null values become empty strings or 0, and tube currents are
 * divided by 1000, so 200000 microamperes are reported as 200 milliamperes.
 */
#include "DataSources/DicomHeaderExtension.h"

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "Mesh/AcquisitionInformation.h"
#include "Mesh/MeshAcquisitionInformation.h"
#include "Mesh/MeshDataSetHelper.h"
#include "Mesh/ScanEnumerations.h"
#include "Volume/SimpleVolumeDataSetHelper.h"

#include <algorithm>

namespace IOWrapper {
namespace {

using namespace Orvane::DataModule;

// The value is asked for only when it is not null. A 0 in the result can therefore mean either a
// missing value or a recorded zero.
template <typename NumberT> double ValueOr0(const NumberT& number) {
    return number.IsNull() ? 0.0 : static_cast<double>(number.GetValue());
}

} // namespace

bool DicomHeaderExtension::ReadScanDescription(const std::string& path, DicomReader::ScanDescription& description) {
    std::unique_ptr<DataAdapterModule::DataAdapter> adapter =
        DataAdapterModule::CreateDataAdapter(DataAdapterModule::DataAdapterType::VantelFile, path);
    if (!adapter)
        return false;
    // The custom-data values come with the header in the one read of the file.
    const int32_t readFlags = DataAdapterModule::DicomCodecModule::DicomFileDataAdapter::ReadCustomDataValues;
    // Fill takes its options by address, so each one needs a named variable that lives through the
    // call.
    const int32_t frame = 0;
    const int32_t alignment = 1;
    const int32_t interlacing = 0;
    const SOPClass::Enum anyClass = SOPClass::Unknown;
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> rows;
    // A fill that succeeds may still deliver no row, so the first row is checked before it is
    // dereferenced below; any further rows are ignored.
    if (!adapter->Fill(dataSet, rows, &readFlags, &frame, &alignment, &interlacing, &anyClass) || rows.First() == nullptr)
        return false;
    InstanceDataRow& row = *rows.First();
    MeshAcquisitionInformation scan;
    if (!scan.Read(row))
        return false;
    // The enumeration values are handed on as text keys, so the description needs none of the mesh
    // module's types.
    description.scanObject = Orvane::ObjectsIO::ScanObjectToKey(scan.GetScanObject(), "");
    description.scanMode = Orvane::ObjectsIO::ScanModeToKey(scan.GetScanMode(), "");
    description.functionalMode = Orvane::ObjectsIO::FunctionModeToKey(scan.GetFunctionMode(), "");
    const UIDDataType series = scan.GetReferencedSeriesUID();
    description.referencedSeriesUid = series.IsNull() ? std::string() : series.GetValue();
    return true;
}

bool DicomHeaderExtension::ReadVolumeAcquisition(const std::string& path, const std::string& sopClassUid,
                                                 int32_t frameCount, DicomReader::Acquisition& values) {
    // The helper is set up for the SOP class the caller already knows, which is why the UID comes
    // in as a parameter. The frame count passed on is at least 1: 0 becomes 1, while 200 stays
    // 200.
    DataAdapterModule::SimpleVolumeDataSetHelper volume(false, SOPClass::FromCode(sopClassUid));
    // A count not given (0) is the one image of the file: scaled by 0, a CT slice that carries the dose of
    // the whole acquisition would report none.
    if (!volume.ReadHeader(path, std::max<int32_t>(frameCount, 1)))
        return false;
    DateTimeDataType acquired;
    NumberDataType<double> kvp, tubeCurrent, areaDoseProduct;
    NumberDataType<int> exposureTime;
    volume.GetAcquisitionDateTime(acquired);
    volume.GetAcquisitionParameters(kvp, exposureTime, tubeCurrent);
    volume.GetAreaDoseProduct(areaDoseProduct);
    values.dateTime = acquired.IsNull() ? std::string() : acquired.ToString();
    values.kvp = ValueOr0(kvp);
    values.exposureTime = ValueOr0(exposureTime);
    // The helper answers microamperes.
    values.tubeCurrent = ValueOr0(tubeCurrent) / 1000.0;
    values.areaDoseProduct = ValueOr0(areaDoseProduct);
    return true;
}

DicomReader::Extension::MeshResult DicomHeaderExtension::ReadMeshAcquisition(const std::string& path,
                                                                             DicomReader::Acquisition& values) {
    const Orvane::ObjectsIO::MeshDataSetHelper mesh(path, false);
    // Kept apart from the failure below, so that the caller can tell a file that did not open as a
    // mesh from a mesh that has no acquisition record.
    if (!mesh.IsValid() || !mesh.IsOpened())
        return MeshNotOpened;
    Orvane::ObjectsIO::AcquisitionInformation* record = nullptr;
    if (!mesh.GetAcquisitionInformation(record) || record == nullptr)
        return MeshWithoutAcquisition;
    values.dateTime = record->m_AcquisitionDateTime.IsNull() ? std::string() : record->m_AcquisitionDateTime.ToString();
    values.kvp = ValueOr0(record->m_KVP);
    values.exposureTime = ValueOr0(record->m_ExposureTime);
    // The record keeps microamperes.
    values.tubeCurrent = ValueOr0(record->m_XRayTubeCurrent) / 1000.0;
    // No dose product is taken from a mesh record; writing 0 keeps a reused struct from showing
    // the value of an earlier volume read.
    values.areaDoseProduct = 0.0;
    return MeshRead;
}

} // namespace IOWrapper
