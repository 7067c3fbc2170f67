#pragma once

#include "DataTypes/FrameContainerDataType.h"
#include "DicomCodec/DicomDataSetElement.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The Pixel Data element of a data set built for writing: its frames, numbered from 0. Encapsulated
// pixel data hold one frame per image frame (each written as one fragment); native pixel data one
// frame, number 0, with every image frame back to back.
class DicomDataSetFrameContainerElement : public DicomDataSetElement {
public:
    explicit DicomDataSetFrameContainerElement(const DicomAttribute& entry) : DicomDataSetElement(entry) {}

    FrameContainerDataType* GetFrameContainer() override { return &m_Frames; }

private:
    FrameContainerDataType m_Frames;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
