/*
 * Checks which back end the singleton hands out when the processor probes and the IPP image table
 * are forced present or absent, and what it reports on a downgrade or a failure. The probes, the
 * table, the current instance and the message box handler are process-wide, so the Factory fixture
 * clears them around each of its cases. A case first forces the surroundings it wants, then asks
 * for an instance, then reads the captured notes and boxes. Kinds are plain numbers here: 0 is
 * Generic C, 1 is MMX, 2 is IPP, and 3 accepts whatever is available.
 */
#include "BufferTools/API_Table.h"
#include "BufferTools/BufferToolsGeneric.h"
#include "BufferTools/BufferToolsIPP.h"
#include "BufferTools/BufferToolsMMX.h"
#include "BufferTools/BufferToolsSingleton.h"
#include "BufferTools/NxDebuggerMessageBox.h"
#include "BufferTools/ProcessorFeatures.h"
#include "Win32/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Box {
    std::string caption;
    std::string text;
};

// The message boxes shown while it is installed.
class Boxes : public Platform::Win32::MessageBoxHandler, public std::vector<Box> {
public:
    // The text arrives first but Box holds the caption first, so the braces swap the two.
    void Show(const std::string& text, const std::string& caption) override { push_back({caption, text}); }
};

// Every case starts without a current instance, with the probes forced as it asks, and with the
// factory's notes and message boxes captured.
class Factory : public testing::Test {
protected:
    // The probes are not forced here; a case that depends on them must do so before it first asks
    // for an instance, because a current instance is reused.
    void SetUp() override {
        BufferToolsSingleton::RetireCurrentForTesting();
        // The line end arrives as a piece of its own. Dropping it lets notes.size() count
        // messages.
        BufferToolsSingleton::SetNoteObserverForTesting([this](const std::string& piece) {
            if (piece != "\n")
                notes.push_back(piece);
        });
        boxesInstallation = Platform::Win32::Services::MessageBoxes().Install(&boxes);
    }
    // Undoes what a case may have forced, also when an ASSERT left it early. The observer captures
    // this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override {
        API_Table::ResetForTesting<API_IPPI>(false);
        BufferToolsSingleton::FailCreationForTesting(false);
        BufferToolsSingleton::SetNoteObserverForTesting(nullptr);
        BufferToolsSingleton::RetireCurrentForTesting();
        boxesInstallation.Release();
        // Minus one lifts the forcing, so later tests see the real processor again.
        ForceProcessorFeatures(-1, -1);
    }

    std::vector<std::string> notes;
    Boxes boxes;
    // Declared after boxes, so it is destroyed before the handler it was installed with.
    Orvane::ServiceToken boxesInstallation;
};

// Proves that an instance is alive by calling through it: it copies one row of four bytes, checks
// the last one and reads the name.
bool StillWorks(BufferTools* tools) {
    uint8_t src[4] = {1, 2, 3, 4};
    uint8_t dst[4] = {};
    return tools->Copy8u(src, dst, 4, 1, 4, 4) && dst[3] == 4 && tools->GetName()[0] != '\0';
}

TEST_F(Factory, AnyKindGivesTheIppInstanceWithoutNote) {
    ForceProcessorFeatures(1, 1);
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    ASSERT_NE(tools, nullptr);
    // IPP wins although the SIMD probes are forced on as well.
    EXPECT_EQ(tools->GetKind(), 2);
    EXPECT_STREQ(tools->GetName(), "IPP");
    EXPECT_EQ(BufferToolsSingleton::GetInstance(3), tools);
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(StillWorks(tools));
}

