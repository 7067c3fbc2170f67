/*
 * Tests how UIDs are put together from a root, a kind and either a fixed suffix or the parts host,
 * time, process and counter. The counter and the root are state of the whole process, so tests
 * that generate UIDs use a fixture which sets a known root and restores the old one. Several tests
 * use the counter as a probe: if two readings are one apart, nothing generated a UID in between.
 * The later tests cover the UID attribute, whose default is a generated UID made at the first
 * read.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "DataTypes/HostId.h"
#include "DataTypes/UIDCounter.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/UIDGenerator.h"
#include "DataTypes/UIDRoot.h"
#include "DataTypes/UIDText.h"

using namespace Orvane::DataModule;

namespace {

// Splits a UID at its dots. An empty piece after a trailing dot is not returned, so "1.2." gives
// two parts like "1.2"; a check for a trailing dot has to look at the string itself.
std::vector<std::string> Components(const std::string& uid) {
    std::vector<std::string> parts;
    std::stringstream stream(uid);
    std::string part;
    while (std::getline(stream, part, '.')) {
        parts.push_back(part);
    }
    return parts;
}

// Every test generates under its own root and puts the previous one back.
class UIDGeneration : public ::testing::Test {
protected:
    void SetUp() override {
        // The old root is saved before the assertion, since TearDown also runs when SetUp fails
        // and would otherwise restore an empty string.
        m_Before = UIDRoot::Get();
        ASSERT_TRUE(UIDGenerator::SetRoot(kRoot));
    }
    void TearDown() override { UIDRoot::Set(m_Before); }

    // The root has four components, so in a split UID the kind is at index 4, the host at 5, the
    // time at 6, the process at 7 and the counter at 8.
    static constexpr const char* kRoot = "1.2.3.4";
    std::string m_Before;
};

} // namespace

TEST(UIDCounter, RunsUpByOneAndIsNeverSharedBetweenThreads) {
    const int32_t first = NextUIDCounter();
    EXPECT_EQ(NextUIDCounter(), first + 1);
    EXPECT_EQ(NextUIDCounter(), first + 2);

    std::vector<std::vector<int32_t>> taken(8);
    std::vector<std::thread> threads;
    for (auto& values : taken) {
        // Each thread fills its own inner vector and the outer one is not resized meanwhile, so
        // the captured references stay valid and no lock is needed. Only the counter is contended.
        threads.emplace_back([&values] {
            for (int i = 0; i < 1000; ++i) {
                values.push_back(NextUIDCounter());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::set<int32_t> all;
    for (const auto& values : taken) {
        all.insert(values.begin(), values.end());
    }
    // A number handed out twice would be stored once in the set and make it smaller than 8 times
    // 1000.
    EXPECT_EQ(all.size(), 8000u);
}

TEST(UIDText, AcceptsOnlyWellFormedUids) {
    const std::pair<const char*, bool> cases[] = {
        {"1.2.840.10008.1.2", true},
        {"0", true},
        {"1.0.2", true},
        {"", false},
        {"1..2", false},
        {"1.2.", false},
        {".1.2", false},
        {"1.02", false},
        {"1.2a", false},
        {"1.-2", false},
        {"1.2.3 ", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(UIDText::IsWellFormed(text), valid) << "'" << text << "'";
    }
    // The two characters "1." and 62 digits make 64, the longest UID allowed; one more digit is
    // refused.
    EXPECT_TRUE(UIDText::IsWellFormed("1." + std::string(62, '2')));
    EXPECT_FALSE(UIDText::IsWellFormed("1." + std::string(63, '2')));
}

TEST(UIDRootSetting, RefusesMalformedOrOverlongRootsAndKeepsTheOldOne) {
    const std::string before = UIDRoot::Get();
    // "1.2.3.4.5.6.7.8" is a well-formed UID, so it is refused for its 15 characters alone. The 13
    // characters of "1.23.456.7890" are accepted in a later test.
    for (const char* bad : {"", "1.2.", "1.02.3", "abc", "1.2.3.4.5.6.7.8", "1.2.3 "}) {
        EXPECT_FALSE(UIDRoot::Set(bad)) << bad;
        EXPECT_EQ(UIDRoot::Get(), before);
    }
    EXPECT_TRUE(UIDText::IsWellFormed(UIDRoot::BuiltInRoot()));
    EXPECT_LE(std::string(UIDRoot::BuiltInRoot()).size(), UIDRoot::MaxLength);
}

TEST_F(UIDGeneration, OnlyUidsBelowTheRootAndADotAreOurs) {
    ASSERT_TRUE(UIDRoot::Set("1.2.3"));
    const struct {
        const char* uid;
        bool ours;
    } cases[] = {{"1.2.3.5", true}, {"1.2.3.5.6.7", true}, {"1.2.34.5", false},
                 {"1.2.3", false},   {"1.2", false},        {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(UIDRoot::IsUnder(c.uid), c.ours) << c.uid;
}

TEST_F(UIDGeneration, FixedSuffixGivesTheSameUidEveryTime) {
    // With a suffix given, the UID is just root, kind and suffix; host, time, process and counter
    // are left out, so it can be repeated.
    EXPECT_EQ(UIDGenerator::NewUID(50, "7.0.0.0"), "1.2.3.4.50.7.0.0.0");
    EXPECT_EQ(UIDGenerator::NewUID(50, "7.0.0.0"), "1.2.3.4.50.7.0.0.0");
    EXPECT_EQ(UIDGenerator::NewUIDWithRoot("1.9", 1002, "1"), "1.9.1002.1");
    // The root passed to NewUIDWithRoot applies to that call only and leaves the shared root as it
    // was.
    EXPECT_EQ(UIDGenerator::DefaultRoot(), kRoot);
}

TEST_F(UIDGeneration, UniqueUidHasHostTimeProcessAndCounter) {
    const std::string uid = UIDGenerator::NewUID(UIDGenerator::SOPInstance);
    const std::vector<std::string> parts = Components(uid);
    ASSERT_EQ(parts.size(), 9u) << uid; // 1.2.3.4 . 2 . host . time . pid . counter
    EXPECT_EQ(uid.rfind("1.2.3.4.2.", 0), 0u) << uid;
    // A host id of 0 means that no usable machine id was found, so the component is compared only
    // for other ids.
    if (GetHostId() != 0) {
        EXPECT_EQ(parts[5], std::to_string(GetHostId()));
    }
    EXPECT_EQ(parts[6].size(), 14u);
    EXPECT_EQ(parts[7], std::to_string(getpid()));

    const std::string next = UIDGenerator::NewUID(UIDGenerator::SOPInstance);
    const std::vector<std::string> nextParts = Components(next);
    ASSERT_EQ(nextParts.size(), 9u);
    // The counter is written as an unsigned number, which can exceed the range of a signed 32-bit
    // integer, hence std::stoul.
    EXPECT_EQ(std::stoul(nextParts[8]), std::stoul(parts[8]) + 1);
}

TEST_F(UIDGeneration, EveryGeneratedUidIsWellFormedAndAtMost64Characters) {
    ASSERT_TRUE(UIDGenerator::SetRoot("1.23.456.7890"));
    const auto longest = static_cast<int32_t>(UIDGenerator::ImplantModel);
    for (int i = 0; i < 200; ++i) {
        const std::string uid = UIDGenerator::NewUID(i % 2 ? longest : UIDGenerator::Default);
        EXPECT_TRUE(UIDText::IsWellFormed(uid)) << uid;
        EXPECT_LE(uid.size(), 64u) << uid;
    }
    // The largest counter values make the longest UIDs.
    SetNextUIDCounterForTesting(-2);
    const std::string atLargestCounter = UIDGenerator::NewUID(longest);
    EXPECT_TRUE(UIDText::IsWellFormed(atLargestCounter)) << atLargestCounter;
    EXPECT_NE(atLargestCounter.find(".4294967294"), std::string::npos) << atLargestCounter;
}

TEST_F(UIDGeneration, CounterWrapNeverLeavesATrailingDot) {
    // Starting at -1 gives 4294967295 first. The counter then wraps to 0, which is passed over, so
    // the next UID ends in 1.
    SetNextUIDCounterForTesting(-1);
    const std::string last = UIDGenerator::NewUID(UIDGenerator::Default);
    const std::string wrapped = UIDGenerator::NewUID(UIDGenerator::Default);
    EXPECT_EQ(Components(last).back(), "4294967295");
    // Looked up in the string itself, because Components would drop the empty part behind a
    // trailing dot.
    EXPECT_NE(wrapped.back(), '.');
    EXPECT_EQ(Components(wrapped).back(), "1") << wrapped;
    EXPECT_TRUE(UIDText::IsWellFormed(wrapped)) << wrapped;
}

TEST_F(UIDGeneration, RefusesToMakeAMalformedUid) {
    // Every refusal gives an empty string. A negative kind would put a minus sign into the UID,
    // "7..0" has an empty component and "07" a leading zero.
    EXPECT_EQ(UIDGenerator::NewUID(-5), "");
    EXPECT_EQ(UIDGenerator::NewUID(50, "7..0"), "");
    EXPECT_EQ(UIDGenerator::NewUID(50, "07"), "");
    // "1.2.3.4.50." takes 11 characters, so 60 more digits make 71, above the limit of 64.
    EXPECT_EQ(UIDGenerator::NewUID(50, std::string(60, '1')), "");
    EXPECT_EQ(UIDGenerator::NewUIDWithRoot("1.2.", 1, "3"), "");
    // This root is well formed, so with its 38 characters it is the length that leads to the
    // refusal.
    EXPECT_EQ(UIDGenerator::NewUIDWithRoot("1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16", 2), "");
    EXPECT_EQ(UIDGenerator("1.5").NewUIDWithOwnRoot(3, "1"), "1.5.3.1");
}

TEST_F(UIDGeneration, TwoProcessesStartedInTheSameSecondMakeDifferentUids) {
    // Each child gets the same counter state, host id and (normally) second: only the process tells
    // their UIDs apart. Retried when a second boundary falls between the children.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string uids[2];
        // The parent makes no UID between the two forks, so both children inherit the same
        // counter. They run one after the other, and the second is forked after the first has been
        // waited for.
        for (std::string& uid : uids) {
            int pipeEnds[2];
            ASSERT_EQ(pipe(pipeEnds), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(pipeEnds[0]);
                const std::string made = UIDGenerator::NewUID(UIDGenerator::SOPInstance);
                const ssize_t written = write(pipeEnds[1], made.data(), made.size());
                // Leaves the child at once. A return would carry on with the remaining tests in
                // the child, and a normal exit would run the cleanup inherited from the parent.
                _exit(written == static_cast<ssize_t>(made.size()) ? 0 : 1);
            }
            // The parent has to close its copy of the write end, or the read loop below would
            // never see the end of the data and would hang.
            close(pipeEnds[1]);
            char buffer[128];
            ssize_t got = 0;
            ssize_t n = 0;
            // One read may return only a part, so the pieces are collected until the pipe is at
            // its end. A UID has at most 64 characters and fits into the buffer.
            while ((n = read(pipeEnds[0], buffer + got, sizeof buffer - got)) > 0) {
                got += n;
            }
            close(pipeEnds[0]);
            int status = 0;
            waitpid(child, &status, 0);
            // Checked before the bytes are used: the child reports an incomplete write through its
            // exit code.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            uid.assign(buffer, got);
        }
        const auto first = Components(uids[0]);
        const auto second = Components(uids[1]);
        ASSERT_EQ(first.size(), second.size());
        // Index 6 is the time. If it differs, the UIDs would differ without the help of the
        // process id and the attempt would prove nothing.
        if (first[6] != second[6]) {
            continue;
        }
        EXPECT_NE(uids[0], uids[1]);
        EXPECT_EQ(first[8], second[8]) << "same counter, told apart by the process";
        return;
    }
    FAIL() << "no two children in the same second";
}

TEST(HostId, ComesFromAWellFormedMachineIdOnly) {
    const std::string id = "0123456789abcdef0123456789abcdef";
    EXPECT_NE(HostIdFromMachineId(id + "\n"), 0u);
    // A line end after the id must not change the result, so text read from a file can be passed
    // on as it is.
    EXPECT_EQ(HostIdFromMachineId(id + "\n"), HostIdFromMachineId(id));
    EXPECT_NE(HostIdFromMachineId(id), HostIdFromMachineId("1123456789abcdef0123456789abcdef"));
    EXPECT_EQ(HostIdFromMachineId(""), 0u);
    // Only 31 digits are left here, and the id on the next line ends in g, which is no hexadecimal
    // digit. Both count as malformed and give 0.
    EXPECT_EQ(HostIdFromMachineId(id.substr(1)), 0u);
    EXPECT_EQ(HostIdFromMachineId("0123456789abcdef0123456789abcdeg"), 0u);
    EXPECT_EQ(GetHostId(), GetHostId());
}

TEST_F(UIDGeneration, UidAttributeDefaultsToANewUidMadeOnlyWhenRead) {
    const int32_t before = NextUIDCounter();
    std::vector<UIDDataType> many(1000);
    // The probe itself takes one number. Had any of the 1000 attributes generated its UID, the
    // difference would be larger than 1.
    EXPECT_EQ(NextUIDCounter(), before + 1) << "building UID attributes must not generate UIDs";

    UIDDataType uid;
    EXPECT_TRUE(uid.IsNull());
    const std::string made = uid.GetValue();
    // An attribute built without arguments makes its default with kind 1, the component after the
    // root.
    EXPECT_EQ(made.rfind("1.2.3.4.1.", 0), 0u) << made;
    EXPECT_EQ(uid.GetValue(), made);
    EXPECT_EQ(uid.GetDefault(), made);
    EXPECT_FALSE(uid.IsEmpty());

    UIDDataType fixed(50, "7.0.0.0");
    EXPECT_EQ(fixed.ToString(), "1.2.3.4.50.7.0.0.0");
    EXPECT_TRUE(fixed.IsNull());
}

TEST_F(UIDGeneration, UidAttributeComparesOnlySetValues) {
    UIDDataType a("1.2.3");
    UIDDataType b("1.2.3");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.IsNull());
    UIDDataType null;
    // Two null values are unequal even when they are the same object, so a comparison cannot be
    // used to find out whether a UID is null.
    EXPECT_FALSE(null == null);
    EXPECT_FALSE(null == a);
    null.SetValue("1.2.3");
    EXPECT_TRUE(null == a);
}

TEST_F(UIDGeneration, NulledUidAttributeGivesBackItsGeneratedDefault) {
    UIDDataType uid("1.2.3");
    // Reading the default of an attribute that has a value generates it now. It then stays with
    // the attribute and must reappear after SetNull.
    const std::string generated = uid.GetDefault();
    EXPECT_FALSE(generated.empty());
    uid.SetNull();
    EXPECT_EQ(uid.GetValue(), generated);
    EXPECT_EQ(uid.ToString(), generated);

    UIDDataType neverRead;
    neverRead.SetValue("1.5");
    neverRead.SetNull();
    EXPECT_FALSE(neverRead.GetValue().empty());
    EXPECT_EQ(neverRead.GetValue(), neverRead.GetDefault());
}

TEST_F(UIDGeneration, AssigningANullUidLeavesTheTargetAsItIs) {
    UIDDataType target("1.7");
    const std::string targetDefault = target.GetDefault();
    UIDDataType null;
    // Assigning a null UID does nothing, whereas a null NumberDataType overwrites its target.
    target = null;
    EXPECT_EQ(target.GetValue(), "1.7");
    EXPECT_EQ(target.GetDefault(), targetDefault);

    UIDDataType source("1.8");
    source.SetModified(true);
    target = source;
    EXPECT_EQ(target.GetValue(), "1.8");
    // With a set source the default is taken over along with the value, and so is the modified
    // flag.
    EXPECT_EQ(target.GetDefault(), source.GetDefault());
    EXPECT_TRUE(target.IsModified());

    // A copy of a null UID shares its default: both show the same identifier.
    UIDDataType original;
    UIDDataType copy(original);
    EXPECT_EQ(copy.GetValue(), original.GetValue());
}

// A value taken from a temporary (as a file's reader decodes each UID) makes no UID until its default
// is asked for; that default is then a new UID of the source's kind, and copies share it as before.
TEST_F(UIDGeneration, AUidTakenFromATemporaryMakesItsDefaultOnlyWhenRead) {
    // The target starts with kind 50 and a fixed suffix, so that its own default can be told from
    // the one it takes over below.
    UIDDataType target(50, "7.0.0.0");
    const int32_t before = NextUIDCounter();
    target = UIDDataType("1.2.840.5");
    target.SetModified(true);
    EXPECT_EQ(target.GetValue(), "1.2.840.5");
    EXPECT_TRUE(target == UIDDataType("1.2.840.5"));
    UIDDataType null;
    target = std::move(null);
    EXPECT_EQ(target.GetValue(), "1.2.840.5") << "a null source leaves the target as it is";
    // The count covers the temporaries, the move from a null UID and the comparisons above;
    // reading a value must not cost a UID.
    EXPECT_EQ(NextUIDCounter(), before + 1) << "no UID was made for the value read";

    const std::string made = target.GetDefault();
    EXPECT_EQ(made.rfind("1.2.3.4.1.", 0), 0u) << "the source's kind, not the target's: " << made;
    UIDDataType copy;
    copy = target;
    // Assigning from a named object shares the default that was already made, so both sides give
    // the same UID.
    EXPECT_EQ(copy.GetDefault(), made);
    target.SetNull();
    EXPECT_EQ(target.GetValue(), made);
    EXPECT_TRUE(copy.IsModified());
}

TEST_F(UIDGeneration, GeneratedDefaultCanBecomeTheValue) {
    UIDDataType record;
    record.SetModified(true);
    record.GenerateDefault(UIDGenerator::Transfer);
    // Generating a default of another kind does not set a value: the attribute stays null and only
    // shows the new UID, here with kind 11.
    EXPECT_TRUE(record.IsNull());
    EXPECT_TRUE(record.IsModified());
    EXPECT_EQ(record.GetValue().rfind("1.2.3.4.11.", 0), 0u);
    // Turns the default into a set value, so the attribute is no longer null while its text stays
    // the same.
    record.UseDefault();
    EXPECT_FALSE(record.IsNull());
    EXPECT_EQ(record.GetValue(), record.GetDefault());
}
