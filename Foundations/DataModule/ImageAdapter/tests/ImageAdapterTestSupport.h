#pragma once

// Rows and files for the image adapter tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "ImageAdapter/ImageDataAdapterRegistration.h"
#include "PixelTestSupport.h"

namespace ImageAdapterTest {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

constexpr std::int32_t NoPixels = 0;
constexpr std::int32_t OneFrame = 0x100;

// What one Fill gave.
struct Filled {
    bool ok = false;
    PatientDataSet dataSet;
    InstanceDataRow* instance = nullptr;

    ImageDataRow* Image() const { return dynamic_cast<ImageDataRow*>(instance); }
};

inline std::unique_ptr<DataAdapter> Adapter(DataAdapterType::Enum type, const std::string& path) {
    RegisterImageDataAdapters();
    return CreateDataAdapter(type, path);
}

// Fill with the read flags and frame, row alignment 1, planar output, no SOP class asked for.
inline void Fill(DataAdapter& adapter, Filled& out, std::int32_t flags, std::int32_t frame = 0,
                 SOPClass::Enum sopClass = SOPClass::Unknown) {
    DataCollection<InstanceDataRow*> instances;
    const std::int32_t alignment = 1;
    const std::int32_t planar = 0;
    out.ok = adapter.Fill(out.dataSet, instances, &flags, &frame, &alignment, &planar, &sopClass);
    out.instance = instances.GetFirst();
}

// An image row of the data set with one frame of 8-bit samples, ready to be written.
inline ImageDataRow* GreyImage(PatientDataSet& dataSet, unsigned rows, unsigned columns, const std::string& samples,
                               TransferSyntax::Enum syntax) {
    auto* image = dynamic_cast<ImageDataRow*>(dataSet.NewInstanceRow(SOPClass::SecondaryCaptureImageStorage));
    if (image == nullptr)
        return nullptr;
    PixelTest::Describe(image->m_ImagePixel, PixelTest::Grey(rows, columns), Interlacing::Interlaced);
    PixelTest::AddFrame(image->m_ImagePixel.m_Frames, 0, samples);
    image->m_FileMetaInformation.TransferSyntaxUID.SetValue(syntax);
    return image;
}

// Samples 0, 1, 2 ... of a frame's first plane, as text.
inline std::string FrameBytes(const ImageDataRow& image, std::size_t count) {
    const FrameContainerDataType::Frame* frame = image.m_ImagePixel.m_Frames.GetFrame(0);
    if (frame == nullptr || frame->GetPlane(0) == nullptr)
        return std::string();
    return std::string(static_cast<const char*>(frame->GetPlane(0)), count);
}

} // namespace ImageAdapterTest
