/*
 * Runs the same loading tests over both library loaders, then checks the free functions that probe
 * for a library or name a module's folder. The typed tests load a small library lying beside the
 * test program, call its export, and follow what the loader keeps after success, failure and
 * release. Expected paths are worked out from the running program's own location.
 */
#include "FileUtils/ExternalLibrary.h"
#include "FileUtils/ExternalLibraryUTF8.h"
#include "Win32/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

constexpr const char* BesideProgram = "orvane-beside-program.so";

// readlink does not end the text with a zero, so its returned length bounds the string. A failed
// call gives an empty string, which the cut at the last slash leaves empty.
std::string ProgramFolder() {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    const std::string program(buffer, length > 0 ? static_cast<size_t>(length) : 0);
    return program.substr(0, program.find_last_of('/'));
}

// Counts the hooks of a loader.
template <typename Loader> class Counting : public Loader {
public:
    int before = 0;
    int after = 0;
    bool BeforeFree() override { return ++before, true; }
    void AfterFree() override { ++after; }
};

template <typename Loader> class LibraryLoading : public ::testing::Test {};

using Loaders = ::testing::Types<ExternalLibrary, FileUtilsUTF8::ExternalLibraryUTF8>;
TYPED_TEST_SUITE(LibraryLoading, Loaders);

} // namespace

TYPED_TEST(LibraryLoading, LibraryBesideTheProgramLoadsOnTheSecondTry) {
    // The loader's own search does not find it: only the retry in the program's folder does.
    ASSERT_EQ(Platform::Win32::LoadLibrary(BesideProgram), nullptr);
    TypeParam library;
    ASSERT_TRUE(library.Load(BesideProgram));
    EXPECT_EQ(library.GetName(), BesideProgram);
    EXPECT_EQ(library.GetPath(), ProgramFolder() + "/" + BesideProgram);
    using Answer = int (*)();
    const auto answer = reinterpret_cast<Answer>(library.GetFunction("OrvaneBesideProgramAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(library.GetFunction("NoSuchExport"), nullptr);
}

TYPED_TEST(LibraryLoading, MissingLibraryLeavesTheLoaderEmpty) {
    TypeParam library;
    EXPECT_FALSE(library.Load("orvane-no-such-library.so"));
    EXPECT_EQ(library.GetHandle(), nullptr);
    EXPECT_TRUE(library.GetName().empty());
    EXPECT_TRUE(library.GetPath().empty());
    EXPECT_EQ(library.GetFunction("OrvaneBesideProgramAnswer"), nullptr);
}

TYPED_TEST(LibraryLoading, FreeOfNothingIsFalseAndCallsNoHook) {
    Counting<TypeParam> library;
    EXPECT_FALSE(library.Free());
    EXPECT_EQ(library.before, 0);
    EXPECT_EQ(library.after, 0);
    ASSERT_TRUE(library.Load(BesideProgram));
    EXPECT_FALSE(library.Load("orvane-no-such-library.so")); // frees the first, then fails
    // Each hook ran once, for the release the failing Load made before its own attempt.
    EXPECT_EQ(library.before, 1);
    EXPECT_EQ(library.after, 1);
    EXPECT_EQ(library.GetHandle(), nullptr);
    EXPECT_FALSE(library.Free());
}

TEST(LibraryLoading, CanLoadAnswersWithoutKeepingTheLibrary) {
    EXPECT_TRUE(CanLoadLibrary(BesideProgram));
    EXPECT_TRUE(FileUtilsUTF8::CanLoadLibraryUTF8(BesideProgram));
    // \xC3 opens a two-byte UTF-8 sequence and '(' cannot continue it, so the name is malformed.
    EXPECT_FALSE(FileUtilsUTF8::CanLoadLibraryUTF8("orvane-\xC3(.so"));
    EXPECT_FALSE(CanLoadDcmAcc32());
}

TEST(LibraryLoading, ModuleFolderOfTheProgram) {
    EXPECT_EQ(FileUtilsUTF8::GetModuleFolder(nullptr, "fallback"), ProgramFolder());
    // The path ends in the program's file name, so renaming the test program breaks this line.
    EXPECT_EQ(GetModulePath(nullptr, "fallback"), ProgramFolder() + "/FileUtilsTests");
}