TEST_F(Factory, WithoutIppOrSimdAnyKindGivesThePlainInstanceOnceWithItsDowngradeNote) {
    API_Table::ResetForTesting<API_IPPI>(true);
    ForceProcessorFeatures(0, 0);
    BufferTools* first = BufferToolsSingleton::GetInstance(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetKind(), 0);
    EXPECT_STREQ(first->GetName(), "Generic C");
    ASSERT_EQ(notes.size(), 1u);
    // A find result of 0 means the note starts with this text; the next check only needs its text
    // somewhere. What stands between the parentheses is left open, so moving code in the factory
    // does not break the test.
    EXPECT_EQ(notes[0].find("BufferTools/Implementation_Instance("), 0u);
    EXPECT_NE(notes[0].find(") : BufferTools : Downgrade to default BufferTools instance"),
              std::string::npos);

    // The second request reuses the current instance, so the note must not be repeated.
    EXPECT_EQ(BufferToolsSingleton::GetInstance(3), first);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_TRUE(boxes.empty());
}

// With the case before, this fixes the order of preference for kind 3: IPP, then SIMD, then plain.
// Ending at SIMD still counts as a downgrade and leaves a note.
TEST_F(Factory, WithoutTheImageTableAnyKindFallsBackFromIppToTheSimdInstance) {
    API_Table::ResetForTesting<API_IPPI>(true);
    ForceProcessorFeatures(1, 1);
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->GetKind(), 1);
    EXPECT_STREQ(tools->GetName(), "MMX");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("BufferTools : Downgrade to MMX BufferTools instance"), std::string::npos);
}

TEST_F(Factory, AskingForAnotherKindKeepsTheInstancesCallersHold) {
    ForceProcessorFeatures(1, 1);
    BufferTools* plain = BufferToolsSingleton::GetInstance(0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetKind(), 0);
    EXPECT_TRUE(notes.empty()) << "an instance of the asked kind is no downgrade";

    BufferTools* simd = BufferToolsSingleton::GetInstance(1);
    ASSERT_NE(simd, nullptr);
    EXPECT_EQ(simd->GetKind(), 1);
    // Kind 3 is content with the current instance whatever its kind, so it returns the SIMD one
    // here and does not look for IPP.
    EXPECT_EQ(BufferToolsSingleton::GetInstance(3), simd);
    // The earlier instance is no longer current but is still alive (AddressSanitizer would stop here).
    EXPECT_TRUE(StillWorks(plain));

    // Only the kind is compared with the first plain instance; whether the same object comes back
    // is left open.
    BufferTools* plainAgain = BufferToolsSingleton::GetInstance(0);
    EXPECT_EQ(plainAgain->GetKind(), 0);
    EXPECT_TRUE(StillWorks(simd));
    EXPECT_TRUE(StillWorks(plain));
    EXPECT_EQ(BufferToolsSingleton::GetInstance(0), plainAgain);
}

TEST_F(Factory, NoBackEndShowsOneMessageBoxAndGivesNone) {
    BufferToolsSingleton::FailCreationForTesting(true);
    EXPECT_EQ(BufferToolsSingleton::GetInstance(3), nullptr);
    // An ASSERT, because the lines below index boxes[0].
    ASSERT_EQ(boxes.size(), 1u) << "the line end shows no box";
    EXPECT_EQ(boxes[0].caption.rfind("BufferTools : Implementation_Instance(", 0), 0u);
    EXPECT_EQ(boxes[0].caption.back(), ')');
    EXPECT_EQ(boxes[0].text.rfind("BufferTools/Implementation_Instance(", 0), 0u);
    EXPECT_NE(boxes[0].text.find(") : BufferTools : Cannot create BufferTools instance"), std::string::npos);
}

TEST_F(Factory, OnlyAvailableBackEndsAreMade) {
    ForceProcessorFeatures(0, 0);
    EXPECT_EQ(BufferToolsSingleton::NewInstance(1, false), nullptr);
    // IPP depends on the image table and not on the probes, so it is made even with both probes
    // forced off. NewInstance leaves ownership with the caller, hence the deletes in this case.
    BufferTools* ipp = BufferToolsSingleton::NewInstance(2, false);
    ASSERT_NE(ipp, nullptr);
    EXPECT_EQ(ipp->GetKind(), 2);
    delete ipp;
    API_Table::ResetForTesting<API_IPPI>(true);
    EXPECT_EQ(BufferToolsSingleton::NewInstance(2, false), nullptr) << "no image table, no IPP back end";
    EXPECT_EQ(BufferToolsSingleton::NewInstance(5, false), nullptr);
    BufferTools* plain = BufferToolsSingleton::NewInstance(0, false);
    ASSERT_NE(plain, nullptr);
    delete plain;
}

