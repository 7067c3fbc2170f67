/*
 * Checks how whole payloads and single pixel frames are read from a stream and put together for
 * writing. PixelFile places a pixel data value behind 100 other bytes and gives the element the
 * stream and a small item reader, so a read goes through DecodePointer to the frame's offset or to
 * its fragment. The index and length of the frame have to be set on the view before each read. The
 * encoding cases add frames one by one to an element built with a frame container and look at the
 * length, VR and padding that result. The last case covers the payloads that are not frames.
 */
#include "CodecTestElement.h"

#include "Common/MemoryDataStream.h"
#include "DicomCodec/DicomItemReader.h"

#include <gtest/gtest.h>

namespace {

using namespace CodecTest;
namespace VR = ValueRepresentation;
namespace VM = ValueMultiplicity;
using Id = DicomAttributeId;

// Items in their explicit little-endian form: (FFFE,E000), a 32-bit length, the bytes.
class TestItemReader : public DicomItemReader {
public:
    // Keeps a reference only, so the stream must outlive the reader; reading goes on from wherever
    // the stream stands.
    explicit TestItemReader(IDataStream& stream) : m_Stream(stream) {}
    int ReadItem(std::int64_t& valueOffset, std::uint32_t& length) override {
        unsigned char header[8];
        std::int64_t count = 8;
        // The count goes in as the bytes wanted and comes back as the bytes read. None at all is
        // the end of the data, while 1 to 7 are a header cut short and so an error.
        if (!m_Stream.Read(header, count))
            return count == 0 ? EndOfData : ReadError;
        // The sequence delimiter (FFFE,E0DD) has DD as its third byte, so it ends the items here
        // like any other foreign tag.
        if (header[0] != 0xFE || header[1] != 0xFF || header[2] != 0x00 || header[3] != 0xE0)
            return EndOfData;
        // The top byte is widened to unsigned before the shift, since shifting 0x80 or more by 24
        // does not fit an int.
        length = header[4] | (header[5] << 8) | (header[6] << 16) | (std::uint32_t(header[7]) << 24);
        // The position is taken between header and value. The skip then leaves the stream at the
        // next header, which the following call relies on.
        valueOffset = m_Stream.Tell();
        return m_Stream.Skip(length) ? ItemRead : ReadError;
    }

private:
    IDataStream& m_Stream;
};

std::unique_ptr<DicomItemReader> MakeTestItemReader(IDataStream& stream) {
    return std::make_unique<TestItemReader>(stream);
}

std::string Item(const std::string& bytes) {
    const auto n = static_cast<std::uint32_t>(bytes.size());
    // The length 4 is needed because of the zero byte in the tag. The loop below adds the size low
    // byte first: 6 becomes 06 00 00 00.
    std::string item = std::string("\xFE\xFF\x00\xE0", 4);
    for (int i = 0; i < 4; ++i)
        item.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    return item + bytes;
}

std::string Frame(const PointerDataType& value) {
    // A null value gets a text of its own, so a failed comparison shows it apart from an empty
    // frame.
    return value.IsNull() ? std::string("<null>")
                          : std::string(static_cast<const char*>(value.GetData()), value.GetSize());
}

// A "file" of some leading bytes, then the pixel data value at `valueAt`.
struct PixelFile {
    // The stated length is separate from the bytes given, so a case can describe a file that ends
    // before its value does.
    PixelFile(const std::string& value, std::uint32_t length)
        : bytes(std::string(100, 'h') + value), stream(bytes.data(), bytes.size()),
          element(Id::PixelData, VR::OW, VM::_1) {
        stream.Open();
        element.Holder().Length = length;
        // Must equal the number of leading bytes above, as frame offsets are counted from here.
        element.Holder().ValuePosition = 100;
        element.View().ValueLength = length;
        element.View().SetInputStream(&stream, MakeTestItemReader);
    }
    // For native data the length also sets the frame's offset, index times length. For
    // encapsulated data it is not used: the fragment's own length counts, and the cases pass 0.
    PointerDataType Read(std::int32_t index, std::int32_t length) {
        element.View().FrameIndex = index;
        element.View().FrameLength = length;
        return element.Codec().DecodePointer();
    }
    // Declared before the stream, which is built from its data; members are built in the order of
    // declaration.
    std::string bytes;
    MemoryDataStream stream;
    TestElement element;
};

TEST(OwnCodecPixelFrames, ReadsOneNativeFrameAtItsOffset) {
    std::string frames;
    for (char frame : {'a', 'b', 'c'})
        frames += std::string(900, frame);
    PixelFile file(frames, 2700);
    // Frame 2 starts 2 * 900 = 1800 bytes into the value, at 1900 in the stream.
    const PointerDataType third = file.Read(2, 900);
    EXPECT_EQ(Frame(third), std::string(900, 'c'));
    EXPECT_FALSE(third.IsPresent()) << "a frame is not the whole value";
    EXPECT_TRUE(third.IsFromOW());
    EXPECT_EQ(file.element.Codec().GetLastFrameShortfall(), 0);
}

TEST(OwnCodecPixelFrames, ACutFileGivesAZeroTailAndSaysSo) {
    // The value states 2700 bytes but only 2200 are there. Frame 2 starts at 1800, so 400 bytes
    // are read and 500 are missing.
    PixelFile file(std::string(900, 'a') + std::string(900, 'b') + std::string(400, 'c'), 2700);
    const PointerDataType cut = file.Read(2, 900);
    EXPECT_EQ(Frame(cut), std::string(400, 'c') + std::string(500, '\0'));
    EXPECT_EQ(file.element.Codec().GetLastFrameShortfall(), 500);
}

TEST(OwnCodecPixelFrames, RefusesAFrameTheValueCannotHoldBeforeAllocating) {
    PixelFile file(std::string(1800, 'a'), 1800);
    EXPECT_TRUE(file.Read(0, 0x7FFFFFFF).IsNull()) << "one frame larger than the whole value";
    // The start, 2 * 900 = 1800, equals the value's length; the first byte past the end is already
    // refused.
    EXPECT_TRUE(file.Read(2, 900).IsNull()) << "a frame that starts past the value";
    EXPECT_TRUE(file.Read(-1, 900).IsNull());
}

TEST(OwnCodecPixelFrames, ReadsTheFragmentOfAFrameFromEncapsulatedData) {
    // The empty first item is the basic offset table, so frame k is item k + 1. The delimiter at
    // the end carries its own length of zero, hence the explicit 8.
    const std::string value = Item("") + Item("first!") + Item("second") + Item("third.") +
                              std::string("\xFE\xFF\xDD\xE0\0\0\0\0", 8);
    PixelFile file(value, DicomDataSetElement::UndefinedLength);
    EXPECT_EQ(Frame(file.Read(0, 0)), "first!");
    // The first read kept the places of the table and of frame 0, so the walk goes on at 122,
    // behind "first!". It passes "second" and finds "third." at 144.
    EXPECT_EQ(Frame(file.Read(2, 0)), "third.") << "frame 2 is the fourth item";
    // Frame 3 would be the fifth item, but the walk meets the delimiter, and the read gives null.
    EXPECT_TRUE(file.Read(3, 0).IsNull()) << "there is no fifth item";
}

TEST(OwnCodecPixelFrames, AnElementBuiltInMemoryHasNoFramesButWholeValues) {
    TestElement pixels(Id::PixelData, VR::OW, VM::_1, "abcd");
    pixels.View().FrameLength = 4;
    // Without an input stream a frame read gives up at once; the four bytes held in memory are not
    // used in its place.
    EXPECT_TRUE(pixels.Codec().DecodePointer().IsNull());

    TestElement lut(Id::LUTData, VR::OW, VM::_1_n, "abcd");
    const PointerDataType table = lut.Codec().DecodePointer();
    // Look-up table data is copied whole from the stored value and needs no stream, so it counts
    // as present.
    EXPECT_EQ(Frame(table), "abcd");
    EXPECT_TRUE(table.IsPresent());
    EXPECT_TRUE(table.IsFromOW());

    TestElement other(Id::StudyDescription, VR::OB, VM::_1, "abcd");
    // An OB value alone is not enough: the attribute must be one that carries a payload.
    EXPECT_TRUE(other.Codec().DecodePointer().IsNull());
}

TEST(OwnCodecPixelFrames, EncodedNativeFramesAddUpToAnEvenLengthAndPickTheirVR) {
    // Up to 8 bits allocated give OB, more give OW; both values run through the same lengths.
    for (unsigned bits : {8u, 16u}) {
        FrameContainerDataType source;
        source.m_BitsAllocated.SetValue(bits);
        for (std::uint32_t number : {0u, 1u}) {
            FrameContainerDataType::Frame* frame = source.AddFrame(number);
            ASSERT_NE(frame, nullptr);
            auto* block = new std::uint8_t[1001];
            std::memset(block, int('a' + number), 1001);
            frame->SetPlane(block, 1001, 0, true);
        }
        TestElement pixels(Id::PixelData, VR::OX, VM::_1, std::string(), MultiCharSetDataType(), true);
        pixels.Codec().Encode(*source.GetFrame(0)).Encode(*source.GetFrame(1));
        // The total is made even after each frame: 1001 becomes 1002, then 1002 + 1001 = 2003
        // becomes 2004. This equals two padded copies of 1002 bytes.
        EXPECT_EQ(pixels.Holder().Length, 2004u);
        EXPECT_EQ(pixels.Holder().VR, bits == 8 ? VR::OB : VR::OW);
        EXPECT_FALSE(pixels.Holder().Fragment);
        const FrameContainerDataType::Frame* copy = pixels.Holder().GetFrameContainer()->GetFrame(1);
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->GetPlaneSize(0), 1002) << "each copy is padded to even";
        const auto* bytes = static_cast<const std::uint8_t*>(copy->GetPlaneEntry(0)->GetData());
        EXPECT_EQ(bytes[1000], 'b');
        EXPECT_EQ(bytes[1001], 0);
    }
}

