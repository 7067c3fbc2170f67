#pragma once

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/EquipmentCoordinateSystemIdentification.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/ValueListTypes.h"

#include <string>

namespace Orvane::ObjectsIO {

// The 3D acquisition a mesh was made from, kept in the mesh instance as the acquisition information
// document. The header values (dates, exposure, mapping, position, orientation, voxel size) repeat
// attributes of the instance itself: they enter and leave the document only when asked for.
class AcquisitionInformation {
public:
    using VoxelSizeDataType = DataModule::DecimalListDataType; // 0 rows, 1 columns, 2 depth
    using EquipmentCoordinateSystemDataType =
        DataModule::CodedStringDataType<DataModule::EquipmentCoordinateSystemIdentification::Enum>;

    AcquisitionInformation();
    virtual ~AcquisitionInformation();

    std::string WriteXml(bool withHeaderValues) const;
    // Sets what the document names; the rest keeps its values. Not a document: nothing changes.
    void ReadXml(const std::string& text, bool withHeaderValues);

    std::string m_SOPInstanceUID;
    DataModule::DateTimeDataType m_AcquisitionDateTime;
    DataModule::DateTimeDataType m_ContentDateTime;
    std::string m_ProgramUID;
    DataModule::NumberDataType<int> m_ProgramNumber;
    DataModule::NumberDataType<double> m_KVP;
    DataModule::NumberDataType<double> m_ExposureTime;
    DataModule::NumberDataType<double> m_XRayTubeCurrent;
    DataModule::MappingMatrixDataType m_ImageToEquipmentMappingMatrix;
    EquipmentCoordinateSystemDataType m_EquipmentCoordinateSystemIdentification;
    DataModule::ImagePositionDataType m_ImagePosition;
    DataModule::ImageOrientationDataType m_ImageOrientation;
    VoxelSizeDataType m_VoxelSize;
    double m_ScaleFactorToMillimeters = 1.0;
};

} // namespace Orvane::ObjectsIO
