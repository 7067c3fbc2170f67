/*
 * Checks how a list of text segments, each with its own encoding, is joined, converted and edited.
 * The helpers build the lists and the expected bytes, and the results are compared as whole
 * objects, so a wrong encoding tag fails a test just as wrong bytes do. The expected bytes of the
 * wide joins in native order are those of a little-endian host.
 */
#include <gtest/gtest.h>

#include <string>

#include "CharSet/EncodedStringList.h"

using namespace Orvane::DataModule;

namespace {

// Built with PushBack, so the expected lists of the editing tests rest on that method as well.
EncodedStringList ListOf(std::initializer_list<EncodedString> segments) {
    EncodedStringList list;
    for (const auto& segment : segments) {
        list.PushBack(segment);
    }
    return list;
}

EncodedString Ascii(const std::string& text) {
    return EncodedString(text, Encoding::ASCII);
}

// The length comes from the list and not from a terminator, so zero bytes are kept; the cast lets
// values above 127, such as 0xFF, be written as plain integers.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string text;
    for (int byte : bytes) {
        text += static_cast<char>(byte);
    }
    return text;
}

} // namespace

TEST(EncodedStringListJoin, Utf8JoinPutsSeparatorsOnlyAfterContent) {
    // The empty middle segment still gets its separator because "A" stands before it, which gives
    // "A//B"; an empty segment in front, as in the next check, gets none.
    EXPECT_EQ(ListOf({Ascii("A"), Ascii(""), Ascii("B")}).JoinUTF8(Ascii("/")),
              EncodedString("A//B", Encoding::UTF8));
    EXPECT_EQ(ListOf({Ascii(""), Ascii("A")}).JoinUTF8(Ascii("/")), EncodedString("A", Encoding::UTF8));
    EXPECT_EQ(ListOf({EncodedString("\xE9", Encoding::ISO_IR_100), Ascii("x")}).JoinUTF8(Ascii("")).GetText(),
              "\xC3\xA9x");
}

TEST(EncodedStringListJoin, WideJoinsCarryByteOrderMarksAsGiven) {
    const auto ab = ListOf({Ascii("a"), Ascii("b")});
    // Native order: no marks from the pieces, one in front.
    EXPECT_EQ(ab.JoinUTF16(Ascii(""), true),
              EncodedString(Bytes({0xFF, 0xFE, 'a', 0, 'b', 0}), Encoding::UTF16LE));
    EXPECT_EQ(ListOf({Ascii("a")}).JoinUTF32(Ascii(""), true),
              EncodedString(Bytes({0xFF, 0xFE, 0, 0, 'a', 0, 0, 0}), Encoding::UTF32LE));
    // Marked form: exactly one mark, that of the first non-empty piece, whatever the separators.
    const auto marked = ListOf({Ascii(""), Ascii("a"), Ascii("b"), Ascii("c")});
    EXPECT_EQ(marked.JoinUTF16(Ascii("-"), false),
              EncodedString(Bytes({0xFF, 0xFE, 'a', 0, '-', 0, 'b', 0, '-', 0, 'c', 0}), Encoding::UTF16));
    EXPECT_EQ(
        ab.JoinUTF32(Ascii("-"), false),
        EncodedString(Bytes({0xFF, 0xFE, 0, 0, 'a', 0, 0, 0, '-', 0, 0, 0, 'b', 0, 0, 0}), Encoding::UTF32));
    // With no content at all, neither a byte-order mark nor a separator is written.
    EXPECT_EQ(ListOf({Ascii(""), Ascii("")}).JoinUTF16(Ascii("-"), false),
              EncodedString("", Encoding::UTF16));
    EXPECT_EQ(ab.JoinWide(Ascii(""), true), ab.JoinUTF16(Ascii(""), true));
}