TEST(OwnCodecPixelFrames, APlaneOfNegativeSizeAddsNothingAndMovesNothingBack) {
    FrameContainerDataType source;
    FrameContainerDataType::Frame* frame = source.AddFrame(0);
    // The sizes -4 and 8 add up to 4, which is all the room the copy gets. The first plane must
    // neither move the write position back nor let the second write its full 8 bytes.
    frame->SetPlane(new std::uint8_t[4](), -4, 0, true);
    auto* block = new std::uint8_t[8];
    std::memset(block, 'p', 8);
    frame->SetPlane(block, 8, 1, true);
    ASSERT_EQ(frame->GetDataSize(), 4);
    TestElement pixels(Id::PixelData, VR::OX, VM::_1, std::string(), MultiCharSetDataType(), true);
    pixels.Codec().Encode(*frame);
    const FrameContainerDataType::Frame* copy = pixels.Holder().GetFrameContainer()->GetFrame(0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Frame(*copy->GetPlaneEntry(0)), "pppp");
}

TEST(OwnCodecPixelFrames, EncapsulatedFramesMakeAnUndefinedLengthOBElement) {
    FrameContainerDataType source;
    source.m_Encapsulated.SetValue(true);
    // The number 3 is used without frames 0 to 2, and the copy has to keep it.
    FrameContainerDataType::Frame* frame = source.AddFrame(3);
    frame->SetPlane(new std::uint8_t[5](), 5, 0, true);
    TestElement pixels(Id::PixelData, VR::OW, VM::_1, std::string(), MultiCharSetDataType(), true);
    pixels.Codec().Encode(*frame);
    EXPECT_TRUE(pixels.Holder().Fragment);
    // The length is set to the undefined mark, whatever the five bytes of the frame would add up
    // to.
    EXPECT_TRUE(pixels.Holder().IsUndefinedLength());
    EXPECT_EQ(pixels.Holder().VR, VR::OB);
    EXPECT_TRUE(pixels.Holder().GetFrameContainer()->HasFrame(3));

    // Built without a frame container, so Encode returns before it touches the length or the VR.
    TestElement plain(Id::PixelData, VR::OW, VM::_1);
    plain.Codec().Encode(*frame);
    EXPECT_EQ(plain.Holder().Length, 0u) << "frames go only into an element built for writing";
}

