#pragma once

#include "DataSet/ImageDataRow.h"
#include "DataTypes/ContentQualification.h"
#include "DataTypes/EquipmentCoordinateSystemIdentification.h"
#include "DataTypes/FixedSizeMultiDataType.h"
#include "DataTypes/PixelPresentation.h"
#include "DataTypes/ValueListTypes.h"
#include "DataTypes/VolumeBasedCalculationTechnique.h"
#include "DataTypes/VolumetricProperties.h"
#include "DataTypes/XRay3DCraniofacialAcquisitionDataType.h"
#include "DataTypes/XRay3DCraniofacialFunctionalGroupsDataType.h"
#include "DataTypes/XRay3DReconstructionDataType.h"

namespace Orvane::DataModule {

// A whole cone-beam volume as one multi-frame image: the enhanced X-ray 3D image module, the
// functional groups shared by every frame and those of each frame, and how the volume was
// acquired and reconstructed.
//
// The anatomic region and laterality of such an image are those of the shared group's frame
// anatomy, not of the image row. Frames that lie on different sides (the slices of both joints) state
// each its own side in a frame anatomy of its own group; the file then holds the whole frame anatomy
// frame by frame, and the shared group read from it holds the last frame's.
class XRay3DCraniofacialImageDataRow : public ImageDataRow {
public:
    using FunctionalGroups = XRay3DCraniofacialFunctionalGroupsDataType;

    XRay3DCraniofacialImageDataRow();
    ~XRay3DCraniofacialImageDataRow() override;
    XRay3DCraniofacialImageDataRow& operator=(const XRay3DCraniofacialImageDataRow& other);

    // The shared group keeps its shared flag, and the sequence its present flag: a row filled
    // again still writes the shared macros, and an empty sequence read from a file is written
    // again.
    void Clear(bool releaseCustomData = true) override;

    // The group of a frame (from 0); an empty group of no frame, not shared, when it has none, so
    // that every frame of the image reads one.
    const FunctionalGroups& GetPerFrameFunctionalGroups(unsigned int frameIndex) const {
        return m_PerFrameFunctionalGroupsSequence.GetValue(frameIndex);
    }
    // Whether a frame's own group holds a frame anatomy.
    bool FramesStateTheirAnatomy() const;
    // The side a frame lies on: its own frame anatomy's Frame Laterality, else the one the frames share.
    const CodedStringDataType<Laterality::Enum>& GetFrameLaterality(unsigned int frameIndex) const;

    MappingMatrixDataType m_ImageToEquipmentMappingMatrix;
    CodedStringDataType<EquipmentCoordinateSystemIdentification::Enum>
        m_EquipmentCoordinateSystemIdentification;
    CodedStringDataType<PixelPresentation::Enum> m_PixelPresentation;
    CodedStringDataType<VolumetricProperties::Enum> m_VolumetricProperties;
    CodedStringDataType<VolumeBasedCalculationTechnique::Enum> m_VolumeBasedCalculationTechnique;
    CodedStringDataType<ContentQualification::Enum> m_ContentQualification;
    CoreMultiDataType<XRay3DReconstructionDataType, unsigned int> m_XRay3DReconstructionSequence;
    // Its one item is flagged as the shared group.
    SingleSequenceItemDataType<FunctionalGroups> m_SharedFunctionalGroupsSequence;
    // By frame index from 0.
    CoreMultiDataType<FunctionalGroups, unsigned int> m_PerFrameFunctionalGroupsSequence;
    // From 1.
    NumberDataType<int> m_RepresentativeFrameNumber;
    CoreMultiDataType<XRay3DCraniofacialAcquisitionDataType, unsigned int> m_XRay3DAcquisitionSequence;
};

} // namespace Orvane::DataModule
