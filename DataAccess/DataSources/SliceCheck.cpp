#include "DataSources/SliceCheck.h"

#include "DataTypes/NumberDataType.h"
#include "DicomFile/DicomFileDataStream.h"
#include "DicomFile/StoredFrameSource.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "Dictionary/DicomAttributeId.h"

#include <cstdint>
#include <memory>

namespace IOWrapper {

namespace {

using namespace Orvane::DataModule;
using DataAdapterModule::DicomCodecModule::DicomAttributeId;
using DataAdapterModule::DicomCodecModule::DicomFileDataAdapter;
using DataAdapterModule::DicomCodecModule::StoredFrameSource;

int Value(const NumberDataType<int>& number, int otherwise) {
    return number.IsNull() ? otherwise : number.GetValue();
}

} // namespace

std::string WhyNotWhole(const std::string& path) {
    if (!DataAdapterModule::DicomCodecModule::IsDicomFile(path, true))
        return DicomFileDataAdapter::DescribeUnreadableFile(path, "it is no DICOM file");
    DataAdapterModule::DicomCodecModule::VantelFileDataAdapter file(path);
    if (!file.OpenWithCharacterSet()) {
        const std::string& why = file.GetError().GetMessage();
        return !why.empty() ? why
                            : DicomFileDataAdapter::DescribeUnreadableFile(path, "its header does not read");
    }
    NumberDataType<int> rows, columns, bitsAllocated, samples, frames;
    file.ReadElementValue(DicomAttributeId::Rows, rows, nullptr);
    file.ReadElementValue(DicomAttributeId::Columns, columns, nullptr);
    file.ReadElementValue(DicomAttributeId::BitsAllocated, bitsAllocated, nullptr);
    file.ReadElementValue(DicomAttributeId::SamplesPerPixel, samples, nullptr);
    file.ReadElementValue(DicomAttributeId::NumberOfFrames, frames, nullptr);
    const bool hasPixelData = file.FindElement(DicomAttributeId::PixelData, nullptr, 0) != nullptr;
    const std::unique_ptr<StoredFrameSource> stored = hasPixelData ? file.OpenStoredFrames() : nullptr;
    file.Close(nullptr);
    const int64_t frameBytes =
        int64_t(Value(rows, 0)) * Value(columns, 0) * Value(samples, 1) * ((Value(bitsAllocated, 0) + 7) / 8);
    const int64_t frameCount = Value(frames, 1);
    if (frameBytes <= 0 || frameCount < 1)
        return std::string();
    if (!hasPixelData)
        return "The DICOM file " + path + " holds no pixel data";
    // Pixel data the file does not lay out as stored bytes (deflated with the rest of the data set)
    // are judged as they are decoded.
    if (stored == nullptr)
        return std::string();
    // The item walk of compressed pixel data stops before a fragment the file ends inside: such a frame
    // is not there.
    return stored->WhyFramesMissing(frameCount, frameBytes);
}

} // namespace IOWrapper