TEST(OwnCodecPayloads, EachPrivateBlockFollowsItsOwnRule) {
    // Three bytes, an odd count, so the blocks that are written must show a pad byte.
    const PointerDataType payload(std::string("xyz"));
    TestElement drawing(Id::Pelagor6ImageDrawDataBuffer, VR::OB, VM::_1);
    drawing.Codec().Encode(payload);
    EXPECT_EQ(drawing.Holder().Length, 0u) << "the drawing buffer is never written";
    drawing.SetBytes("abcd");
    EXPECT_EQ(Frame(drawing.Codec().DecodePointer()), "abcd") << "but it is read";

    TestElement custom(Id::VantelCustomDataValue, VR::OB, VM::_1);
    custom.Codec().Encode(payload);
    EXPECT_EQ(custom.Bytes(), std::string("xyz\0", 4));
    // The element starts as OB, and writing this block changes its VR to UN.
    EXPECT_EQ(custom.Holder().VR, VR::UN);

    TestElement lut(Id::LUTData, VR::US, VM::_1_n);
    PointerDataType words(std::string("abc"));
    // The flag on the value, not the element's former VR, decides: US becomes OW. Reading sets the
    // same flag from an OW element, so it survives a round trip.
    words.SetFromOW(true);
    lut.Codec().Encode(words);
    EXPECT_EQ(lut.Holder().VR, VR::OW);
    EXPECT_EQ(lut.Bytes(), std::string("abc\0", 4));

    TestElement document(Id::EncapsulatedDocument, VR::OB, VM::_1);
    document.Codec().Encode(payload);
    EXPECT_EQ(document.Holder().VR, VR::OB);
    // A document is a byte stream and is read without the word flag, unlike a look-up table.
    EXPECT_FALSE(document.Codec().DecodePointer().IsFromOW());
}

} // namespace
