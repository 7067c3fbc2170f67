/*
 * Parses the bytes from memory into a data set, then puts the result to use: a recursive walk that
 * decodes plain elements in several ways, up to three frame reads, and a rewrite into a sink that
 * only counts. The outcome of the read is returned but stops none of these steps, so a data set
 * filled only in part goes through them as well. Frames come from the stream handed over by
 * SetSource, so that stream must outlive ReadFrames.
 */
#include "DicomStreamFuzzInput.h"

#include "Common/MemoryDataStream.h"
#include "DicomCodec/VantelDataElement.h"
#include "DicomFile/DicomDataSet.h"
#include "DicomFile/DicomDataSetFillCallback.h"
#include "DicomFile/DicomDataSetSequenceElement.h"
#include "DicomFile/DicomFileDataStream.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {

// Frames above this many bytes are not asked for: the fuzzer hunts for bad reads, not for the large
// allocations a real image may legitimately need.
constexpr std::int64_t MaxFrameBytes = 1 << 22;

class DiscardingStream : public IDataStream {
public:
    bool Open() override { return true; }
    bool Close() override { return true; }
    bool Skip(const int64_t&) override { return false; }
    int64_t Tell() override { return m_Written; }
    bool Seek(const int64_t&) override { return false; }
    bool IsEof() override { return true; }
    bool Write(const void*, const int64_t& length) override {
        m_Written += length;
        return true;
    }

private:
    int64_t m_Written = 0;
};

// First and Next take no position, so the walk's place is kept in the data set: nothing in the
// loop may restart a walk on the same one. Recursion goes to the items, which are data sets of
// their own.
void Convert(DicomDataSet& dataSet) {
    for (DicomDataSetElement* element = dataSet.First(); element; element = dataSet.Next()) {
        if (auto* sequence = dynamic_cast<DicomDataSetSequenceElement*>(element)) {
            for (const auto& item : sequence->GetItems())
                Convert(*item);
            continue;
        }
        VantelDataElement view(element, dataSet.GetCharacterSets());
        const DicomDataElementCodec& codec = view.GetCodec();
        view.GetDisplayText(Encoding::UTF8);
        view.DumpValue(16);
        codec.DecodeDoubleList();
        codec.DecodeIntList();
        codec.DecodeUIntList();
        codec.DecodePersonNames();
        codec.DecodeWStringList();
        codec.DecodeImageZones();
        codec.DecodeDateTime();
        codec.DecodePointer();
    }
}

void ReadFrames(const DicomDataSet& dataSet) {
    NumberDataType<int> rows;
    NumberDataType<int> columns;
    NumberDataType<int> bits;
    NumberDataType<int> samples(1);
    dataSet.Get(DicomAttributeId::Rows, rows);
    dataSet.Get(DicomAttributeId::Columns, columns);
    dataSet.Get(DicomAttributeId::BitsAllocated, bits);
    dataSet.Get(DicomAttributeId::SamplesPerPixel, samples);
    // The first factor is widened, so the product is 64-bit. Bits round up to whole bytes: 512
    // rows, 512 columns, 1 sample and 12 bits give 512 * 512 * 1 * 2 = 524288.
    const std::int64_t length =
        std::int64_t(rows.GetValue()) * columns.GetValue() * samples.GetValue() * ((bits.GetValue() + 7) / 8);
    // The upper bound also keeps the cast to 32 bits below lossless.
    if (length <= 0 || length > MaxFrameBytes)
        return;
    for (std::int32_t frame = 0; frame < 3; ++frame)
        dataSet.ReadFrame(frame, static_cast<std::int32_t>(length));
}

} // namespace

bool FuzzDicomStreamInput(const std::uint8_t* data, std::size_t size) {
    MemoryDataStream memory(data, size);
    memory.Open();
    DicomFileDataStream stream(&memory, DicomDataStream::ImplicitLittleEndian, false);
    DicomDataSet dataSet;
    DicomDataSetFillCallback fill(&dataSet);
    const bool read = stream.Read(fill, DicomDataStream::ImplicitLittleEndian);
    dataSet.ReadCharacterSets();
    dataSet.SetSource(stream.GetStream(), OpenPixelItemReader,
                      stream.GetSyntax() == DicomDataStream::ExplicitBigEndian);
    Convert(dataSet);
    ReadFrames(dataSet);

    DiscardingStream sink;
    DicomFileDataStream writer(&sink, stream.GetSyntax(), false);
    writer.Write(dataSet, stream.GetSyntax());
    return read;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
