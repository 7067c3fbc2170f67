#include "DataTypes/ImagePixelDataType.h"

namespace Orvane::DataModule {

ImagePixelDataType::ImagePixelDataType(const ImagePixelDataType& other) {
    CopyFrom(other, -1);
}

ImagePixelDataType& ImagePixelDataType::operator=(const ImagePixelDataType& other) {
    if (this != &other) {
        SetNull();
        CopyFrom(other, -1);
    }
    return *this;
}

ImagePixelDataType::~ImagePixelDataType() = default;

void ImagePixelDataType::SetNull() {
    m_Icon = false;
    m_SamplesPerPixel.SetNull();
    m_PhotometricInterpretation.SetNull();
    m_Rows.SetNull();
    m_Columns.SetNull();
    m_BitsAllocated.SetNull();
    m_BitsStored.SetNull();
    m_HighBit.SetNull();
    m_PixelRepresentation.SetNull();
    m_PixelData.Reset();
    m_Frames.SetNull();
    m_PlanarConfiguration.SetNull();
    m_PixelAspectRatio.Clear();
    m_SmallestPixelValue.SetNull();
    m_LargestPixelValue.SetNull();
    m_ModalityLUT.SetNull();
    m_VOILUT.SetNull();
    m_PaletteColorLUTs.Clear();
}

bool ImagePixelDataType::IsNull() const {
    return m_Frames.IsIncomplete() && m_PixelData.IsNull();
}

void ImagePixelDataType::CopyFrom(const ImagePixelDataType& other, int frame) {
    m_Icon = other.m_Icon;
    m_SamplesPerPixel = other.m_SamplesPerPixel;
    m_PhotometricInterpretation = other.m_PhotometricInterpretation;
    m_Rows = other.m_Rows;
    m_Columns = other.m_Columns;
    m_BitsAllocated = other.m_BitsAllocated;
    m_BitsStored = other.m_BitsStored;
    m_HighBit = other.m_HighBit;
    m_PixelRepresentation = other.m_PixelRepresentation;
    m_PixelData = other.m_PixelData;
    // A frame other lacks leaves the container null; everything else is still taken.
    m_Frames.Assign(other.m_Frames, frame);
    m_PlanarConfiguration = other.m_PlanarConfiguration;
    m_PixelAspectRatio = other.m_PixelAspectRatio;
    m_SmallestPixelValue = other.m_SmallestPixelValue;
    m_LargestPixelValue = other.m_LargestPixelValue;
    m_ModalityLUT = other.m_ModalityLUT;
    m_VOILUT = other.m_VOILUT;
    m_PaletteColorLUTs = other.m_PaletteColorLUTs;
}

bool ImagePixelDataType::Assign(const ImagePixelDataType& other, int frame) {
    SetNull();
    if (frame != -1 && (frame < 0 || !other.m_Frames.HasFrame(static_cast<uint32_t>(frame)))) {
        return false;
    }
    CopyFrom(other, frame);
    return true;
}

} // namespace Orvane::DataModule
