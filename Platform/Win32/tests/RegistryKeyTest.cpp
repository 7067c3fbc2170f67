/*
 * Runs RegistryKey against hive files on disk: where they lie, typed values, enumeration and
 * deletion, read-only and malformed hives, and writers competing for the lock. The fixture points
 * both hives into a temporary folder through environment variables, and tests that need the raw
 * file find it with HiveFilePath. A test takes a root handle, opens or creates keys below it and
 * compares the status a call returns, often looking through a second handle to see that a change
 * reached the shared hive. WriteKeys supplies the concurrent load, and ReadDword turns a stored
 * value back into a number.
 */
#include "Win32/RegistryKey.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Platform::Win32;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

namespace {

// Widens one char at a time, so it suits ASCII only. Where char is signed, a byte such as 0xE9
// would become 0xFFE9; text beyond ASCII is written as a u"" literal instead.
std::u16string W(const char* text) {
    std::u16string wide;
    for (; *text; ++text)
        wide.push_back(static_cast<char16_t>(*text));
    return wide;
}

// Every test has hives of its own.
class RegistryKeyTest : public testing::Test {
protected:
    void SetUp() override {
        // setenv copies its arguments, so the temporary string may die with the statement. The
        // folders are only named here: the malformed hive test has to make "/user" before it can
        // write a file in it.
        setenv("ORVANE_REGISTRY_USER_DIR", (m_Dir.Path() + "/user").c_str(), 1);
        setenv("ORVANE_REGISTRY_MACHINE_DIR", (m_Dir.Path() + "/machine").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("ORVANE_REGISTRY_USER_DIR");
        unsetenv("ORVANE_REGISTRY_MACHINE_DIR");
    }

    // Built with the fixture object before SetUp and destroyed after TearDown, so the folder
    // outlasts the variables that point into it.
    ScopedTempDir m_Dir;
};

// A missing value, another type and a wrong size all come back as 0xFFFFFFFF, so a test must not
// store that number and expect to tell it from a failure.
uint32_t ReadDword(const RegistryKey& key, const char* name) {
    RegistryType type;
    std::vector<uint8_t> data;
    if (key.QueryValue(W(name), type, data) != RegistryStatus::Success || type != RegistryType::Dword ||
        data.size() != 4)
        return 0xFFFFFFFF;
    // The lowest byte comes first: 4, 3, 2, 1 gives 0x01020304. The top byte is made unsigned
    // before its shift, since 0x80 << 24 does not fit a signed int.
    return data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<uint32_t>(data[3]) << 24);
}

// Runs in threads and in forked children, so it takes its own root handle and asserts nothing; a
// key that could not be created is skipped and shows up in the caller's count.
void WriteKeys(const std::string& prefix, int count) {
    RegistryKey root = RegistryKey::Root(RegistryRoot::CurrentUser);
    for (int i = 0; i < count; ++i) {
        RegistryKey key;
        const std::string path = "Software\\Shared\\" + prefix + std::to_string(i);
        std::u16string wide(path.begin(), path.end());
        if (key.Create(root, wide, RegistryRead | RegistryWrite) != RegistryStatus::Success)
            continue;
        const uint32_t value = static_cast<uint32_t>(i);
        key.SetValue(W("n"), RegistryType::Dword, &value, 4);
    }
}

} // namespace

TEST_F(RegistryKeyTest, HivesLieInTheFoldersNamedByTheEnvironment) {
    EXPECT_EQ(RegistryKey::HiveFilePath(RegistryRoot::CurrentUser),
              m_Dir.Path() + "/user/HKEY_CURRENT_USER.reg");
    EXPECT_EQ(RegistryKey::HiveFilePath(RegistryRoot::LocalMachine),
              m_Dir.Path() + "/machine/HKEY_LOCAL_MACHINE.reg");
    // The path is worked out at each call, so dropping the override within the test is enough to
    // reach the fallback below XDG_CONFIG_HOME.
    unsetenv("ORVANE_REGISTRY_USER_DIR");
    setenv("XDG_CONFIG_HOME", (m_Dir.Path() + "/xdg").c_str(), 1);
    EXPECT_EQ(RegistryKey::HiveFilePath(RegistryRoot::CurrentUser),
              m_Dir.Path() + "/xdg/orvane/registry/HKEY_CURRENT_USER.reg");
}

