// The threads a load starts: only the volume worker pool's, whatever the form. A JPEG 2000 frame is
// decoded on the worker that reads it; a codec that started threads of its own for a frame (two a
// frame, one per pass of the library) made hundreds of threads a load, each with a heap of its own.
// Every thread the process creates is counted where it is created, so that none, however short its
// life, goes uncounted. The pool has a thread per processor the program may run on, but one: a program
// started on fewer processors than the machine has starts no more. Nor does a load leave any of its
// decoders' work memory (a 16-bit JPEG decoder's table, a JPEG 2000 tile) resident once it returned.
#include "VolumeFixtures.h"
#include "VolumeLoadingTestSupport.h"

#include "Codec/NxWorkMemory.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "Volume/VolumeWorkerPool.h"
#include "VolumeLoading/DCMReader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <pthread.h>
#include <sched.h>

namespace {
std::atomic<int> g_ThreadsCreated{0};
} // namespace

// A sanitizer's own creation of threads, where one is linked in: it must see every thread start.
extern "C" int __interceptor_pthread_create(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)
    __attribute__((weak));

// Every thread of the process, the libraries' too, is created through this one, which counts it and
// hands it on: to the sanitizer's creation when there is one (whose own definition this one hides when
// its runtime is linked into the program), else to the next definition, the C library's.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create next = __interceptor_pthread_create != nullptr
                                   ? Create(__interceptor_pthread_create)
                                   : reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    g_ThreadsCreated.fetch_add(1);
    return next(thread, attributes, start, argument);
}

using namespace VolumeLoadingTest;

namespace {

struct ThreadCase {
    const char* name;
    // The tool that compresses a slice, empty for native slices.
    std::vector<std::string> compress;
    bool multiFrame;
};

const ThreadCase ThreadCases[] = {
    {"native_series", {}, false},
    {"native_multiframe", {}, true},
    {"jpeg_lossless_series", {"dcmcjpeg", "+e1"}, false},
    {"jpeg2000_series", {"gdcmconv", "--j2k"}, false},
    {"jpeg2000_multiframe", {"gdcmconv", "--j2k"}, true},
};

void PrintTo(const ThreadCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadThreads : public ::testing::TestWithParam<ThreadCase> {};

TEST_P(LoadThreads, ALoadStartsNoThreadButTheWorkerPoolsOnce) {
    const ThreadCase& c = GetParam();
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    if (!c.compress.empty() && !OrvaneTest::HaveTool(c.compress.front()))
        GTEST_SKIP() << c.compress.front() << " is not installed";
    ASSERT_EQ(FixtureScriptMissing(), "");
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    OrvaneTest::ScopedTempDir dir;
    const std::string sources = dir.File("source");
    std::filesystem::create_directories(sources);
    // More frames than the pool has threads, so that every worker decodes several; of 16 bits, large
    // enough for a JPEG 2000 tile to take its thread's work memory.
    const int slices = 2 * VolumeWorkerPool::ThreadCount() + 4;
    std::vector<std::string> options = {"--slices", std::to_string(slices), "--rows", "256", "--cols", "256"};
    if (c.multiFrame)
        options.push_back("--multiframe");
    std::vector<std::string> files = MakeVolumeFixture(sources, options);
    ASSERT_EQ(files.size(), c.multiFrame ? 1u : size_t(slices));
    if (!c.compress.empty()) {
        for (std::string& file : files) {
            const std::string compressed = file + ".compressed.dcm";
            std::vector<std::string> command = c.compress;
            command.insert(command.end(), {file, compressed});
            ASSERT_TRUE(OrvaneTest::RunTool(command, OrvaneTest::ToolErrors::Capture).Succeeded());
            file = compressed;
        }
    }
    const int before = g_ThreadsCreated.load();
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load == 0 ? "the first load" : "the second load");
        RecordingObject object;
        VeloCore::DCMReader reader;
        ASSERT_TRUE(reader.Load(&object, files)) << reader.GetFailure();
        ASSERT_EQ(object.allocation.depth, slices);
        // The first load of the process may start the pool; nothing else starts a thread.
        EXPECT_LE(g_ThreadsCreated.load() - before, VolumeWorkerPool::ThreadCount());
        EXPECT_EQ(NxWorkMemory::ResidentBytes(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, LoadThreads, ::testing::ValuesIn(ThreadCases),
                         [](const ::testing::TestParamInfo<ThreadCase>& info) { return std::string(info.param.name); });

// The processors the child case below is started on.
constexpr const char* AllowedVariable = "ORVANE_TEST_ALLOWED_PROCESSORS";

// This program again, on three of the processors it may use, running the case below: a process
// inherits the affinity of the thread that starts it.
TEST(LoadThreadsOnFewerProcessors, ThePoolHasAThreadPerAllowedProcessorButOne) {
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    ASSERT_EQ(FixtureScriptMissing(), "");
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    // The pool of three processors must differ from the pool of all.
    if (CPU_COUNT(&allowed) < 4)
        GTEST_SKIP() << "the program may run on " << CPU_COUNT(&allowed) << " processors only";
    cpu_set_t three;
    CPU_ZERO(&three);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 3; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &three);
            ++taken;
        }
    // This thread alone, for the time of the start.
    ASSERT_EQ(sched_setaffinity(0, sizeof three, &three), 0);
    ::setenv(AllowedVariable, "3", 1);
    const OrvaneTest::ToolResult child = OrvaneTest::RunTool(
        {std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=LoadThreadsOnAllowedProcessors.*"},
        OrvaneTest::ToolErrors::Capture);
    ::unsetenv(AllowedVariable);
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_TRUE(child.Succeeded()) << child.output;
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test."), std::string::npos) << child.output;
}

// Run by the case above, in a process of its own started on the processors it names.
TEST(LoadThreadsOnAllowedProcessors, TheFirstLoadStartsAThreadPerProcessorButOne) {
    const char* allowed = std::getenv(AllowedVariable);
    if (allowed == nullptr)
        GTEST_SKIP() << "run by LoadThreadsOnFewerProcessors, with " << AllowedVariable << " set";
    const int processors = std::atoi(allowed);
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    OrvaneTest::ScopedTempDir dir;
    // Many more slices than the processors, as many as a pool of every core would have threads.
    const int slices = 40;
    const std::vector<std::string> files =
        MakeVolumeFixture(dir.Path(), {"--slices", std::to_string(slices), "--rows", "24", "--cols", "32"});
    ASSERT_EQ(files.size(), size_t(slices));
    const int before = g_ThreadsCreated.load();
    RecordingObject object;
    VeloCore::DCMReader reader;
    ASSERT_TRUE(reader.Load(&object, files)) << reader.GetFailure();
    // The loading thread works in the load too.
    EXPECT_EQ(g_ThreadsCreated.load() - before, processors - 1);
    EXPECT_EQ(VolumeWorkerPool::ThreadCount(), processors - 1);
}

} // namespace
