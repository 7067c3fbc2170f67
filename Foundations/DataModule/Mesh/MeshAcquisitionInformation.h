#pragma once

#include "DataTypes/UIDDataType.h"
#include "Mesh/ScanEnumerations.h"

#include <cstdint>
#include <string>

namespace Orvane::DataModule {
class InstanceDataRow;
namespace DataAdapterModule {
class DataAdapter;
}

// The scan description a 3D acquisition leaves on an instance: the series it was made from, what was
// scanned and how, and how many volumes are to be stitched. It travels as texts in the instance's
// custom data under eight keys.
class MeshAcquisitionInformation {
public:
    static const char* const ReferencedSeriesKey;
    static const char* const ScanObjectKey;
    static const char* const FunctionModeKey;
    static const char* const ScanModeKey;
    static const char* const OrientationKey;
    static const char* const ScanQualityKey;
    static const char* const VolumesToStitchKey;
    static const char* const CollimatorModeKey;

    MeshAcquisitionInformation();

    void Clear();
    // Missing items read as the defaults (0, -1 volumes, a null series UID).
    bool Read(const InstanceDataRow& row);
    // Unknown values remove their items; a scan quality of 0 leaves an item already there.
    bool Write(InstanceDataRow& row) const;
    // Has the adapter load the eight items from its file into the row (answers ignored).
    bool LoadFromAdapter(DataAdapterModule::DataAdapter& adapter, InstanceDataRow& row) const;

    // The row's Series Instance UID with its flags; false when the row has no series.
    bool SetReferencedSeries(InstanceDataRow& row);
    // The row's series is the one the description names (as read back from custom data).
    bool IsReferencedSeries(InstanceDataRow& row) const;
    UIDDataType GetReferencedSeriesUID() const { return m_ReferencedSeriesUID; }

    ObjectsIO::ScanObject GetScanObject() const { return m_ScanObject; }
    void SetScanObject(ObjectsIO::ScanObject value) { m_ScanObject = value; }
    ObjectsIO::FunctionMode GetFunctionMode() const { return m_FunctionMode; }
    void SetFunctionMode(ObjectsIO::FunctionMode value) { m_FunctionMode = value; }
    ObjectsIO::ScanMode GetScanMode() const { return m_ScanMode; }
    void SetScanMode(ObjectsIO::ScanMode value) { m_ScanMode = value; }
    ObjectsIO::ScanOrientation GetOrientation() const { return m_Orientation; }
    void SetOrientation(ObjectsIO::ScanOrientation value) { m_Orientation = value; }
    ObjectsIO::ScanQuality GetScanQuality() const { return m_ScanQuality; }
    void SetScanQuality(ObjectsIO::ScanQuality value) { m_ScanQuality = value; }
    std::int32_t GetVolumesToStitch() const { return m_VolumesToStitch; }
    void SetVolumesToStitch(std::int32_t value) { m_VolumesToStitch = value; }
    ObjectsIO::CollimatorMode GetCollimatorMode() const { return m_CollimatorMode; }
    void SetCollimatorMode(ObjectsIO::CollimatorMode value) { m_CollimatorMode = value; }

private:
    UIDDataType m_ReferencedSeriesUID;
    ObjectsIO::ScanObject m_ScanObject = 0;
    ObjectsIO::FunctionMode m_FunctionMode = 0;
    ObjectsIO::ScanMode m_ScanMode = 0;
    ObjectsIO::ScanOrientation m_Orientation = 0;
    ObjectsIO::ScanQuality m_ScanQuality = 0;
    std::int32_t m_VolumesToStitch = -1;
    ObjectsIO::CollimatorMode m_CollimatorMode = 0;
};

// Whether the mesh file was made from the volume file: its scan description names the volume's series.
bool MeshMatchesVolume(const std::string& volumePath, const std::string& meshPath);

} // namespace Orvane::DataModule