TEST_F(RegistryKeyTest, StoresTypedValuesInNestedKeysFoundWithoutRegardToCase) {
    RegistryKey root = RegistryKey::Root(RegistryRoot::CurrentUser);
    RegistryKey key;
    bool created = false;
    ASSERT_EQ(key.Create(root, W("Software\\Vendor\\App"), RegistryRead | RegistryWrite, &created),
              RegistryStatus::Success);
    EXPECT_TRUE(created);
    const uint32_t dword = 0x01020304;
    const uint64_t qword = 0x0102030405060708ull;
    // Three units, h, é and the terminator, so sizeof is 6 bytes. The terminator is stored as part
    // of the data, which the size check further down relies on.
    const char16_t text[] = u"h\u00e9";
    const uint8_t binary[] = {0, 1, 2};
    ASSERT_EQ(key.SetValue(W("Count"), RegistryType::Dword, &dword, 4), RegistryStatus::Success);
    ASSERT_EQ(key.SetValue(W("Big"), RegistryType::Qword, &qword, 8), RegistryStatus::Success);
    ASSERT_EQ(key.SetValue(W("Name"), RegistryType::String, text, sizeof text), RegistryStatus::Success);
    ASSERT_EQ(key.SetValue(W("Blob"), RegistryType::Binary, binary, 3), RegistryStatus::Success);
    ASSERT_EQ(key.SetValue(W("Path"), RegistryType::ExpandString, text, sizeof text),
              RegistryStatus::Success);

    // Opened while the first handle is still open and spelled in another case, so what it reads
    // has to come from shared state and not from the writing handle.
    RegistryKey again;
    ASSERT_EQ(again.Open(root, W("SOFTWARE\\vendor\\APP"), RegistryRead), RegistryStatus::Success);
    EXPECT_EQ(ReadDword(again, "count"), 0x01020304u);
    RegistryType type;
    std::vector<uint8_t> data;
    ASSERT_EQ(again.QueryValue(W("big"), type, data), RegistryStatus::Success);
    EXPECT_EQ(type, RegistryType::Qword);
    EXPECT_EQ(data, (std::vector<uint8_t>{8, 7, 6, 5, 4, 3, 2, 1}));
    ASSERT_EQ(again.QueryValue(W("NAME"), type, data), RegistryStatus::Success);
    EXPECT_EQ(type, RegistryType::String);
    EXPECT_EQ(data.size(), sizeof text);
    ASSERT_EQ(again.QueryValue(W("Path"), type, data), RegistryStatus::Success);
    EXPECT_EQ(type, RegistryType::ExpandString);
    ASSERT_EQ(again.QueryValue(W("Blob"), type, data), RegistryStatus::Success);
    EXPECT_EQ(type, RegistryType::Binary);
    EXPECT_EQ(data, (std::vector<uint8_t>{0, 1, 2}));
    EXPECT_EQ(again.QueryValue(W("missing"), type, data), RegistryStatus::NotFound);
    // A key opened for reading refuses changes.
    EXPECT_EQ(again.SetValue(W("x"), RegistryType::Dword, &dword, 4), RegistryStatus::AccessDenied);

    RegistryKeyInfo info;
    ASSERT_EQ(again.QueryInfo(info), RegistryStatus::Success);
    EXPECT_EQ(info.subKeys, 0u);
    // The longest name is "Count" at 5 characters, no terminator counted. The longest data is the
    // Qword's 8 bytes, ahead of the 6 of the two strings.
    EXPECT_EQ(info.values, 5u);
    EXPECT_EQ(info.maxValueNameLength, 5u);
    EXPECT_EQ(info.maxValueDataLength, 8u);
    std::u16string name;
    std::vector<std::u16string> names;
    for (uint32_t i = 0; again.EnumValue(i, name) == RegistryStatus::Success; ++i)
        names.push_back(name);
    // Sorted by name, not in the order written (Count, Big, Name, Blob, Path), and spelled as
    // SetValue was given them. Index 5 is the first past the end.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Big", u"Blob", u"Count", u"Name", u"Path"}));
    EXPECT_EQ(again.EnumValue(5, name), RegistryStatus::NoMoreItems);

    ASSERT_EQ(key.DeleteValue(W("COUNT")), RegistryStatus::Success);
    EXPECT_EQ(key.DeleteValue(W("Count")), RegistryStatus::NotFound);
    // The other handle sees the deletion too, so the helper falls back to its failure number.
    EXPECT_EQ(ReadDword(again, "Count"), 0xFFFFFFFFu);
}

