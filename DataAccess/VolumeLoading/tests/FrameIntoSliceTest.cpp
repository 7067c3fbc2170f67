// The reading of each frame into its slice of the volume, as the volume reader does it in every form:
// native series and multi-frame files little and big endian, JPEG lossless and JPEG 2000, signed and
// unsigned samples of 12 and 16 bits stored (signed words with their sign in the upper bits or not), and
// a noisy 16-bit signed scan's samples, every value of the range, in every form.
// Each slice is a block of its own of exactly the slice's size, so that a read or a conversion that
// writes past its slice is caught (by AddressSanitizer) instead of landing in the next slice; the
// voxels equal DCMTK's decode of the same file (GDCM's for JPEG 2000, which DCMTK does not decode),
// and a frame cut short or missing from its file is refused as it always was.
#include "VolumeFixtures.h"
#include "VolumeLoadingTestSupport.h"

#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataCollection.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/DataTransformer.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "VolumeLoading/DCMReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace VolumeLoadingTest;
using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

namespace {

// A 3D object whose slices are blocks of their own, each exactly one slice long.
class ExactSlices : public RecordingObject {
public:
    bool AllocateVolume(int width, int height, int depth, int bits, bool isSigned) override {
        m_SliceBytes = int64_t(width) * height * ((bits + 7) / 8);
        m_Slices.clear();
        for (int z = 0; z < depth; ++z)
            m_Slices.push_back(std::make_unique<uint8_t[]>(static_cast<size_t>(m_SliceBytes)));
        return RecordingObject::AllocateVolume(width, height, depth, bits, isSigned);
    }
    void* GetSliceBuffer(int index, int64_t byteCount) override {
        if (index < 0 || index >= static_cast<int>(m_Slices.size()) || byteCount != m_SliceBytes)
            return nullptr;
        return m_Slices[static_cast<size_t>(index)].get();
    }
    bool SetSlice(int index, const void* data, int64_t byteCount) override {
        if (index < 0 || index >= static_cast<int>(m_Slices.size()) || data != m_Slices[size_t(index)].get())
            ++elsewhere;
        return RecordingObject::SetSlice(index, data, byteCount);
    }
    // Slices that reached the object from other memory than their own block.
    int elsewhere = 0;

private:
    int64_t m_SliceBytes = 0;
    std::vector<std::unique_ptr<uint8_t[]>> m_Slices;
};

enum class Codec { Native, JpegLossless, Jpeg2000 };
enum class Fault {
    None,
    // The last frame ends past the end of its file.
    CutShort,
    // The pixel data holds no frame at all.
    NoFrame,
};

struct FrameCase {
    const char* name;
    bool multiFrame;
    Codec codec;
    int bits;
    bool isSigned;
    // Signed words with the bits above the bits stored clear.
    bool plain;
    bool bigEndian;
    Fault fault;
    // Every voxel any value of the bits stored, as in a noisy scan: the largest differences a
    // predictor meets, and the 16-bit decoder's work memory at every frame.
    bool noisy = false;
};

const FrameCase FrameCases[] = {
    {"series_unsigned_16", false, Codec::Native, 16, false, false, false, Fault::None},
    {"series_signed_16", false, Codec::Native, 16, true, false, false, Fault::None},
    {"series_unsigned_12", false, Codec::Native, 12, false, false, false, Fault::None},
    {"series_signed_12", false, Codec::Native, 12, true, false, false, Fault::None},
    {"series_signed_12_plain", false, Codec::Native, 12, true, true, false, Fault::None},
    {"series_big_endian_signed_12_plain", false, Codec::Native, 12, true, true, true, Fault::None},
    {"series_big_endian_unsigned_16", false, Codec::Native, 16, false, false, true, Fault::None},
    {"multiframe_unsigned_16", true, Codec::Native, 16, false, false, false, Fault::None},
    {"multiframe_signed_12_plain", true, Codec::Native, 12, true, true, false, Fault::None},
    {"multiframe_big_endian_unsigned_12", true, Codec::Native, 12, false, false, true, Fault::None},
    {"multiframe_big_endian_signed_16", true, Codec::Native, 16, true, false, true, Fault::None},
    {"series_jpeg_lossless_signed_12_plain", false, Codec::JpegLossless, 12, true, true, false, Fault::None},
    {"series_jpeg_lossless_unsigned_16", false, Codec::JpegLossless, 16, false, false, false, Fault::None},
    {"multiframe_jpeg_lossless_signed_16", true, Codec::JpegLossless, 16, true, false, false, Fault::None},
    {"series_jpeg2000_signed_12", false, Codec::Jpeg2000, 12, true, false, false, Fault::None},
    {"series_jpeg2000_unsigned_16", false, Codec::Jpeg2000, 16, false, false, false, Fault::None},
    {"multiframe_jpeg2000_unsigned_12", true, Codec::Jpeg2000, 12, false, false, false, Fault::None},
    {"series_scan_signed_16", false, Codec::Native, 16, true, false, false, Fault::None, true},
    {"multiframe_scan_signed_16", true, Codec::Native, 16, true, false, false, Fault::None, true},
    {"series_jpeg_lossless_scan_signed_16", false, Codec::JpegLossless, 16, true, false, false, Fault::None, true},
    {"multiframe_jpeg_lossless_scan_signed_16", true, Codec::JpegLossless, 16, true, false, false, Fault::None, true},
    {"series_jpeg2000_scan_signed_16", false, Codec::Jpeg2000, 16, true, false, false, Fault::None, true},
    {"series_cut_short", false, Codec::Native, 16, true, false, false, Fault::CutShort},
    {"series_big_endian_cut_short", false, Codec::Native, 12, true, true, true, Fault::CutShort},
    {"multiframe_cut_short", true, Codec::Native, 16, false, false, false, Fault::CutShort},
    {"series_without_frame", false, Codec::Native, 16, true, false, false, Fault::NoFrame},
    {"multiframe_without_frame", true, Codec::Native, 12, false, false, true, Fault::NoFrame},
    {"series_jpeg_lossless_without_frame", false, Codec::JpegLossless, 16, true, false, false, Fault::NoFrame},
    {"multiframe_jpeg2000_without_frame", true, Codec::Jpeg2000, 16, false, false, false, Fault::NoFrame},
};

void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.name;
}