TEST(EncodedStringListJoin, JoinWithAnUnconvertibleSegmentFailsAndLeavesTheOutputAlone) {
    const auto list = ListOf({Ascii("A"), EncodedString("\xC3\xA9", Encoding::UTF8), Ascii("B")});
    EncodedString out("before", Encoding::UTF8);
    // The target is ASCII, which has no character for the bytes C3 A9, so the join stops at the
    // second segment.
    EXPECT_FALSE(list.JoinTo(out, Ascii("/"), Encoding::ASCII));
    EXPECT_EQ(out, EncodedString("before", Encoding::UTF8));
    // The form that returns its result hands back what was joined before the failure: "A" and the
    // separator already written after it, but not "B".
    EXPECT_EQ(list.JoinTo(Ascii("/"), Encoding::ASCII), Ascii("A/"));

    // An empty list is a success, so here the earlier content of out is replaced, and its encoding
    // becomes the target's.
    EXPECT_TRUE(EncodedStringList().JoinTo(out, Ascii("/"), Encoding::UTF8));
    EXPECT_EQ(out, EncodedString("", Encoding::UTF8));
}

TEST(EncodedStringListConvert, KeepsOneSegmentPerSourceSegment) {
    const auto converted = ListOf({Ascii("A"), EncodedString("\xC3\xA9", Encoding::UTF8), Ascii("B")})
                               .ConvertTo(Encoding::ASCII);
    // A segment that cannot be converted becomes an empty one in the target encoding, so the
    // positions still match those of the source.
    EXPECT_EQ(converted, ListOf({Ascii("A"), Ascii(""), Ascii("B")}));
    EXPECT_EQ(ListOf({EncodedString("\xE9", Encoding::ISO_IR_100)}).ConvertToUTF8(),
              ListOf({EncodedString("\xC3\xA9", Encoding::UTF8)}));
}

TEST(EncodedStringListEdit, AppendsAndPrependsInTheSourceOrder) {
    auto list = ListOf({Ascii("A"), Ascii("B")});
    const auto cd = ListOf({Ascii("C"), Ascii("D")});
    auto prepended = list;
    // The added list goes in front as a block: C, D and not D, C, as pushing its segments to the
    // front one by one would give.
    EXPECT_TRUE(prepended.Prepend(cd));
    EXPECT_EQ(prepended, ListOf({Ascii("C"), Ascii("D"), Ascii("A"), Ascii("B")}));
    list.Append(cd);
    EXPECT_EQ(list, ListOf({Ascii("A"), Ascii("B"), Ascii("C"), Ascii("D")}));
}

TEST(EncodedStringListEdit, AppendingOrPrependingAListToItselfDoublesItOnce) {
    auto list = ListOf({Ascii("A"), Ascii("B")});
    // Source and target are the same object here, so a loop that ran to the live end of the source
    // would keep meeting the segments it had just added.
    list.Append(list);
    EXPECT_EQ(list, ListOf({Ascii("A"), Ascii("B"), Ascii("A"), Ascii("B")}));
    auto other = ListOf({Ascii("A"), Ascii("B")});
    EXPECT_TRUE(other.Prepend(other));
    EXPECT_EQ(other, ListOf({Ascii("A"), Ascii("B"), Ascii("A"), Ascii("B")}));
}

TEST(EncodedStringListEdit, PushOfANullTextChangesNothing) {
    EncodedStringList list;
    // The cast makes the argument a typed character pointer, which picks the overload for C
    // strings.
    list.PushBack(static_cast<const char*>(nullptr));
    list.PushFront(static_cast<const char*>(nullptr));
    EXPECT_EQ(list.Count(), 0u);
    list.PushBack("x");
    EXPECT_EQ(list, ListOf({Ascii("x")}));
}

TEST(EncodedStringListEdit, CopiesAreEqualAndIndependent) {
    const auto source = ListOf({Ascii("A")});
    EncodedStringList copy(source);
    EXPECT_EQ(copy, source);
    copy.PushBack("B");
    // The source must still hold its single segment after the copy has grown to two.
    EXPECT_EQ(source.Count(), 1u);
}