TEST_F(RegistryKeyTest, EnumeratesKeysInCaseInsensitiveOrderAndDeletesOnlyLeaves) {
    RegistryKey root = RegistryKey::Root(RegistryRoot::LocalMachine);
    RegistryKey key;
    // One handle serves for all three, each Create replacing what it held. The last path also
    // makes "gamma" on the way to "deep".
    for (const char* path : {"S\\beta", "S\\Alpha", "S\\gamma\\deep"})
        ASSERT_EQ(key.Create(root, W(path), RegistryRead | RegistryWrite), RegistryStatus::Success);
    RegistryKey s;
    ASSERT_EQ(s.Open(root, W("S"), RegistryRead), RegistryStatus::Success);
    std::vector<std::u16string> names;
    std::u16string name;
    for (uint32_t i = 0; s.EnumKey(i, name) == RegistryStatus::Success; ++i)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Alpha", u"beta", u"gamma"}));

    // "gamma" still holds "deep" here; the same call succeeds two lines on, once the child is
    // gone.
    EXPECT_EQ(root.DeleteKey(W("S\\gamma")), RegistryStatus::KeyHasSubkeys);
    EXPECT_EQ(root.DeleteKey(W("S\\GAMMA\\deep")), RegistryStatus::Success);
    EXPECT_EQ(root.DeleteKey(W("S\\gamma")), RegistryStatus::Success);
    EXPECT_EQ(key.Open(root, W("S\\gamma"), RegistryRead), RegistryStatus::NotFound);
    // The literal is S, two backslashes, beta: an empty part in the path makes the name invalid,
    // though S\beta exists.
    EXPECT_EQ(key.Open(root, W("S\\\\beta"), RegistryRead), RegistryStatus::InvalidName);
    // A handle on a deleted key answers NotFound.
    RegistryKey doomed;
    ASSERT_EQ(doomed.Open(root, W("S\\beta"), RegistryRead | RegistryWrite), RegistryStatus::Success);
    ASSERT_EQ(root.DeleteKey(W("S\\beta")), RegistryStatus::Success);
    const uint32_t one = 1;
    EXPECT_EQ(doomed.SetValue(W("v"), RegistryType::Dword, &one, 4), RegistryStatus::NotFound);
}

TEST_F(RegistryKeyTest, ReadOnlyHiveReadsButRefusesWriteAccess) {
    RegistryKey root = RegistryKey::Root(RegistryRoot::CurrentUser);
    RegistryKey key;
    ASSERT_EQ(key.Create(root, W("Software\\Locked"), RegistryRead | RegistryWrite), RegistryStatus::Success);
    const uint32_t seven = 7;
    ASSERT_EQ(key.SetValue(W("v"), RegistryType::Dword, &seven, 4), RegistryStatus::Success);
    const std::string hive = RegistryKey::HiveFilePath(RegistryRoot::CurrentUser);
    ASSERT_EQ(::chmod(hive.c_str(), 0444), 0);
    // Taken after the setup write and before the refused ones, so the comparison at the end covers
    // every attempt in between.
    const std::string before = ReadFile(hive);

    RegistryKey writer;
    EXPECT_EQ(writer.Open(root, W("Software\\Locked"), RegistryRead | RegistryWrite),
              RegistryStatus::AccessDenied);
    EXPECT_EQ(writer.Create(root, W("Software\\New"), RegistryRead | RegistryWrite),
              RegistryStatus::AccessDenied);
    // This handle was granted write access while the hive was still writable, so the refusal has
    // to come at the write itself and not just at Open.
    EXPECT_EQ(key.SetValue(W("v"), RegistryType::Dword, &seven, 4), RegistryStatus::AccessDenied);
    RegistryKey reader;
    ASSERT_EQ(reader.Open(root, W("Software\\Locked"), RegistryRead), RegistryStatus::Success);
    EXPECT_EQ(ReadDword(reader, "v"), 7u);
    EXPECT_EQ(ReadFile(hive), before);
}

TEST_F(RegistryKeyTest, MalformedHiveIsReportedAndLeftUntouched) {
    const std::string hive = RegistryKey::HiveFilePath(RegistryRoot::CurrentUser);
    ::mkdir((m_Dir.Path() + "/user").c_str(), 0777);
    // Each text fails differently: no header line, a data digit that is not hex, a key line
    // without its closing bracket, a type that is no number, and a cut percent escape.
    const char* bad[] = {"garbage\n", "ORVANE REGISTRY HIVE 1\n[a]\nv=4:0g\n", "ORVANE REGISTRY HIVE 1\n[a\n",
                         "ORVANE REGISTRY HIVE 1\nv=notanumber:00\n", "ORVANE REGISTRY HIVE 1\n[a%]\n"};
    for (const char* text : bad) {
        WriteFile(hive, text);
        RegistryKey root = RegistryKey::Root(RegistryRoot::CurrentUser);
        RegistryKey key;
        // The second text has a well-formed [a] ahead of its bad line, yet Open still fails: a
        // hive is refused whole, not read up to the error.
        EXPECT_EQ(key.Open(root, W("a"), RegistryRead), RegistryStatus::Corrupt) << text;
        // Create would have to write the hive back, so starting from an empty one here would
        // destroy the contents.
        EXPECT_EQ(key.Create(root, W("b"), RegistryRead | RegistryWrite), RegistryStatus::Corrupt) << text;
        EXPECT_EQ(ReadFile(hive), text);
    }
}

