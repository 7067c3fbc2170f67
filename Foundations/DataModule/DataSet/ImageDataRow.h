#pragma once

#include "DataSet/InstanceDataRow.h"
#include "DataTypes/BooleanDataType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/ImagePixelDataType.h"
#include "DataTypes/ImageReferenceDataType.h"
#include "DataTypes/ImageType.h"
#include "DataTypes/InstanceReferenceDataType.h"
#include "DataTypes/LossyCompressionMethod.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/PatientOrientationDataType.h"
#include "DataTypes/PelagorFiltersDataType.h"
#include "DataTypes/PointerDataType.h"
#include "DataTypes/PresentationLUTShape.h"
#include "DataTypes/ValuePositions.h"

namespace Orvane::DataModule {

// The instance row of every image: the General Image module, the pixel description with the
// pixel data, the icon, references to other images, and the display state the suite's 2D imaging
// software keeps in its private block. Pixel data and icon share their buffers between copies.
class ImageDataRow : public InstanceDataRow {
public:
    ImageDataRow();
    ~ImageDataRow() override;
    // The annotation drawing, its length and the image file version keep the target's values.
    ImageDataRow& operator=(const ImageDataRow& other);

    // The annotation drawing, its length and the image file version are kept. The icon stays the
    // icon: a row filled again writes it inside the Icon Image Sequence.
    void Clear(bool releaseCustomData = true) override;

    PatientOrientationDataType m_PatientOrientation;
    // (0008,0023) with (0008,0033).
    DateTimeDataType m_ContentDateTime;
    MultiCodedStringDataType<CodedStringDataType<ImageType::Enum>, ImageTypeCharacteristics::Enum>
        m_ImageType;
    NumberDataType<int> m_AcquisitionNumber;
    // (0008,0022) with (0008,0032).
    DateTimeDataType m_AcquisitionDateTime;
    CoreMultiDataType<InstanceReferenceDataType, unsigned int> m_SourceImageSequence;
    NumberDataType<int> m_ImagesInAcquisition;
    WStringDataType m_ImageComments;
    // "YES"/"NO".
    BooleanDataType m_QualityControlImage;
    BooleanDataType m_BurnedInAnnotation;
    // "01"/"00".
    BooleanDataType m_LossyImageCompression;
    MultiCodedStringDataType<NumberDataType<double>, unsigned int> m_LossyImageCompressionRatio;
    MultiCodedStringDataType<CodedStringDataType<LossyCompressionMethod::Enum>, unsigned int>
        m_LossyImageCompressionMethod;
    // The item of the Icon Image Sequence (0088,0200), flagged as icon.
    ImagePixelDataType m_IconImage;
    CodedStringDataType<PresentationLUTShape::Enum> m_PresentationLUTShape;
    CoreMultiDataType<ImageReferenceDataType, unsigned int> m_ReferencedImageSequence;
    NumberDataType<int> m_NumberOfFrames;
    // The Image Pixel module with the frames of Pixel Data.
    ImagePixelDataType m_ImagePixel;

    // The display state of the imaging software, in the suite's private block of group 0009: the
    // private creator text the file carried, then the values. This system only carries them.
    WStringDataType m_PrivateCreator;
    BooleanDataType m_MirrorEffect;
    NumberDataType<int> m_FilterType;
    NumberDataType<int> m_FilterParameters;
    NumberDataType<int> m_VisualizationLUT;
    NumberDataType<int> m_Brightness;
    NumberDataType<int> m_Contrast;
    NumberDataType<int> m_Gamma;
    // "01"/"00".
    BooleanDataType m_InverseVideo;
    // The annotation drawing as bytes, and its length.
    PointerDataType m_DrawDataBuffer;
    NumberDataType<int> m_DrawDataBufferLength;
    StringDataType m_ImageFileVersion;
    PelagorFiltersDataType m_PelagorFilters;
    NumberDataType<int> m_NewLUT;
};

} // namespace Orvane::DataModule
