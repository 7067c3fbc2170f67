/*
 * Runs small hand-built byte streams through the DICOM element reader and checks the calls it
 * makes or the data set that results. Bytes assembles a stream, and ReadBytes reads it in one of
 * three encodings into a callback. That callback is either a Recorder, which notes the calls as
 * text lines, or a DicomDataSetFillCallback, which builds a DicomDataSet. ReadFile takes the same
 * bytes wrapped by Part10 and also fails when a sequence or item is still open at the end. The
 * first tests cover well-formed data, the later ones mostly lengths and structures that must be
 * refused.
 */
#include "StreamTestBytes.h"

#include <gtest/gtest.h>

namespace {

using namespace StreamTest;
using Lines = std::vector<std::string>;
constexpr int Implicit = DicomDataStream::ImplicitLittleEndian;
constexpr int Explicit = DicomDataStream::ExplicitLittleEndian;
constexpr int BigEndian = DicomDataStream::ExplicitBigEndian;

TEST(ElementStreamRead, TakesTheVRFromTheDictionaryInImplicitVR) {
    Recorder recorder;
    ASSERT_TRUE(ReadBytes(Bytes().Implicit(0x0010, 0x0010, 6).Text("Doe^Jo").str(), Implicit, recorder));
    // A line holds the kind of call, the tag, the VR and the length. The stream has no VR in
    // implicit encoding, so PN can only have come from the dictionary.
    EXPECT_EQ(recorder.lines, (Lines{"0 (0010,0010) PN 6"}));
    EXPECT_EQ(recorder.values[0], "Doe^Jo");
}

TEST(ElementStreamRead, ReadsTheTwoExplicitHeaderForms) {
    Recorder recorder;
    // OB has the long header of 12 bytes: tag, VR, two reserved bytes and a 4-byte length. US has
    // the short one of 8 bytes, with a 2-byte length directly after the VR.
    const std::string bytes = Bytes().Long(0x0002, 0x0001, "OB", 2).U16(0x0100).Short(0x0028, 0x0010, "US", 2).U16(512).str();
    // Checks the builder itself, so that a mistake in it cannot hide one in the reader. The
    // explicit size is needed because the text contains zero bytes, which would otherwise end it.
    EXPECT_EQ(bytes.substr(0, 12), std::string("\x02\x00\x01\x00OB\x00\x00\x02\x00\x00\x00", 12));
    ASSERT_TRUE(ReadBytes(bytes, Explicit, recorder));
    EXPECT_EQ(recorder.lines, (Lines{"0 (0002,0001) OB 2", "0 (0028,0010) US 2"}));
    // The recorder sees the raw bytes: 512 is 0x0200, stored low byte first.
    EXPECT_EQ(recorder.values[1], std::string("\x00\x02", 2));
}

TEST(ElementStreamRead, SwapsNumbersOfBigEndianData) {
    const std::string bytes = Bytes(true).Short(0x0028, 0x0010, "US", 2).U16(512).str();
    EXPECT_EQ(bytes, std::string("\x00\x28\x00\x10US\x00\x02\x02\x00", 10));
    DicomDataSet dataSet;
    DicomDataSetFillCallback fill(&dataSet);
    ASSERT_TRUE(ReadBytes(bytes, BigEndian, fill));
    // The value bytes are 02 00. Read without swapping on a little-endian machine they would give
    // 2.
    EXPECT_EQ(dataSet.Find(0x00280010u)->GetIntegerValue(), 512);
}

TEST(ElementStreamRead, DefinedAndUndefinedLengthsGiveTheSameCalls) {
    // A sequence of one item holding one US element, then a top-level element.
    const std::string inner = Bytes().Short(0x0028, 0x0010, "US", 2).U16(7).str();
    // This element shows that reading returns to the top level after the sequence, whichever way
    // the sequence ended.
    const std::string after = Bytes().Short(0x0028, 0x0011, "US", 2).U16(8).str();
    // The inner element takes 8 + 2 = 10 bytes, so the item says 10 and the sequence 18, which
    // includes the 8 bytes of the item header.
    const std::string defined =
        Bytes().Long(0x0008, 0x1140, "SQ", std::uint32_t(8 + inner.size())).Item(std::uint32_t(inner.size())).Text(inner).Text(after).str();
    const std::string undefined =
        Bytes().Long(0x0008, 0x1140, "SQ", 0xFFFFFFFF).Item(0xFFFFFFFF).Text(inner).ItemEnd().SequenceEnd().Text(after).str();
    Recorder first;
    Recorder second;
    ASSERT_TRUE(ReadBytes(defined, Explicit, first));
    ASSERT_TRUE(ReadBytes(undefined, Explicit, second));
    // Keeps the kind of call and the tag. The search starts at position 2, past the blank after
    // the kind, so it finds the one after the tag. The VR and length behind it are cut off, as the
    // lengths differ between the two forms.
    const auto kinds = [](const Recorder& recorder) {
        Lines kinds;
        for (const std::string& line : recorder.lines)
            kinds.push_back(line.substr(0, line.find(' ', 2)));
        return kinds;
    };
    // Kinds are 0 element, 1 sequence start, 2 item start, 4 item end and 3 sequence end. With
    // defined lengths no delimiter is in the data, so the reader reports the ends itself, with tag
    // (0000,0000).
    EXPECT_EQ(kinds(first), (Lines{"1 (0008,1140)", "2 (FFFE,E000)", "0 (0028,0010)", "4 (0000,0000)",
                                   "3 (0000,0000)", "0 (0028,0011)"}));
    EXPECT_EQ(kinds(second), (Lines{"1 (0008,1140)", "2 (FFFE,E000)", "0 (0028,0010)", "4 (FFFE,E00D)",
                                    "3 (FFFE,E0DD)", "0 (0028,0011)"}));

    DicomDataSet a;
    DicomDataSet b;
    DicomDataSetFillCallback fillA(&a);
    DicomDataSetFillCallback fillB(&b);
    ASSERT_TRUE(ReadBytes(defined, Explicit, fillA));
    ASSERT_TRUE(ReadBytes(undefined, Explicit, fillB));
    for (DicomDataSet* dataSet : {&a, &b}) {
        auto* sequence = dynamic_cast<DicomDataSetSequenceElement*>(dataSet->Find(0x00081140u));
        ASSERT_NE(sequence, nullptr);
        ASSERT_EQ(sequence->GetItemCount(), 1u);
        EXPECT_EQ(sequence->FirstItem()->Find(0x00280010u)->GetIntegerValue(), 7);
        // The sequence header fills bytes 0 to 11 in both forms, so the item tag is at 12.
        EXPECT_EQ(sequence->FirstItem()->ItemOffset, 12) << "the item's own tag offset";
        EXPECT_EQ(dataSet->Find(0x00280011u)->GetIntegerValue(), 8);
    }
}

TEST(ElementStreamRead, AnEmptySequenceEndsWhereItStarts) {
    Recorder recorder;
    // Nothing follows the sequence, so its end cannot wait for another header to be read.
    ASSERT_TRUE(ReadBytes(Bytes().Long(0x0008, 0x1140, "SQ", 0).str(), Explicit, recorder));
    EXPECT_EQ(recorder.lines, (Lines{"1 (0008,1140) SQ 0", "3 (0000,0000) ?? 0"}));
}

TEST(ElementStreamRead, NestedItemsEndingTogetherCloseInnermostFirst) {
    const std::string inner = Bytes().Short(0x0028, 0x0010, "US", 2).U16(1).str();
    const std::string innerSequence = Bytes().Long(0x0040, 0xA730, "SQ", std::uint32_t(8 + inner.size()))
                                          .Item(std::uint32_t(inner.size())).Text(inner).str();
    // Inner element 10 bytes, inner sequence 12 + 8 + 10 = 30, outer sequence 8 + 30 = 38. All
    // four levels therefore end at offset 50, and one position has to close them all.
    const std::string bytes = Bytes().Long(0x0040, 0xA730, "SQ", std::uint32_t(8 + innerSequence.size()))
                                  .Item(std::uint32_t(innerSequence.size())).Text(innerSequence).str();
    Recorder recorder;
    ASSERT_TRUE(ReadBytes(bytes, Explicit, recorder));
    ASSERT_EQ(recorder.lines.size(), 9u);
    EXPECT_EQ(recorder.lines[5].substr(0, 1), "4");
    EXPECT_EQ(recorder.lines[6].substr(0, 1), "3");
    EXPECT_EQ(recorder.lines[7].substr(0, 1), "4");
    EXPECT_EQ(recorder.lines[8].substr(0, 1), "3");
}

TEST(ElementStreamRead, AnOddItemEndsAtTheNextEvenOffset) {
    // Item of 9 bytes: its end is rounded to 10, where the padding byte ends.
    const std::string inner = Bytes().Short(0x0008, 0x0060, "CS", 1).Text("X").str();
    // The sequence header takes bytes 0 to 11, the item header 12 to 19, the element 20 to 28 and
    // the padding byte 29. Item and sequence both end at 30, while the element stops at 29.
    const std::string bytes = Bytes().Long(0x0008, 0x1140, "SQ", 18).Item(9).Text(inner).Text(std::string(1, '\0')).str();
    // The stray padding byte is not an element: the data end inside a header, which ends the data.
    Recorder recorder;
    ASSERT_TRUE(ReadBytes(bytes, Explicit, recorder));
    EXPECT_EQ(recorder.lines.size(), 3u) << "no item end at the odd offset 29";

    DicomDataSet dataSet;
    EXPECT_FALSE(ReadFile(Part10(bytes), dataSet)) << "the item and its sequence are left open";
}

TEST(ElementStreamRead, EncapsulatedPixelDataIsOneElementAndReadingGoesOn) {
    // An empty first item, three fragments of 4, 2 and 6 bytes and a sequence end. The reader has
    // to step over the fragments by their lengths to find the element behind them.
    const std::string bytes = Bytes().Long(0x7FE0, 0x0010, "OB", 0xFFFFFFFF)
                                  .Item(0).Item(4).Text("abcd").Item(2).Text("ef").Item(6).Text("ghijkl").SequenceEnd()
                                  .Short(0x7FE1, 0x0010, "LO", 2).Text("ok").str();
    DicomDataSet dataSet;
    DicomDataSetFillCallback fill(&dataSet);
    ASSERT_TRUE(ReadBytes(bytes, Explicit, fill));
    const DicomDataSetElement* pixels = dataSet.Find(0x7FE00010u);
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(pixels->IsUndefinedLength());
    // The position is just after the 12-byte header, at the tag of the first item and not at pixel
    // bytes.
    EXPECT_EQ(pixels->ValuePosition, 12);
    EXPECT_EQ(pixels->Value().Size(), 0u) << "no fragment byte is read";
    EXPECT_EQ(dataSet.Count(), 2u);
    EXPECT_EQ(dataSet.Find(0x7FE10010u)->GetTextValue(), "ok");
}

TEST(ElementStreamRead, TextsAndUnknownVRs) {
    DicomDataSet dataSet;
    DicomDataSetFillCallback fill(&dataSet);
    // A UI ending in a space loses it; a UC element (newer than the VR table) keeps its long header.
    const std::string bytes = Bytes().Short(0x0008, 0x0018, "UI", 4).Text("1.2 ")
                                  .Long(0x0008, 0x0119, "UC", 4).Text("long")
                                  .Short(0x0008, 0x0060, "CS", 2).Text("OT").str();
    ASSERT_TRUE(ReadBytes(bytes, Explicit, fill));
    EXPECT_EQ(dataSet.Find(0x00080018u)->GetTextValue(), "1.2");
    // The unknown VR is stored as 0, but its header must still be read as the long form. As a
    // short one, the reserved bytes would pass for a length of 0 and the next header would be read
    // from the length field, so the CS element checked below would not be found.
    EXPECT_EQ(dataSet.Find(0x00080119u)->VR, 0);
    EXPECT_EQ(dataSet.Find(0x00080119u)->Length, 4u);
    EXPECT_EQ(dataSet.Find(0x00080060u)->GetTextValue(), "OT");
}

TEST(ElementStreamRead, RefusesStructuresTheFillCannotPlace) {
    struct Case {
        const char* what;
        std::string bytes;
        int mode;
    };
    // In the first case nothing says that the element is a sequence: implicit encoding carries no
    // VR and the dictionary does not know the tag.
    const Case cases[] = {
        {"a private sequence unknown to the dictionary, in implicit VR",
         Bytes().Implicit(0x0011, 0x1010, 0xFFFFFFFF).Item(0xFFFFFFFF).ItemEnd().SequenceEnd().str(), Implicit},
        {"a UN element of undefined length", Bytes().Long(0x0011, 0x1010, "UN", 0xFFFFFFFF).Item(0).SequenceEnd().str(),
         Explicit},
        {"a sequence end with nothing open", Bytes().SequenceEnd().str(), Explicit},
        {"a duplicate tag", Bytes().Short(0x0008, 0x0060, "CS", 2).Text("OT").Short(0x0008, 0x0060, "CS", 2).Text("CT").str(),
         Explicit},
    };
    for (const Case& c : cases) {
        // A new data set for each case, so that a tag left by an earlier one cannot count as a
        // duplicate.
        DicomDataSet dataSet;
        DicomDataSetFillCallback fill(&dataSet);
        EXPECT_FALSE(ReadBytes(c.bytes, c.mode, fill)) << c.what;
    }
}

TEST(ElementStreamRead, ALengthThatRunsPastTheDataIsAnErrorNotARead) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // 0xFFFFFFF0 is an ordinary length, as only 0xFFFFFFFF means undefined. It must be handled as
    // unsigned: in a signed 32-bit number it would be -16 and seem to fit.
    const Case cases[] = {
        {"a value", Bytes().Long(0x0008, 0x0119, "UT", 0xFFFFFFF0).Text("short").str()},
        {"pixel data", Bytes().Long(0x7FE0, 0x0010, "OW", 1000).Text(std::string(10, 'x')).str()},
        {"a sequence", Bytes().Long(0x0008, 0x1140, "SQ", 1000).Item(0).str()},
        {"an item", Bytes().Long(0x0008, 0x1140, "SQ", 0xFFFFFFFF).Item(500).str()},
        {"a fragment", Bytes().Long(0x7FE0, 0x0010, "OB", 0xFFFFFFFF).Item(0).Item(0x7FFFFFFF).Text("ab").str()},
    };
    for (const Case& c : cases) {
        DicomDataSet dataSet;
        DicomDataSetFillCallback fill(&dataSet);
        std::string error;
        EXPECT_FALSE(ReadBytes(c.bytes, Explicit, fill, &error)) << c.what;
        // The message is checked too, because a read could also fail for some other reason and the
        // test would not notice.
        EXPECT_NE(error.find("runs past the end"), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ElementStreamRead, ADataSetCutInsideAHeaderEndsThere) {
    // The last header stops after its 4-byte tag. Unlike a value that is cut short, this counts as
    // the end of the data, and the element read before it is kept.
    const std::string bytes = Bytes().Short(0x0008, 0x0060, "CS", 2).Text("OT").Tag(0x0008, 0x0070).str();
    DicomDataSet dataSet;
    DicomDataSetFillCallback fill(&dataSet);
    EXPECT_TRUE(ReadBytes(bytes, Explicit, fill));
    EXPECT_EQ(dataSet.Count(), 1u);
}

TEST(ElementStreamRead, RefusesSequencesNestedBeyondTheLimit) {
    Bytes bytes;
    // Nothing is closed, so every round goes one sequence and one item deeper. The test shows that
    // 300 levels are too many, not where the limit lies.
    for (int level = 0; level < 300; ++level)
        bytes.Long(0x0040, 0xA730, "SQ", 0xFFFFFFFF).Item(0xFFFFFFFF);
    DicomDataSet dataSet;
    DicomDataSetFillCallback fill(&dataSet);
    EXPECT_FALSE(ReadBytes(bytes.str(), Explicit, fill));

    Bytes defined;
    for (int level = 0; level < 300; ++level)
        defined.Long(0x0040, 0xA730, "SQ", 8).Item(0);
    DicomDataSet other;
    DicomDataSetFillCallback fillOther(&other);
    EXPECT_FALSE(ReadBytes(defined.str(), Explicit, fillOther));
}

TEST(ElementStreamRead, ADefinedItemOverrunByItsElementsLeavesTheReadOpen) {
    const std::string inner = Bytes().Short(0x0028, 0x0010, "US", 2).U16(1).str();
    // The item claims 4 bytes, so it should end at 24, but its element runs from 20 to 30. No
    // element ends at 24, so the item is never closed, and the sequence around it has no delimiter
    // either.
    const std::string bytes = Bytes().Long(0x0008, 0x1140, "SQ", 0xFFFFFFFF).Item(4).Text(inner).str();
    DicomDataSet dataSet;
    std::string error;
    EXPECT_FALSE(ReadFile(Part10(bytes), dataSet, &error));
    EXPECT_NE(error.find("inside a sequence or item"), std::string::npos) << error;
    EXPECT_NE(dataSet.Find(0x00081140u), nullptr) << "what was read before stays";
}

} // namespace
