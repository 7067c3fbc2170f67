/*
 * Checks the lookup of the character set designated by an escape sequence at the head of a text.
 * Find answers with a table entry holding the sequence and its encoding, or with an entry of empty
 * sequence and ASCII when nothing matches. The tests cover the table's size, matches and misses,
 * the identity of the returned entries, and the first use of the shared instance from several
 * threads.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "CharSet/CharSetEscapeSequence.h"

using namespace Orvane::DataModule;

namespace {

// An empty sequence with ASCII is the answer expected when no designation is found.
struct EscapeCase {
    std::string text;
    std::string sequence;
    StringEncoding encoding;
};

} // namespace

TEST(EscapeSequences, TableHoldsTheSixteenDesignationsOfTheDefinedTerms) {
    EXPECT_EQ(CharSetEscapeSequence::Instance()->Size(), 16u);
}

TEST(EscapeSequences, FindsTheSequenceAtTheHeadOfATextAndNothingElse) {
    const std::vector<EscapeCase> cases = {
        {"\x1B(BSmith", "\x1B(B", Encoding::ISO_IR_6},
        {"\x1B$)C\xFB\xF3", "\x1B$)C", Encoding::EUC_KR},
        {"\x1B$(D\x21\x21", "\x1B$(D", Encoding::ISO_IR_159},
        {"\x1B$B;3ED", "\x1B$B", Encoding::JIS_X0208},
        {"\x1B(JYamada", "\x1B(J", Encoding::JIS_X0201},
        {"\x1B)I\xD4", "\x1B)I", Encoding::JIS_X0201},
        {"\x1B-A", "\x1B-A", Encoding::ISO_IR_100},
        {"\x1B-T\xA1", "\x1B-T", Encoding::ISO_IR_166},
        {"\x1B(", "", Encoding::ASCII}, // truncated: never read past the end
        {"\x1B", "", Encoding::ASCII},
        {"", "", Encoding::ASCII},
        {"ABC", "", Encoding::ASCII},
        {"\x1B$A\x21\x21", "", Encoding::ASCII}, // outside the table
        {"\x1B$)A\x21\x21", "", Encoding::ASCII},
        {"x\x1B(B", "", Encoding::ASCII}, // not at the head
    };
    for (const auto& c : cases) {
        // A copy of exactly the text's bytes, so that the sanitizer sees a read past its end.
        const std::string text(c.text.data(), c.text.size());
        const auto& entry = CharSetEscapeSequence::Find(text);
        // PrintToString makes the escape and high bytes readable in a failure message.
        EXPECT_EQ(entry.sequence, c.sequence) << "for " << testing::PrintToString(c.text);
        EXPECT_EQ(entry.encoding, c.encoding) << "for " << testing::PrintToString(c.text);
    }
}

TEST(EscapeSequences, AnswersWithOneSharedEntryPerSequence) {
    // Addresses are compared, not contents: different misses get the very same entry.
    EXPECT_EQ(&CharSetEscapeSequence::Find("ABC"), &CharSetEscapeSequence::Find("\x1B$)A"));
    // What follows the sequence has no influence on the entry found.
    EXPECT_EQ(&CharSetEscapeSequence::Find("\x1B$Bxx"), &CharSetEscapeSequence::Find("\x1B$Byy"));
}

TEST(EscapeSequences, ConcurrentFirstUsersShareOneTable) {
    std::vector<const CharSetEscapeSequence*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes its own element of a vector that is not resized meanwhile, so no lock
        // is needed.
        threads.emplace_back([&seen, i] { seen[i] = CharSetEscapeSequence::Instance(); });
    }
    for (auto& thread : threads) {
        // The elements may be read only after the joins, which order the threads' writes before
        // the checks.
        thread.join();
    }
    for (const auto* instance : seen) {
        EXPECT_EQ(instance, seen[0]);
    }
}
