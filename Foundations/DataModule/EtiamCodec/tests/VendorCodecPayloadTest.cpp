// The access library's element codec on byte payloads: look-up tables, documents, the private
// blocks, and pixel frames native or encapsulated.
#include "VendorTestElement.h"

#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueRepresentation.h"

#include <gtest/gtest.h>

namespace {

using namespace VendorCodecTest;
namespace VR = ValueRepresentation;
using Id = DicomAttributeId;

using VendorCodecPayloads = BoundLibraryTest;

PointerDataType Block(const std::string& bytes, bool words) {
    PointerDataType value(bytes);
    value.SetFromOW(words);
    return value;
}

TEST_F(VendorCodecPayloads, BlocksTakeTheVRTheirAttributeWants) {
    const struct {
        std::int32_t id;
        bool words;
        std::int32_t vr;
        bool written;
    } cases[] = {
        {Id::PixelData, true, VR::OW, true},
        {Id::PixelData, false, VR::OB, true},
        {Id::LUTData, true, VR::OW, true},
        {Id::EncapsulatedDocument, true, VR::OB, true},
        {Id::VantelCustomDataValue, false, VR::UN, true},
        {Id::Pelagor6ImageDrawDataBuffer, false, VR::OB, false},
    };
    for (const auto& one : cases) {
        VendorTestElement element(one.id, VR::OB, Single);
        element.Codec().Encode(Block("abcd", one.words));
        EXPECT_EQ(element.Bytes(), one.written ? "abcd" : "") << one.id;
        EXPECT_EQ(element.LibraryVR(), one.written ? one.vr : VR::OB) << one.id;
        EXPECT_EQ(element.Element().VR, one.written ? one.vr : VR::OB) << one.id;
    }
}

TEST_F(VendorCodecPayloads, BlocksReadBackWhole) {
    VendorTestElement table(Id::LUTData, VR::OW, Single, "0123");
    const PointerDataType lut = table.Codec().DecodePointer();
    EXPECT_EQ(lut.GetBytes(), "0123");
    EXPECT_TRUE(lut.IsFromOW());
    EXPECT_FALSE(lut.IsPresent());
    VendorTestElement document(Id::EncapsulatedDocument, VR::OB, Single, "%PDF");
    const PointerDataType pdf = document.Codec().DecodePointer();
    EXPECT_EQ(pdf.GetBytes(), "%PDF");
    EXPECT_TRUE(pdf.IsPresent());
    VendorTestElement other(Id::Modality, VR::CS, Single, "CT");
    EXPECT_TRUE(other.Codec().DecodePointer().IsNull());
}

TEST_F(VendorCodecPayloads, NativeFramesReadOneAtATime) {
    VendorTestElement pixels(Id::PixelData, VR::OW, Single, "aabbccdd");
    pixels.Element().FrameLength = 4;
    pixels.Element().FrameIndex = 1;
    EXPECT_EQ(pixels.Codec().DecodePointer().GetBytes(), "ccdd");
    pixels.Element().FrameIndex = 2;
    EXPECT_TRUE(pixels.Codec().DecodePointer().IsNull());
}

// A frame's data size counts all its planes: they go one after the other, none read past its end.
TEST_F(VendorCodecPayloads, NativeFrameStoresEveryPlaneWithItsWordSize) {
    VendorTestElement pixels(Id::PixelData, VR::OB, Single);
    FrameContainerDataType frames;
    frames.m_BitsAllocated.SetValue(16);
    FrameContainerDataType::Frame* frame = frames.AddFrame(0);
    ASSERT_NE(frame, nullptr);
    static char first[] = "ab";
    static char second[] = "cd";
    frame->SetPlane(first, 2, 0, false);
    frame->SetPlane(second, 2, 1, false);
    pixels.Codec().Encode(*frame);
    EXPECT_EQ(pixels.Bytes(), "abcd");
    EXPECT_EQ(pixels.LibraryVR(), VR::OW);
}

TEST_F(VendorCodecPayloads, EncapsulatedFrameOfAMissingFileIsEmpty) {
    DcAccNode dataSet = DcmAcc32().dcAccAllocateDataSetNode();
    DcAccNode node = DcmAcc32().dcAccInsertEncodedPixelDataNode(dataSet, 1);
    ASSERT_NE(node, nullptr);
    {
        EtiamDataElement element(DicomDictionary::Find(Id::PixelData), node,
                                 MultiCharSetDataType(CharSet::DefaultRepertoire));
        element.SetFilePath("/nonexistent/folder/file.dcm");
        // A frame held in memory has no place in a file to be read from.
        FrameContainerDataType frames;
        FrameContainerDataType::Frame* frame = frames.AddFrame(0);
        ASSERT_NE(frame, nullptr);
        frames.m_Encapsulated.SetValue(true);
        static char jpeg[] = "\xFF\xD8\xFF\xD9";
        frame->SetPlane(jpeg, 4, 0, false);
        element.GetCodec().Encode(*frame);
        EXPECT_TRUE(element.GetCodec().DecodePointer().IsNull());
    }
    DcmAcc32().dcAccCloseDataSet(dataSet);
}

} // namespace
