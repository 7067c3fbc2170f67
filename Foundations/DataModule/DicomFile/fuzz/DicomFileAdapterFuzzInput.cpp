/*
 * Drives one input file through the adapter's reading and writing paths: a plain Fill, a walk over
 * the open data set, reads of raw frames, a Fill with all pixel and custom data, decoding of
 * stored frames, and a rewrite into a second file. The open data set is measured first, and that
 * result decides whether the two routes with the largest allocations run at all. Apart from the
 * first Fill, whose result is returned, the outcomes only steer which calls follow.
 */
#include "DicomFileAdapterFuzzInput.h"

#include "FuzzWorkFolder.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DicomCodec/DicomDataElementCodec.h"
#include "DicomFile/DataTransformerDecoder.h"
#include "DicomFile/StoredFrameSource.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {

// Frames above this many bytes are not asked for: the fuzzer hunts for bad reads, not for the large
// allocations a real image may legitimately need.
constexpr std::int64_t MaxFrameBytes = 1 << 22;

// Gives the bytes of one uncompressed frame from the elements under parent, or from the root when
// parent is null. Bits are rounded up to whole bytes, so 12 bits count as 2; 512 x 512 with 3
// samples of 8 bits gives 786432. The first factor is cast so that the product is formed in 64
// bits, since the numbers come straight from the input.
std::int64_t FrameLength(VantelFileDataAdapter& adapter, DicomDataElement* parent = nullptr) {
    NumberDataType<int> rows;
    NumberDataType<int> columns;
    NumberDataType<int> bits;
    NumberDataType<int> samples;
    adapter.ReadElementValue(DicomAttributeId::Rows, rows, parent);
    adapter.ReadElementValue(DicomAttributeId::Columns, columns, parent);
    adapter.ReadElementValue(DicomAttributeId::BitsAllocated, bits, parent);
    adapter.ReadElementValue(DicomAttributeId::SamplesPerPixel, samples, parent);
    return std::int64_t(rows.GetValue()) * columns.GetValue() * std::max(1, samples.GetValue()) *
           ((bits.GetValue() + 7) / 8);
}

// The walk with every element decoded, and each root element and item found again by lookup.
void Walk(VantelFileDataAdapter& adapter) {
    // Counts the items currently open: Item adds one and ItemEnd takes it away, so 0 means that
    // the walk is at the root.
    int depth = 0;
    for (DicomDataElement* element = adapter.FirstElement(); element; element = adapter.NextElement()) {
        element->GetDisplayText(Encoding::UTF8);
        const DicomDataElementCodec& codec = element->GetCodec();
        // The decoders are run on each element whatever its value representation; the results are
        // dropped, as only the decoding matters.
        codec.DecodeText();
        codec.DecodeWStringList();
        codec.DecodePersonName();
        codec.DecodeDoubleList();
        switch (element->ElementKind) {
        case DataElementKind::Item:
            ++depth;
            break;
        case DataElementKind::ItemEnd:
            --depth;
            break;
        case DataElementKind::Sequence:
            // Only root sequences are looked up, because FindRootElement does not reach into
            // items; nested elements are still decoded by the walk.
            if (depth == 0) {
                std::unique_ptr<DicomDataElement> sequence = adapter.FindRootElement(element->Id);
                // Indexes 0 to 2 are tried whatever the number of items, so a sequence with one
                // item is also asked for two places past its end.
                for (std::uint32_t index = 0; sequence && index < 3; ++index) {
                    std::unique_ptr<DicomDataElement> item = adapter.GetItem(sequence.get(), index);
                    adapter.HasElement(DicomAttributeId::PixelData, item.get());
                    adapter.FindElement(DicomAttributeId::PixelData, sequence.get(), index);
                }
            }
            break;
        default:
            // The lookup goes by Id, so an element whose Id is Unknown has nothing to be found by.
            if (depth == 0 && element->Id != DicomAttributeId::Unknown)
                adapter.FindRootElement(element->Id);
            break;
        }
    }
}

// Whether reading every frame of the image and of its icon stays within what the fuzzer should
// allocate: frames cut short are read with their missing bytes as zero.
bool FramesAreSmall(VantelFileDataAdapter& adapter) {
    NumberDataType<int> frames;
    adapter.ReadElementValue(DicomAttributeId::NumberOfFrames, frames, nullptr);
    const std::int64_t length = FrameLength(adapter);
    std::unique_ptr<DicomDataElement> icons = adapter.FindRootElement(DicomAttributeId::IconImageSequence);
    std::unique_ptr<DicomDataElement> icon = icons ? adapter.GetItem(icons.get(), 0) : nullptr;
    // Without an icon the length is 0, which passes the limit below.
    const std::int64_t iconLength = icon ? FrameLength(adapter, icon.get()) : 0;
    // The absolute value keeps a large negative product, made from negative numbers in the file,
    // from passing as small. One frame of 2048 x 2048 with one 8-bit sample is 4194304 bytes and
    // just passes; with 16 bits it does not.
    return frames.GetValue() <= 4 && std::abs(length) <= MaxFrameBytes && std::abs(iconLength) <= MaxFrameBytes;
}

