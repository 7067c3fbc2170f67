/*
 * Decides whether two DICOM files carry the same instance. AreEquivalentFiles first counts
 * differing lines, and only a pair that passes is read through the adapter and compared by
 * summary. ReadInstanceSummary loads a file into a local data set, and MakeInstanceSummary copies
 * what matters out of the first row, so a summary holds plain values and outlives the data it came
 * from.
 */
#include "DataSources/InstanceSummary.h"

#include "DataSet/CtImageDataRow.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/OwningPatientDataSet.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/RawDataDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataTypes/AnatomicRegion.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "DataSet/DataRowType.h"
#include "Mesh/MeshAcquisitionInformation.h"
#include "Mesh/MeshDataSetHelper.h"

#include <fstream>
#include <memory>
#include <tuple>

namespace VeloCore {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

namespace {

// Differing lines a file pair may show and still carry the same instance (dates of writing).
constexpr int kMostDifferingLines = 3;

// A null region is reported as Unknown without asking it for its enum value.
std::int32_t RegionOf(const AnatomicRegionDataType& region) {
    return region.IsNull() ? AnatomicRegion::Unknown : region.GetEnum();
}

// The anatomy of the instance kinds that carry one, and which kind the instance is.
void ReadKind(const InstanceDataRow& instance, InstanceSummary& summary) {
    const char* regionKey = Orvane::ObjectsIO::MeshDataSetHelper::AnatomicRegionKey;
    // The row type picks the case and the cast then confirms the class. If a volume row fails its
    // cast, neither volumeInstance nor the region is set. Presentation states and raw data count
    // as otherInstance whether or not a region is found.
    switch (instance.GetRowType()) {
    case DataRowType::CtImage:
        if (const auto* ct = dynamic_cast<const CtImageDataRow*>(&instance)) {
            summary.volumeInstance = true;
            summary.anatomicRegion = RegionOf(ct->m_AnatomicRegionSequence);
        }
        break;
    case DataRowType::XRay3DCraniofacialImage:
        if (const auto* xray = dynamic_cast<const XRay3DCraniofacialImageDataRow*>(&instance)) {
            summary.volumeInstance = true;
            summary.anatomicRegion =
                RegionOf(xray->m_SharedFunctionalGroupsSequence.Item().m_FrameAnatomy.Item().m_AnatomicRegion);
        }
        break;
    case DataRowType::GrayscalePresentationState:
        summary.otherInstance = true;
        // This kind has its region as a code value in the custom data, not in a typed member, so
        // it is converted from the item's bytes. A missing or null item leaves the region at its
        // default.
        if (instance.m_CustomData.Contains(regionKey) && !instance.m_CustomData.GetValue(regionKey).IsNull()) {
            summary.anatomicRegion = AnatomicRegion::FromCodeValue(instance.m_CustomData.GetValue(regionKey).GetBytes());
        }
        break;
    case DataRowType::RawData:
        summary.otherInstance = true;
        if (const auto* raw = dynamic_cast<const RawDataDataRow*>(&instance)) {
            summary.anatomicRegion = RegionOf(raw->m_AnatomicRegionSequence);
        }
        break;
    default:
        // Overrides the result of the acquisition read: for other row types the flag ends false
        // even if that read succeeded.
        summary.acquisitionRead = false;
        break;
    }
}

} // namespace

bool InstanceSummary::operator==(const InstanceSummary& other) const {
    // Ties references to the members, so nothing is copied. A member added to the struct must be
    // added here as well, or two summaries that differ only in it would compare equal.
    const auto tie = [](const InstanceSummary& s) {
        return std::tie(s.acquisitionRead, s.volumeInstance, s.otherInstance, s.anatomicRegion, s.functionMode,
                        s.seriesLaterality, s.scanObject, s.scanMode, s.instanceValue, s.rowType, s.seriesText);
    };
    return tie(*this) == tie(other);
}

InstanceSummary MakeInstanceSummary(const InstanceDataRow& instance) {
    InstanceSummary summary;
    MeshAcquisitionInformation acquisition;
    // Must come before the getters below, which report what it read. They are called whatever the
    // result, so the three values are recorded even when the flag is false.
    summary.acquisitionRead = acquisition.Read(instance);
    summary.functionMode = acquisition.GetFunctionMode();
    summary.scanObject = acquisition.GetScanObject();
    summary.scanMode = acquisition.GetScanMode();
    summary.instanceValue = instance.GetSOPClass();
    summary.rowType = instance.GetRowType();
    // Runs after acquisitionRead is set, because it may clear that flag again.
    ReadKind(instance, summary);
    // The series is found through the owning data set, so a row outside one keeps the default
    // laterality and an empty series text.
    if (GetOwningPatientDataSet(&instance) != nullptr) {
        // The relation lookup only reads; it takes the row as a plain pointer.
        if (const SeriesDataRow* series = GetInstanceSeries(const_cast<InstanceDataRow*>(&instance))) {
            summary.seriesLaterality = series->m_Laterality.GetValue();
            summary.seriesText = series->m_SeriesDescription.ToDisplayString();
        }
    }
    return summary;
}

InstanceSummary ReadInstanceSummary(const std::string& path) {
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
    if (adapter == nullptr) {
        return InstanceSummary();
    }
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> rows;
    // The custom-data values (the acquisition keys, the older files' region) come with the header.
    const int32_t flags = DicomCodecModule::DicomFileDataAdapter::ReadCustomDataValues;
    const int32_t frame = 0;
    const int32_t rowAlignment = 1;
    const int32_t planar = 0;
    const SOPClass::Enum fileClass = SOPClass::Unknown;
    if (!adapter->Fill(dataSet, rows, &flags, &frame, &rowAlignment, &planar, &fileClass)) {
        return InstanceSummary();
    }
    InstanceDataRow* instance = rows.GetFirst();
    if (instance == nullptr) {
        return InstanceSummary();
    }
    // The row is used while the data set is still alive; the summary returned no longer needs
    // either.
    return MakeInstanceSummary(*instance);
}

bool AreEquivalentFiles(const std::string& pathA, const std::string& pathB) {
    std::ifstream a(pathA, std::ios::binary);
    std::ifstream b(pathB, std::ios::binary);
    if (!a || !b) {
        return false;
    }
    int differing = 0;
    std::string lineA;
    std::string lineB;
    // Stops when either file runs out of lines, so lines beyond the end of the shorter file are
    // not counted.
    while (std::getline(a, lineA) && std::getline(b, lineB)) {
        // The counter goes up only for lines that differ. The fourth difference ends the
        // comparison at once, without reading the rest.
        if (lineA != lineB && ++differing > kMostDifferingLines) {
            return false;
        }
    }
    // One differing line is a changed value; three are refused too, whatever their places.
    if (differing == 1 || differing == kMostDifferingLines) {
        return false;
    }
    // Reached with zero or two differing lines only. With two, for example, the instances still
    // have to agree in kind, region, scan values and series.
    return ReadInstanceSummary(pathA) == ReadInstanceSummary(pathB);
}

} // namespace VeloCore