// The place of the Pixel Data element's 32-bit length in an explicit VR file: the last such tag.
size_t PixelDataLengthAt(const std::string& bytes, bool bigEndian) {
    const std::string tag = bigEndian ? std::string("\x7F\xE0\x00\x10", 4) : std::string("\xE0\x7F\x10\x00", 4);
    const size_t at = bytes.rfind(tag);
    return at == std::string::npos ? at : at + 8;
}

class FrameIntoSlice : public ::testing::TestWithParam<FrameCase> {
protected:
    static void SetUpTestSuite() { DicomCodecModule::RegisterVantelFileDataAdapter(); }

    OrvaneTest::ScopedTempDir dir;
};

TEST_P(FrameIntoSlice, EachFrameLandsInItsOwnSliceAsTheIndependentDecoderReadsItOrIsRefused) {
    const FrameCase& c = GetParam();
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    const std::vector<std::string> compress = c.codec == Codec::JpegLossless ? std::vector<std::string>{"dcmcjpeg", "+e1"}
                                              : c.codec == Codec::Jpeg2000   ? std::vector<std::string>{"gdcmconv", "--j2k"}
                                                                             : std::vector<std::string>{};
    const std::vector<std::string> decompress = c.codec == Codec::JpegLossless ? std::vector<std::string>{"dcmdjpeg"}
                                                : c.codec == Codec::Jpeg2000   ? std::vector<std::string>{"gdcmconv", "--raw"}
                                                                               : std::vector<std::string>{};
    for (const std::vector<std::string>* tool : {&compress, &decompress})
        if (!tool->empty() && !OrvaneTest::HaveTool(tool->front()))
            GTEST_SKIP() << tool->front() << " is not installed";
    if (!OrvaneTest::HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump is not installed";

    // Odd sizes, so that a slice's end is no multiple of a word size a read might round to.
    constexpr int Rows = 7, Columns = 9, Slices = 5;
    std::vector<std::string> options = {"--slices", std::to_string(Slices), "--rows", std::to_string(Rows), "--cols",
                                        std::to_string(Columns), "--bits", std::to_string(c.bits)};
    if (!c.isSigned)
        options.push_back("--unsigned");
    if (c.multiFrame)
        options.push_back("--multiframe");
    if (c.multiFrame && c.isSigned)
        options.push_back("--signed-frames");
    if (c.plain)
        options.push_back("--plain");
    if (c.bigEndian)
        options.push_back("--big-endian");
    if (c.noisy)
        options.push_back("--noise");
    const std::string sources = dir.File("source");
    std::filesystem::create_directories(sources);
    const std::vector<std::string> written = MakeVolumeFixture(sources, options);
    ASSERT_EQ(written.size(), c.multiFrame ? 1u : size_t(Slices));

    // The files the reader reads, and the independent decoder's words of each, in slice order.
    std::vector<std::string> files;
    std::vector<int> words;
    for (size_t i = 0; i < written.size(); ++i) {
        std::string file = written[i];
        std::string native = file;
        if (c.codec != Codec::Native) {
            file = dir.File("compressed" + std::to_string(i) + ".dcm");
            native = dir.File("native" + std::to_string(i) + ".dcm");
            ASSERT_EQ(RunWithPaths(compress, {written[i], file}), "");
            ASSERT_EQ(RunWithPaths(decompress, {file, native}), "");
        }
        OrvaneTest::ScopedTempDir dump;
        const std::vector<int> decoded = Words(DumpedPixels(native, dump.Path()));
        ASSERT_EQ(decoded.size(), size_t(Rows) * Columns * (c.multiFrame ? Slices : 1)) << native;
        words.insert(words.end(), decoded.begin(), decoded.end());
        files.push_back(file);
    }

    const std::string& broken = files.back();
    std::string bytes = OrvaneTest::ReadFile(broken);
    if (c.fault == Fault::CutShort) {
        // The last frame lacks its last three bytes.
        std::filesystem::resize_file(broken, bytes.size() - 3);
    } else if (c.fault == Fault::NoFrame) {
        // A value of no bytes, where the file ends.
        const size_t length = PixelDataLengthAt(bytes, c.bigEndian && c.codec == Codec::Native);
        ASSERT_NE(length, std::string::npos);
        bytes.resize(length + 4);
        std::memset(&bytes[length], 0, 4);
        std::ofstream(broken, std::ios::binary | std::ios::trunc) << bytes;
    }

    ExactSlices object;
    VeloCore::DCMReader reader;
    const bool loaded = reader.Load(&object, files);
    if (c.fault != Fault::None) {
        EXPECT_FALSE(loaded) << "a volume with a frame " << (c.fault == Fault::CutShort ? "cut short" : "missing");
        EXPECT_NE(std::find(object.calls.begin(), object.calls.end(), "Reset"), object.calls.end());
        if (c.fault == Fault::CutShort) {
            EXPECT_NE(reader.GetFailure().find("The pixel data of " + broken + " are cut short: frame " +
                                               std::to_string(c.multiFrame ? Slices : 1) + " lacks 3 of its " +
                                               std::to_string(Rows * Columns * 2) + " bytes"),
                      std::string::npos)
                << reader.GetFailure();
        }
        return;
    }
    ASSERT_TRUE(loaded) << reader.GetStatus() << " " << reader.GetFailure();
    EXPECT_EQ(object.elsewhere, 0) << "slices made in other memory and copied";
    ASSERT_EQ(object.allocation.isSigned, c.isSigned);
    ASSERT_EQ(object.voxels.size(), 2 * words.size());
    size_t differ = 0, first = 0;
    for (size_t i = words.size(); i-- > 0;) {
        uint16_t voxel = 0;
        std::memcpy(&voxel, &object.voxels[2 * i], 2);
        // The volume's voxels are whole words: a signed sample's sign fills the bits above the bits
        // stored, an unsigned sample's are clear.
        const int value = c.isSigned ? int(int16_t(voxel)) : int(voxel);
        if (value != ValueOf(uint16_t(words[i]), unsigned(c.bits), c.isSigned)) {
            ++differ;
            first = i;
        }
    }
    EXPECT_EQ(differ, 0u) << "the first at " << first;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, FrameIntoSlice, ::testing::ValuesIn(FrameCases),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// A frame read into its slice whose decoded rows lie at another pitch than the stored ones (bottom-up,
// or padded to four bytes): the read keeps its rows out of the way of the decoded ones, which come out
// in the slice as a read into memory of its own gives them, and nothing is written past the slice.
TEST(FrameIntoSliceAtAnotherPitch, TheDecodedRowsEqualTheFramesDecodedInMemoryOfTheirOwn) {
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    DicomCodecModule::RegisterVantelFileDataAdapter();
    OrvaneTest::ScopedTempDir dir;
    constexpr int Rows = 5, Columns = 7;
    const std::vector<std::string> files = MakeVolumeFixture(
        dir.Path(), {"--slices", "1", "--rows", std::to_string(Rows), "--cols", std::to_string(Columns), "--bits", "12"});
    ASSERT_EQ(files.size(), 1u);
    // The frame's bytes and its pixel module, read with the alignment, into `slice` when one is given.
    const auto read = [&](int32_t alignment, void* slice, int64_t sliceBytes, std::vector<uint8_t>& decoded) {
        std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, files[0]);
        ASSERT_NE(adapter, nullptr);
        PatientDataSet rows;
        DataCollection<InstanceDataRow*> instances;
        const int32_t flags = DicomCodecModule::DicomFileDataAdapter::ReadOneFrame, frame = 0, option2 = 0;
        const int32_t option1 = alignment;
        const SOPClass::Enum sopClass = SOPClass::CTImageStorage;
        DataTransformerModule::DataTransformer::DecodeTarget scope(slice, sliceBytes);
        ASSERT_TRUE(adapter->Fill(rows, instances, &flags, &frame, &option1, &option2, &sopClass));
        ASSERT_EQ(instances.GetCount(), 1);
        auto* image = static_cast<ImageDataRow*>(instances.GetFirst());
        FrameContainerDataType::Frame* pixels = image->m_ImagePixel.m_Frames.FindFrame(0);
        ASSERT_NE(pixels, nullptr);
        const auto* data = static_cast<const uint8_t*>(pixels->GetPlane(0));
        ASSERT_NE(data, nullptr);
        if (slice != nullptr) {
            EXPECT_TRUE(scope.IsTaken());
            EXPECT_EQ(data, slice) << "the frame decoded in its slice";
        }
        decoded.assign(data, data + pixels->GetDataSize());
    };
    for (const int32_t alignment : {-1, 4, -8}) {
        SCOPED_TRACE("row alignment " + std::to_string(alignment));
        std::vector<uint8_t> own;
        read(alignment, nullptr, 0, own);
        ASSERT_FALSE(own.empty());
        const int64_t rowBytes = 2 * Columns;
        const int64_t pitch = (rowBytes + std::abs(alignment) - 1) / std::abs(alignment) * std::abs(alignment);
        ASSERT_EQ(int64_t(own.size()), Rows * pitch);
        // The slice of that decoded size; the frame's stored bytes are as many only when the rows are
        // not padded, and then are read into it first.
        auto slice = std::make_unique<uint8_t[]>(own.size());
        std::vector<uint8_t> inSlice;
        read(alignment, slice.get(), int64_t(own.size()), inSlice);
        EXPECT_EQ(inSlice, own);
    }
}

} // namespace