// A lock that is interrupted is asked for again; a lock the system refuses fails the write, which would
// otherwise race another process's write of the same hive.
TEST_F(RegistryKeyTest, WritesOnlyUnderTheHiveLock) {
    RegistryKey root = RegistryKey::Root(RegistryRoot::CurrentUser);
    RegistryKey key;
    ASSERT_EQ(key.Create(root, W("Software"), RegistryRead | RegistryWrite), RegistryStatus::Success);
    const uint32_t one = 1, two = 2;
    ASSERT_EQ(key.SetValue(W("n"), RegistryType::Dword, &one, 4), RegistryStatus::Success);
    const std::string hive = RegistryKey::HiveFilePath(RegistryRoot::CurrentUser);
    const std::string before = ReadFile(hive);

    // Static so that the lambda can use it without a capture. It is assigned separately because a
    // static's initialiser runs only once per process.
    static int interruptions;
    interruptions = 2;
    RegistryKey::LockFunction previous = RegistryKey::SetLockFunction([](int descriptor, int operation) {
        // Fails at 2 and at 1, then passes through to flock, so the write succeeds only if it asks
        // at least three times.
        if (interruptions-- > 0) {
            errno = EINTR;
            return -1;
        }
        return ::flock(descriptor, operation);
    });
    EXPECT_EQ(key.SetValue(W("n"), RegistryType::Dword, &two, 4), RegistryStatus::Success);
    EXPECT_EQ(ReadDword(key, "n"), 2u);

    // Unlike EINTR, this error is not worth asking again: the write has to give up with IoError
    // and leave the file alone.
    RegistryKey::SetLockFunction([](int, int) {
        errno = ENOLCK;
        return -1;
    });
    const std::string locked = ReadFile(hive);
    EXPECT_EQ(key.SetValue(W("n"), RegistryType::Dword, &one, 4), RegistryStatus::IoError);
    EXPECT_EQ(ReadFile(hive), locked);
    // The lock function is set through a static method, so it must be put back before the next
    // read and for later tests in this process.
    RegistryKey::SetLockFunction(previous);
    EXPECT_EQ(ReadDword(key, "n"), 2u);
    // Shows that the write of 2 did change the file, so the equality above compares against bytes
    // that a write would alter.
    EXPECT_NE(locked, before);
}

TEST_F(RegistryKeyTest, ConcurrentWritersInThreadsAndProcessesKeepEveryKey) {
    std::vector<pid_t> children;
    for (int p = 0; p < 4; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            WriteKeys("process" + std::to_string(p) + "_", 15);
            // Ends the child without the parent's exit handlers, buffered output or the rest of
            // this test, which it would otherwise run a second time.
            _exit(0);
        }
        children.push_back(pid);
    }
    // Threads start after the forks, so no child inherits a lock held by one of them.
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([t] { WriteKeys("thread" + std::to_string(t) + "_", 15); });
    for (auto& thread : threads)
        thread.join();
    // Reaped only after the threads are joined, so processes and threads write at the same time.
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    RegistryKey root = RegistryKey::Root(RegistryRoot::CurrentUser);
    RegistryKey shared;
    ASSERT_EQ(shared.Open(root, W("Software\\Shared"), RegistryRead), RegistryStatus::Success);
    RegistryKeyInfo info;
    ASSERT_EQ(shared.QueryInfo(info), RegistryStatus::Success);
    // Four processes and six threads with 15 keys each under distinct prefixes make 150. A writer
    // that saved over another's hive from an old copy would lower the count.
    EXPECT_EQ(info.subKeys, 10u * 15u);
    RegistryKey one;
    ASSERT_EQ(one.Open(root, W("Software\\Shared\\process3_14"), RegistryRead), RegistryStatus::Success);
    // The last key of the last process; its value is its index.
    EXPECT_EQ(ReadDword(one, "n"), 14u);
}
