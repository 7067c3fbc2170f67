#pragma once

#include "DataTypes/CodedNumberDataType.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/FrameContainerDataType.h"
#include "DataTypes/LUTDataType.h"
#include "DataTypes/ModalityLUTDataType.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PhotometricInterpretation.h"
#include "DataTypes/PixelRepresentation.h"
#include "DataTypes/PlanarConfiguration.h"
#include "DataTypes/PointerDataType.h"
#include "DataTypes/VOILUTDataType.h"
#include "DataTypes/ValuePositions.h"

namespace Orvane::DataModule {

// The Image Pixel module of one image or icon: the pixel description, the pixel data as one
// buffer or as numbered frames, and the look-up data that turn stored values into shown ones.
class ImagePixelDataType {
public:
    ImagePixelDataType() = default;
    ImagePixelDataType(const ImagePixelDataType& other);
    ImagePixelDataType& operator=(const ImagePixelDataType& other);
    virtual ~ImagePixelDataType();

    void SetNull();
    // Neither complete frames nor a pixel buffer; the other fields do not count.
    bool IsNull() const;
    // Takes everything from other, sharing its pixel memory; frame -1 takes all frames, another
    // number only that frame, renumbered 0. Does not empty this record first.
    void CopyFrom(const ImagePixelDataType& other, int frame);
    // Empties this record, then CopyFrom; false (and a null record) when frame is not -1 and
    // other has no such frame.
    bool Assign(const ImagePixelDataType& other, int frame);

    bool m_Icon = false;
    NumberDataType<int> m_SamplesPerPixel;
    CodedStringDataType<PhotometricInterpretation::Enum> m_PhotometricInterpretation;
    NumberDataType<int> m_Rows;
    NumberDataType<int> m_Columns;
    NumberDataType<int> m_BitsAllocated;
    NumberDataType<int> m_BitsStored;
    NumberDataType<int> m_HighBit;
    CodedNumberDataType<PixelRepresentation::Enum> m_PixelRepresentation;
    PointerDataType m_PixelData;
    FrameContainerDataType m_Frames;
    CodedNumberDataType<PlanarConfiguration::Enum> m_PlanarConfiguration;
    MultiCodedStringDataType<NumberDataType<int>, PixelAxes::Enum> m_PixelAspectRatio;
    NumberDataType<int> m_SmallestPixelValue;
    NumberDataType<int> m_LargestPixelValue;
    ModalityLUTDataType m_ModalityLUT;
    VOILUTDataType m_VOILUT;
    CoreMultiDataType<LUTDataType, PaletteColor::Enum> m_PaletteColorLUTs;
};

} // namespace Orvane::DataModule