// Fill with everything the module mappings can read (frames, raw blocks, the icon, the custom data
// values), then every custom data value again by key.
void FillEverything(const std::string& path) {
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    VantelFileDataAdapter adapter(path);
    const std::int32_t flags = DicomFileDataAdapter::ReadAllFrames | DicomFileDataAdapter::ReadPixelBlock |
                               DicomFileDataAdapter::ReadIconBlock | DicomFileDataAdapter::ReadIconFrame |
                               DicomFileDataAdapter::ReadCustomDataValues;
    if (adapter.Fill(dataSet, instances, &flags, nullptr, nullptr, nullptr, nullptr) && instances.GetFirst())
        adapter.LoadCustomData(instances.GetFirst(), std::string());
}

// The volume reader's ways through a multi-frame file: the header once, then the frames as stored,
// read by position through the source of the stored frames and through the open file, and decoded
// into memory of the reader's.
void ReadStoredFrames(const std::string& path) {
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    VantelFileDataAdapter adapter(path);
    const std::int32_t flags = 0, first = 0, alignment = 1, layout = 0;
    if (!adapter.Fill(dataSet, instances, &flags, &first, &alignment, &layout, nullptr))
        return;
    auto* image = dynamic_cast<ImageDataRow*>(instances.GetFirst());
    // Without a transfer syntax no decoder can be chosen.
    if (image == nullptr || image->m_FileMetaInformation.TransferSyntaxUID.IsNull())
        return;
    const TransferSyntax::Enum syntax = image->m_FileMetaInformation.TransferSyntaxUID.GetValue();
    // Alignment and layout are the values given to Fill above, so the header and the decoder agree
    // on them.
    const std::unique_ptr<DataTransformerModule::DataTransformerDecoder> decoder =
        DataTransformerModule::DataTransformerDecoder::Create(syntax, alignment, static_cast<Interlacing::Enum>(layout));
    // The adapter has to be open for both loops below, which read frames from the file; it is
    // closed after the second.
    if (decoder == nullptr || !adapter.OpenWithCharacterSet())
        return;
    const ImagePixelDataType& description = image->m_ImagePixel;
    const std::int64_t length = std::int64_t(description.m_Rows.GetValue()) * description.m_Columns.GetValue() *
                                ((description.m_BitsAllocated.GetValue() + 7) / 8);
    // A length of zero, below zero or above the limit gives a buffer of one byte, so the target
    // always has real memory behind it.
    std::vector<std::uint8_t> memory(std::size_t(length > 0 && length <= MaxFrameBytes ? length : 1));
    if (const std::unique_ptr<StoredFrameSource> stored = adapter.OpenStoredFrames()) {
        std::vector<std::uint8_t> scratch;
        std::string failure;
        for (std::uint32_t frame = 0; frame < 3; ++frame) {
            ImagePixelDataType pixels = description;
            // Each frame starts from a fresh copy of the header's description with its frames
            // cleared, so no frame data is carried over from the header or the previous round.
            pixels.m_Frames.SetNull();
            if (!stored->ReadFrame(pixels, frame, scratch, failure))
                break;
            // The target is not passed to Decode, so it has to stay alive in this scope until the
            // call is done.
            DataTransformerModule::DataTransformer::DecodeTarget target(memory.data(),
                                                                        std::int64_t(memory.size()));
            decoder->Decode(pixels);
        }
    }
    for (std::uint32_t frame = 0; frame < 3; ++frame) {
        ImagePixelDataType pixels = description;
        pixels.m_Frames.SetNull();
        // The first frame that cannot be read ends the loop, so a file with one frame normally
        // stops at index 1.
        if (!adapter.ReadStoredFrame(pixels, frame, syntax))
            break;
        DataTransformerModule::DataTransformer::DecodeTarget target(memory.data(), std::int64_t(memory.size()));
        decoder->Decode(pixels);
    }
    adapter.Close(nullptr);
}

} // namespace

bool FuzzDicomFileAdapterInput(const std::uint8_t* data, std::size_t size, const std::string& folder) {
    const std::string path = folder + "/input.dcm";
    if (!OrvaneTest::FuzzWorkFolder::WriteFile(path, data, size))
        return false;

    VantelFileDataAdapter adapter(path);
    PatientDataSet dataSet;
    const bool filled = adapter.Fill(dataSet);

    // Stays false when the file does not open, which skips both heavy routes below.
    bool small = false;
    if (adapter.OpenWithCharacterSet()) {
        small = FramesAreSmall(adapter);
        Walk(adapter);
        const std::int64_t length = FrameLength(adapter);
        std::unique_ptr<DicomDataElement> pixels = adapter.FindRootElement(DicomAttributeId::PixelData);
        adapter.IsEncapsulated(pixels.get());
        // The bounds on length also make the cast to 32 bits lossless. Three frames are asked for
        // even if the file has fewer.
        for (std::uint32_t frame = 0; length > 0 && length <= MaxFrameBytes && frame < 3; ++frame) {
            PointerDataType bytes;
            adapter.ReadFrameBytes(DicomAttributeId::PixelData, frame, std::uint32_t(length), bytes, nullptr);
        }
        adapter.Close(nullptr);
    }
    if (small) {
        FillEverything(path);
        ReadStoredFrames(path);
    }

    // The adapter is constructed on the target name, while Open gets the input as the source, so
    // the input file itself is not the one written.
    VantelFileDataAdapter rewriter(folder + "/rewritten.dcm");
    if (rewriter.Open(DicomFileDataAdapter::OpenForWriting, path)) {
        rewriter.WriteElementValue(DicomAttributeId::PatientID, WStringDataType(std::string("FUZZ")),
                                   nullptr);
        // Big endian makes Close write the data set in another byte order than that of a little
        // endian input.
        const TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRBigEndian;
        rewriter.Close(&syntax);
    }
    return filled;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
