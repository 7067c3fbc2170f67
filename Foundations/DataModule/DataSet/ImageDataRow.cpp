/*
 * Empties and copies the values of an image row as one unit, on top of what InstanceDataRow does
 * for its own part. The destructor and the assignment both go through Clear with false, which
 * empties the members listed there and leaves the base part alone. Clear and the assignment list
 * the same members, so one added to either list belongs in the other as well, unless it is meant
 * to outlive a clear.
 */
#include "DataSet/ImageDataRow.h"

namespace Orvane::DataModule {

// The written form of each boolean is chosen here and named nowhere else in the class: YesNo for
// three of them, ZeroOne for lossy compression and inverse video.
ImageDataRow::ImageDataRow()
    : m_QualityControlImage(BooleanRepresentation::YesNo), m_BurnedInAnnotation(BooleanRepresentation::YesNo),
      m_LossyImageCompression(BooleanRepresentation::ZeroOne), m_MirrorEffect(BooleanRepresentation::YesNo),
      m_InverseVideo(BooleanRepresentation::ZeroOne) {
    m_IconImage.m_Icon = true;
    SetRowType(DataRowType::GeneralImage);
}

ImageDataRow::~ImageDataRow() {
    // The base destructor runs after this one, so its part is not cleared from here.
    ImageDataRow::Clear(false);
}

void ImageDataRow::Clear(bool releaseCustomData) {
    m_PatientOrientation.Clear();
    m_ContentDateTime.SetNull();
    m_ImageType.Clear();
    m_AcquisitionNumber.SetNull();
    m_AcquisitionDateTime.SetNull();
    m_SourceImageSequence.Clear();
    m_ImagesInAcquisition.SetNull();
    m_ImageComments.SetNull();
    m_QualityControlImage.SetNull();
    m_BurnedInAnnotation.SetNull();
    m_LossyImageCompression.SetNull();
    m_LossyImageCompressionRatio.Clear();
    m_LossyImageCompressionMethod.Clear();
    // The pixel module's own clear forgets that it is an icon; this one always is.
    m_IconImage.SetNull();
    m_IconImage.m_Icon = true;
    m_PresentationLUTShape.SetNull();
    m_NumberOfFrames.SetNull();
    m_ImagePixel.SetNull();
    m_ReferencedImageSequence.Clear();
    m_PrivateCreator.SetNull();
    m_MirrorEffect.SetNull();
    m_FilterType.SetNull();
    m_FilterParameters.SetNull();
    m_VisualizationLUT.SetNull();
    m_Brightness.SetNull();
    m_Contrast.SetNull();
    m_Gamma.SetNull();
    m_InverseVideo.SetNull();
    m_PelagorFilters.Clear();
    m_NewLUT.SetNull();
    // The base part goes last and only on request; the destructor and the assignment pass false.
    if (releaseCustomData) {
        InstanceDataRow::Clear(true);
    }
}

ImageDataRow& ImageDataRow::operator=(const ImageDataRow& other) {
    // The clear below would otherwise wipe the source before it is read.
    if (this == &other) {
        return *this;
    }
    ImageDataRow::Clear(false);
    // The base part was not cleared above; its own assignment decides what is replaced there.
    InstanceDataRow::operator=(other);
    m_PatientOrientation = other.m_PatientOrientation;
    m_ContentDateTime = other.m_ContentDateTime;
    m_ImageType = other.m_ImageType;
    m_AcquisitionNumber = other.m_AcquisitionNumber;
    m_AcquisitionDateTime = other.m_AcquisitionDateTime;
    m_SourceImageSequence = other.m_SourceImageSequence;
    m_ImagesInAcquisition = other.m_ImagesInAcquisition;
    m_ImageComments = other.m_ImageComments;
    m_QualityControlImage = other.m_QualityControlImage;
    m_BurnedInAnnotation = other.m_BurnedInAnnotation;
    m_LossyImageCompression = other.m_LossyImageCompression;
    m_LossyImageCompressionRatio = other.m_LossyImageCompressionRatio;
    m_LossyImageCompressionMethod = other.m_LossyImageCompressionMethod;
    m_IconImage = other.m_IconImage;
    m_PresentationLUTShape = other.m_PresentationLUTShape;
    m_NumberOfFrames = other.m_NumberOfFrames;
    m_ImagePixel = other.m_ImagePixel;
    m_ReferencedImageSequence = other.m_ReferencedImageSequence;
    m_PrivateCreator = other.m_PrivateCreator;
    m_MirrorEffect = other.m_MirrorEffect;
    m_FilterType = other.m_FilterType;
    m_FilterParameters = other.m_FilterParameters;
    m_VisualizationLUT = other.m_VisualizationLUT;
    m_Brightness = other.m_Brightness;
    m_Contrast = other.m_Contrast;
    m_Gamma = other.m_Gamma;
    m_InverseVideo = other.m_InverseVideo;
    m_PelagorFilters = other.m_PelagorFilters;
    m_NewLUT = other.m_NewLUT;
    return *this;
}

} // namespace Orvane::DataModule