TEST_F(Factory, BackEndsDescribeThemselves) {
    ForceProcessorFeatures(1, 1);
    BufferToolsGeneric plain(false);
    BufferToolsMMX simd(false);
    BufferToolsIPP ipp;
    struct Row {
        // A reference, so the three back ends must outlive the rows.
        const BufferTools& tools;
        BufferToolsKind kind;
        const char* name;
        // Compared to the letter case: the MMX row expects a small l in "Static lib".
        const char* linkage;
        bool available;
    } rows[] = {{plain, 0, "Generic C", "Static Lib", true},
                {simd, 1, "MMX", "Static lib", true},
                {ipp, 2, "IPP", "Static Lib", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.tools.GetKind(), row.kind);
        EXPECT_STREQ(row.tools.GetName(), row.name);
        EXPECT_STREQ(row.tools.GetLinkage(), row.linkage);
        EXPECT_EQ(row.tools.IsAvailable(), row.available);
    }
    EXPECT_STREQ(plain.GetDescription(), "Generic C BufferTools library 0.1");
    EXPECT_STREQ(simd.GetDescription(), "MMX (with SSE extension) BufferTools library 0.1");
    // The same object now describes itself differently, so the text and the availability follow
    // the probes at the time of the call and not at construction.
    ForceProcessorFeatures(1, 0);
    EXPECT_STREQ(simd.GetDescription(), "MMX BufferTools library 0.1");
    ForceProcessorFeatures(0, 0);
    EXPECT_FALSE(simd.IsAvailable());
}

TEST_F(Factory, ProbesAskTheProcessorOnceUnlessForced) {
    ForceProcessorFeatures(-1, -1);
#if defined(__x86_64__)
    // MMX and SSE belong to the x86-64 baseline, so the real probes must find them there.
    EXPECT_TRUE(IsMMXSupported());
    EXPECT_TRUE(IsSSESupported());
#endif
    // The two probes are forced independently, even to a mix with SSE but no MMX.
    ForceProcessorFeatures(0, 1);
    EXPECT_FALSE(IsMMXSupported());
    EXPECT_TRUE(IsSSESupported());
}

TEST(DebuggerMessageBox, ShowsEachPieceWithNameAndShortLocation) {
    Boxes boxes;
    Orvane::ServiceToken installation = Platform::Win32::Services::MessageBoxes().Install(&boxes);

    // The caption carries the bare file name and the text the full path. Both kinds of path
    // separator are tried, and an empty name becomes "NxDebugger" in the caption but vanishes from
    // the text.
    NxDebuggerMessageBox("c:\\a\\b.src", 7, "N")("x=%d", 3);
    NxDebuggerMessageBox("/src/lib/c.cpp", 12, "")("plain");
    const std::string longText(3000, 'a');
    // Null file and name with line -1 must be survived. The 3000 characters give two boxes, one
    // cut to 2047 characters and one telling of the truncation, which makes four in total.
    NxDebuggerMessageBox(nullptr, -1, nullptr)("%s", longText.c_str());
    installation.Release();

    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].caption, "N : b.src(7)");
    EXPECT_EQ(boxes[0].text, "c:\\a\\b.src(7) : N : x=3");
    EXPECT_EQ(boxes[1].caption, "NxDebugger : c.cpp(12)");
    EXPECT_EQ(boxes[1].text, "/src/lib/c.cpp(12) : plain");
    EXPECT_EQ(boxes[2].text.size(), 2047u);
    EXPECT_EQ(boxes[3].text.rfind("... (truncated", 0), 0u);
}

} // namespace
