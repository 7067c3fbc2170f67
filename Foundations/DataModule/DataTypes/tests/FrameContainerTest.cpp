/*
 * Exercises frames made of planes, and the reference-counted buffers beneath them. A container
 * holds the shared image attributes and numbered frames; a frame reads those attributes from its
 * container to decide how many planes it needs and which plane an index means. Copying a container
 * or buffer shares the block until somebody asks to write. The ownership flag given with a block
 * decides whether the last sharer frees it, so most tests hand over fresh blocks and do not delete
 * them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DataTypes/FrameContainerDataType.h"

using namespace Orvane::DataModule;

namespace {
// Allocated with new[]; passing true as the last argument of SetPlane hands the block over,
// otherwise the caller has to delete[] it.
void* Block(int size, uint8_t fill) {
    auto* block = new uint8_t[size];
    std::memset(block, fill, size);
    return block;
}

// Describes a 2 by 2 image of 8 bits with a pitch of 2, so one plane of a single sample takes 2 *
// 2 = 4 bytes, the size of most blocks below.
void SetAttributes(FrameContainerDataType& frames, unsigned samples, Interlacing::Enum interlacing) {
    frames.m_Rows.SetValue(2);
    frames.m_Columns.SetValue(2);
    frames.m_RowPitch.SetValue(2);
    frames.m_BitsAllocated.SetValue(8);
    frames.m_SamplesPerPixel.SetValue(samples);
    frames.m_Interlacing.SetValue(interlacing);
}
} // namespace

// The bound is the highest frame number plus one. Frames 0 and 2 give bound 3 but count 2, and
// that difference marks the gap; adding frame 1 brings both to 3.
TEST(FrameContainer, AGapInTheFrameNumbersMakesItIncomplete) {
    FrameContainerDataType frames;
    SetAttributes(frames, 1, Interlacing::Interlaced);
    frames.AddFrame(0)->SetPlane(Block(4, 1), 4, 0, true);
    frames.AddFrame(2)->SetPlane(Block(4, 2), 4, 0, true);
    EXPECT_EQ(frames.GetFrameBound(), 3u);
    EXPECT_EQ(frames.GetFrameCount(), 2u);
    EXPECT_TRUE(frames.IsIncomplete());
    frames.AddFrame(1)->SetPlane(Block(4, 3), 4, 0, true);
    EXPECT_FALSE(frames.IsIncomplete());
    frames.m_BitsStored.SetNull(); // not among the attributes that must be set
    EXPECT_FALSE(frames.IsIncomplete());
    frames.m_RowPitch.SetNull();
    EXPECT_TRUE(frames.IsIncomplete());
}

TEST(FrameContainer, PlaneIndexFollowsTheInterlacing) {
    FrameContainerDataType frames;
    auto* frame = frames.AddFrame(0);
    void* block = Block(12, 0);
    frame->SetPlane(block, 12, 0, true);
    EXPECT_FALSE(frame->IsIncomplete()); // interlacing null, one plane
    // Without planar interlacing the index falls back to the single plane, so index 2 finds the
    // block. GetPlaneSize does not fall back and answers 0 for the same index.
    EXPECT_EQ(frame->GetPlane(2), block);
    EXPECT_EQ(frame->GetPlaneSize(2), 0);

    FrameContainerDataType rgb;
    SetAttributes(rgb, 3, Interlacing::Planar);
    auto* planar = rgb.AddFrame(0);
    auto* whole = static_cast<uint8_t*>(Block(12, 0));
    // One 12-byte block serves three planes. Plane 0 alone owns it; planes 1 and 2 point into its
    // middle, where delete[] would be invalid, so they are set with false.
    planar->SetPlane(whole, 4, 0, true);
    planar->SetPlane(whole + 4, 4, 1, false);
    EXPECT_TRUE(planar->IsIncomplete());
    planar->SetPlane(whole + 8, 4, 2, false);
    EXPECT_FALSE(planar->IsIncomplete());
    EXPECT_EQ(planar->GetPlane(1), whole + 4);
    EXPECT_EQ(planar->GetDataSize(), 12);
}

TEST(FrameContainer, PlanesAreJoinedInOrderAndCutAtTheEndOfTheBuffer) {
    FrameContainerDataType rgb;
    SetAttributes(rgb, 3, Interlacing::Planar);
    auto* frame = rgb.AddFrame(0);
    frame->SetPlane(Block(4, 'r'), 4, 0, true);
    // Plane 2 is set before plane 1 so that the result shows joining by index, not by order of
    // arrival.
    frame->SetPlane(Block(4, 'b'), 4, 2, true);
    frame->SetPlane(Block(4, 'g'), 4, 1, true);
    std::string joined(12, '.');
    EXPECT_EQ(frame->CopyPlanes(reinterpret_cast<uint8_t*>(&joined[0]), 12), 12);
    EXPECT_EQ(joined, "rrrrggggbbbb");

    std::string shorter(10, '.');
    // Six bytes take the 4 of plane 0 and 2 of plane 1; the buffer is longer than the size given
    // so that an overrun would show in the dots.
    EXPECT_EQ(frame->CopyPlanes(reinterpret_cast<uint8_t*>(&shorter[0]), 6), 6);
    EXPECT_EQ(shorter, "rrrrgg....") << "nothing written past the size given";

    FrameContainerDataType holed;
    auto* second = holed.AddFrame(0);
    second->SetPlane(Block(3, 'y'), 3, 1, true);
    std::string one(3, '.');
    EXPECT_EQ(second->CopyPlanes(reinterpret_cast<uint8_t*>(&one[0]), 3), 3);
    EXPECT_EQ(one, "yyy") << "a missing plane leaves no gap";
}

TEST(FrameContainer, AddingAnExistingNumberReplacesTheFrame) {
    FrameContainerDataType frames;
    frames.AddFrame(0)->SetPlane(Block(4, 1), 4, 0, true);
    // The number gets a fresh frame without planes, so the old picture is gone even before a new
    // plane is set, and the count stays 1.
    auto* again = frames.AddFrame(0);
    EXPECT_EQ(again->GetPlane(0), nullptr);
    EXPECT_EQ(frames.GetFrameCount(), 1u);
    EXPECT_TRUE(again->IsIncomplete());
}

TEST(FrameContainer, AssigningOneFrameRenumbersItAndSharesItsBuffers) {
    FrameContainerDataType source;
    SetAttributes(source, 1, Interlacing::Interlaced);
    source.AddFrame(5)->SetPlane(Block(4, 5), 4, 0, true);
    source.SetPresent(true);

    FrameContainerDataType target;
    ASSERT_TRUE(target.Assign(source, 5));
    EXPECT_EQ(target.GetFrameCount(), 1u);
    ASSERT_NE(target.GetFrame(0), nullptr);
    EXPECT_EQ(target.GetFrame(0)->GetPlane(0), source.GetFrame(5)->GetPlane(0));
    EXPECT_EQ(target.GetFrame(0)->GetRows().GetValue(), 2u); // bound to its new container
    EXPECT_TRUE(target.IsPresent());

    // Source has no frame 3. The failed call does not keep the earlier content: target loses its
    // frame and its attributes.
    EXPECT_FALSE(target.Assign(source, 3));
    EXPECT_EQ(target.GetFrameCount(), 0u);
    EXPECT_TRUE(target.m_Rows.IsNull());

    FrameContainerDataType copy(source);
    // Two sharers are the source and the copy; target no longer counts because the failed
    // assignment emptied it.
    EXPECT_EQ(copy.GetFrame(5)->GetPlaneEntry(0)->GetShareCount(), 2);
}

// Asking for writable data first gives a shared buffer a block of its own. Writing 'X' changes
// second to "Xbc", first keeps "abc", and both share counts drop from 2 to 1. An empty buffer has
// nothing to separate and yields null, so callers must check before writing.
TEST(PixelBuffer, MakeUniqueLeavesTheOtherSharerIntact) {
    PointerDataType first(std::string("abc"));
    PointerDataType second(first);
    EXPECT_EQ(first.GetShareCount(), 2);
    auto* writable = static_cast<char*>(second.GetWritableData());
    ASSERT_NE(writable, nullptr);
    writable[0] = 'X';
    EXPECT_EQ(second.GetBytes(), "Xbc");
    EXPECT_EQ(first.GetBytes(), "abc");
    EXPECT_EQ(first.GetShareCount(), 1);
    EXPECT_EQ(second.GetShareCount(), 1);
    EXPECT_NE(first.GetData(), second.GetData());

    PointerDataType empty;
    EXPECT_FALSE(empty.MakeUnique());
    EXPECT_EQ(empty.GetWritableData(), nullptr);
}

TEST(PixelBuffer, ABlockThatIsNotOwnedIsLeftAlone) {
    auto* block = static_cast<uint8_t*>(Block(8, 7));
    {
        PointerDataType borrowed;
        borrowed.Set(block, 8);
        // The flag belongs to the shared block, so sharer, copied afterwards, must not free it
        // either when both go out of scope.
        borrowed.SetOwnership(false);
        PointerDataType sharer(borrowed);
    }
    EXPECT_EQ(block[7], 7); // still ours (the sanitizer would report a use after free)
    delete[] block;
}

TEST(PixelBuffer, SelfAndCrossAssignmentKeepTheBufferAlive) {
    PointerDataType first(std::string("abc"));
    PointerDataType& alias = first;
    first = alias;
    EXPECT_EQ(first.GetBytes(), "abc");
    PointerDataType second(first);
    // Both sides already share one block. Letting go of the old one must not free it before the
    // new one is taken, and the count must remain 2.
    second = first; // same record on both sides
    EXPECT_EQ(second.GetBytes(), "abc");
    EXPECT_EQ(first.GetShareCount(), 2);
}

TEST(PixelBuffer, DumpText) {
    PointerDataType bytes(std::string("\x01\xab\xff", 3));
    const std::string text = bytes.ToString(1, "");
    const std::string expectedTail = " : 00000000  01 ab ff ";
    // The address in the header differs from run to run, so just the start and the tail of the
    // text are compared.
    EXPECT_EQ(text.rfind("3 bytes @ 0x", 0), 0u);
    ASSERT_GE(text.size(), expectedTail.size());
    EXPECT_EQ(text.substr(text.size() - expectedTail.size()), expectedTail);
    EXPECT_EQ(PointerDataType().ToString(2, "  "), "0 bytes @ 0x0");
    // With more than one line the rows move below the header, each led by the given indent.
    // Offsets step by hexadecimal 10, which is 16 bytes a row, and the second row appears although
    // there are just 3 bytes.
    const std::string twoLines = bytes.ToString(2, "> ");
    EXPECT_NE(twoLines.find(" :\n> 00000000  01 ab ff \n> 00000010  "), std::string::npos);
}
