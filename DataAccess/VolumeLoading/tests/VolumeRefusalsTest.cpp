// What the volume reader refuses, told in the words the patient dialog shows under its own line: the
// file at fault and what is wrong with it. Crafted headers whose pixels no volume can hold are refused
// before anything is reserved for them, the test process's memory barely moving; a series that breaks
// names the files where it breaks and why; a load that cannot have its memory fails, told, and throws
// nothing.
#include "VolumeFixtures.h"
#include "VolumeLoadingTestSupport.h"

#include "LargestAllocation.h"
#include "MemoryRoom.h"
#include "StreamTestBytes.h"

#include "VolumeLoading/DCMReader.h"
#include "Volume/CVolumeBuffer.h"

#include "DicomFile/VantelFileDataAdapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace VolumeLoadingTest;

namespace {

class VolumeRefusals : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    }
    OrvaneTest::ScopedTempDir dir;
};

// A CT image's header as a crafted file gives it: the pixel module's values as given, Number of Frames
// when above 0, and a pixel data element of that many bytes (or, encapsulated, that many fragments of
// 16 bytes each behind an empty offset table).
struct CraftedHeader {
    std::uint32_t rows = 64;
    std::uint32_t columns = 64;
    std::uint32_t bitsAllocated = 16;
    std::uint32_t bitsStored = 12;
    int frames = 0;
    std::uint32_t pixelBytes = 64 * 64 * 2;
    int fragments = -1;
};

std::string Even(std::string text, char pad = ' ') {
    if (text.size() % 2 != 0)
        text += pad;
    return text;
}

std::string CraftedFile(const CraftedHeader& h) {
    const std::string ct = Even("1.2.840.10008.5.1.4.1.1.2", '\0');
    const std::string instance = Even("1.2.826.0.1.3680043.9.7433.7.1", '\0');
    const bool encapsulated = h.fragments >= 0;
    // JPEG lossless, first-order prediction, or explicit VR little endian.
    const std::string syntax = Even(encapsulated ? "1.2.840.10008.1.2.4.70" : "1.2.840.10008.1.2.1", '\0');
    StreamTest::Bytes meta;
    meta.Long(0x0002, 0x0001, "OB", 2).U16(0x0100);
    meta.Short(0x0002, 0x0002, "UI", std::uint32_t(ct.size())).Text(ct);
    meta.Short(0x0002, 0x0003, "UI", std::uint32_t(instance.size())).Text(instance);
    meta.Short(0x0002, 0x0010, "UI", std::uint32_t(syntax.size())).Text(syntax);
    StreamTest::Bytes file;
    file.Text(std::string(128, '\0') + "DICM").Short(0x0002, 0x0000, "UL", 4).U32(std::uint32_t(meta.size()));
    file.Text(meta.str());
    const auto text = [&file](std::uint32_t group, std::uint32_t element, const char* vr,
                              const std::string& value, char pad = ' ') {
        const std::string even = Even(value, pad);
        file.Short(group, element, vr, std::uint32_t(even.size())).Text(even);
    };
    text(0x0008, 0x0016, "UI", ct, '\0');
    text(0x0008, 0x0018, "UI", instance, '\0');
    text(0x0008, 0x0060, "CS", "CT");
    text(0x0010, 0x0010, "PN", "Crafted^Header");
    text(0x0010, 0x0020, "LO", "C-1");
    text(0x0018, 0x0050, "DS", "0.3");
    text(0x0020, 0x000D, "UI", "1.2.826.0.1.3680043.9.7433.7.2", '\0');
    text(0x0020, 0x000E, "UI", "1.2.826.0.1.3680043.9.7433.7.3", '\0');
    text(0x0020, 0x0032, "DS", "0\\0\\0");
    text(0x0020, 0x0037, "DS", "1\\0\\0\\0\\1\\0");
    file.Short(0x0028, 0x0002, "US", 2).U16(1);
    text(0x0028, 0x0004, "CS", "MONOCHROME2");
    if (h.frames > 0)
        text(0x0028, 0x0008, "IS", std::to_string(h.frames));
    file.Short(0x0028, 0x0010, "US", 2).U16(h.rows);
    file.Short(0x0028, 0x0011, "US", 2).U16(h.columns);
    text(0x0028, 0x0030, "DS", "0.3\\0.3");
    file.Short(0x0028, 0x0100, "US", 2).U16(h.bitsAllocated);
    file.Short(0x0028, 0x0101, "US", 2).U16(h.bitsStored);
    file.Short(0x0028, 0x0102, "US", 2).U16(h.bitsStored > 0 ? h.bitsStored - 1 : 0);
    file.Short(0x0028, 0x0103, "US", 2).U16(0);
    if (encapsulated) {
        file.Long(0x7FE0, 0x0010, "OB", 0xFFFFFFFF).Item(0);
        for (int f = 0; f < h.fragments; ++f)
            file.Item(16).Text(std::string(16, '\x55'));
        file.SequenceEnd();
    } else {
        file.Long(0x7FE0, 0x0010, "OW", h.pixelBytes).Text(std::string(h.pixelBytes, '\0'));
    }
    return file.str();
}

std::string StatusLine(const char* name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name, 0) == 0)
            return line;
    return std::string();
}

// The kilobytes of a line of the process's status ("VmHWM:   1234 kB").
std::int64_t StatusKilobytes(const char* name) {
    std::istringstream line(StatusLine(name).substr(std::string(name).size()));
    std::int64_t kilobytes = -1;
    line >> kilobytes;
    return kilobytes;
}

// How far the process's peak resident memory rose above what it held when `run` started: the peak is
// brought down to the memory held then (the kernel's clear_refs), so an earlier peak hides nothing.
std::int64_t PeakGrowthKilobytes(const std::function<void()>& run) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::int64_t before = StatusKilobytes("VmRSS:");
    run();
    return StatusKilobytes("VmHWM:") - before;
}

constexpr std::int64_t HundredMegabytes = 100 << 20;

// Whether the text reached the channel, among what it holds (taken).
bool Posted(RecordingChannel& channel, const std::string& text) {
    bool posted = false;
    for (const auto& e : channel.Take())
        posted = posted || e.text == text;
    return posted;
}

} // namespace

// Headers whose pixels no volume holds: samples of other sizes than 8 or 16 bits, more bits stored than
// allocated, frames of 65535 x 65535 in a pixel data of 16 bytes, more frames than the pixel data hold.
// Each is refused with the file and the reason before anything is reserved: nothing is asked of the
// object, the process's peak memory rises by less than 100 MB, and its largest allocation (where the
// build can watch them) stays below that. A 4096 x 4096 header of 65535 bits allocated had made each
// decoding thread reserve 128 GiB and ended the viewer by an exception out of the load's thread.
TEST_F(VolumeRefusals, AHeaderWhosePixelsNoVolumeHoldsIsRefusedWithItsReasonBeforeAnythingIsReserved) {
    struct Case {
        const char* name;
        CraftedHeader header;
        // What the message says after the file's name.
        std::string why;
    };
    const auto header = [](auto change) {
        CraftedHeader h;
        change(h);
        return h;
    };
    const Case cases[] = {
        {"bits allocated 0", header([](CraftedHeader& h) { h.bitsAllocated = 0; }),
         " makes no volume: its Bits Allocated is 0, where a volume's samples take 8 or 16 bits"},
        {"bits allocated 1", header([](CraftedHeader& h) { h.bitsAllocated = h.bitsStored = 1; }),
         " makes no volume: its Bits Allocated is 1, where a volume's samples take 8 or 16 bits"},
        {"bits allocated 32", header([](CraftedHeader& h) { h.bitsAllocated = 32; }),
         " makes no volume: its Bits Allocated is 32, where a volume's samples take 8 or 16 bits"},
        {"4096 x 4096 of bits allocated 65535", header([](CraftedHeader& h) {
             h.rows = h.columns = 4096;
             h.bitsAllocated = 65535;
             h.pixelBytes = 16;
         }),
         " makes no volume: its Bits Allocated is 65535, where a volume's samples take 8 or 16 bits"},
        {"512 x 512 of bits allocated 65535", header([](CraftedHeader& h) {
             h.rows = h.columns = 512;
             h.bitsAllocated = 65535;
             h.pixelBytes = 16;
         }),
         " makes no volume: its Bits Allocated is 65535, where a volume's samples take 8 or 16 bits"},
        {"bits stored above bits allocated", header([](CraftedHeader& h) { h.bitsStored = 17; }),
         " makes no volume: its Bits Stored (17) do not fit its Bits Allocated (16)"},
        {"65535 x 65535 in 16 bytes", header([](CraftedHeader& h) {
             h.rows = h.columns = 65535;
             h.pixelBytes = 16;
         }),
         " are cut short: frame 1 lacks 8589672434 of its 8589672450 bytes"},
        {"1000 frames in one", header([](CraftedHeader& h) { h.frames = 1000; }),
         " are cut short: frame 2 lacks 8192 of its 8192 bytes"},
        {"400 compressed frames in one", header([](CraftedHeader& h) {
             h.rows = h.columns = 512;
             h.frames = 400;
             h.fragments = 1;
         }),
         " are cut short: they hold 1 of its 400 compressed frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(std::string(c.name) + ".dcm");
        OrvaneTest::WriteFile(path, CraftedFile(c.header));
        RecordingChannel channel;
        RecordingObject object;
        VeloCore::DCMReader reader;
        bool loaded = true;
        const std::int64_t growth = PeakGrowthKilobytes([&] {
            const std::optional<std::size_t> largest = OrvaneTest::LargestAllocation(
                [&] { EXPECT_NO_THROW(loaded = reader.Load(&object, {path})); });
            if (largest) {
                EXPECT_LT(*largest, std::size_t(HundredMegabytes)) << "the largest allocation of the load";
            }
        });
        EXPECT_LT(growth * 1024, HundredMegabytes) << "the process's peak memory rose by " << growth << " kB";
        EXPECT_FALSE(loaded);
        EXPECT_EQ(reader.GetStatus(), -2);
        const bool cut = c.why.rfind(" are cut short", 0) == 0;
        const std::string message = (cut ? "The pixel data of " : "The DICOM file ") + path + c.why;
        EXPECT_EQ(reader.GetFailure(), message);
        EXPECT_EQ(std::count(object.calls.begin(), object.calls.end(), "AllocateVolume"), 0)
            << "nothing is made for pixels no volume holds";
        EXPECT_TRUE(Posted(channel, message)) << "the message reaches the user";
    }
}

// A series that breaks is refused naming the files where it breaks and the cause: slices moved within their
// plane (a gantry's tilt), a spacing that changes, a slice missing, a slice of another patient under the
// series' UID or in the place of one of its slices, a slice of another size (cropped, or of larger pixels
// too; the first file given among them, named as the one the others do not share) or of larger pixels alone;
// one file of frames whose voxels are no cubes, whose frames' places its header does not give for all its
// frames (a million claimed), or whose frames leave a gap or are sheared; a series the reader does not show
// as its files say (MONOCHROME1) is refused by that name; a first file cut to 200 bytes is named with what is
// wrong with it. Each is refused before anything is made for it. A slice that breaks the series only as its
// pixels are read fails the read the same way, the object giving back what it holds: it shows its lowest
// values white where the others do not, its pixel data hold no byte (a series of that one file alike), its
// samples take more bits or another sign, or its values another rescale (as a lossy encoder's per-slice
// rescale gives), which the volume, keeping one range and rescale, would show as the first slice's. The
// refusals had named the first file given ("Invalid spacing between slices" with IMG0001 for all of them,
// "non isotropic volume" for a slice of another size and larger pixels, "Can't load the volume" for the
// slices that fail as they are read), the cut file without a cause, or nothing at all (a slice cropped; one
// slice of MONOCHROME1 had been drawn as the others); a first slice of another size had named the second
// file, of the series' size, and the one file's refusals had told no cause.
TEST_F(VolumeRefusals, ABrokenSeriesIsToldByTheFileWhereItBreaksAndTheCause) {
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    struct Case {
        const char* name;
        std::vector<std::string> options;
        int status;
        // The message, with $0, $1, ... standing for the fixture's files in name order.
        std::string message;
        // Refused as its slices are read, once the volume was begun.
        bool begun = false;
    };
    // Frames of the fixture: 6 rows of 8 two-byte samples.
    const Case cases[] = {
        {"tilted", {"--shear", "0.05"}, -3,
         "The series is tilted: $1 lies 0.05 mm within its plane off the slice before it, $0"},
        {"uneven", {"--slices", "5", "--uneven", "2", "0.15"}, -3,
         "The spacing between slices changes between $1 and $2 (0.45 mm apart, where the slices are 0.3 mm "
         "thick)"},
        {"a slice missing", {"--slices", "5", "--skip", "2"}, -3,
         "A slice is missing between $1 and $2 (0.6 mm apart, where the slices are 0.3 mm thick)"},
        {"two slices missing", {"--slices", "6", "--skip", "2", "--uneven", "3", "0.3"}, -3,
         "2 slices are missing between $1 and $2 (0.9 mm apart, where the slices are 0.3 mm thick)"},
        {"another patient's slice in the series", {"--slices", "5", "--other-patient", "2"}, -2,
         "$2 is of another patient than the series: its Patient ID is 'PID-8', the series' ''PID-7''"},
        {"another patient's slice in the place of one", {"--slices", "5", "--stranger", "2"}, -3,
         "A slice is missing between $1 and $3 (0.6 mm apart, where the slices are 0.3 mm thick); $2 lies "
         "there but is of another patient: its Patient ID is 'PID-8', the series' ''PID-7''"},
        {"a slice of another size and pixel spacing",
         {"--slices", "6", "--odd-slice", "3", "--odd-size", "3", "4", "--odd-spacing", "0.6"}, -2,
         "$3 is of another size than the series: 4 columns x 3 rows of 0.6 mm pixels, where $0 has 8 columns x "
         "6 rows of 0.3 mm pixels"},
        {"a slice cropped", {"--slices", "6", "--odd-slice", "3", "--odd-size", "3", "4"}, -2,
         "$3 is of another size than the series: 4 columns x 3 rows of 0.3 mm pixels, where $0 has 8 columns x "
         "6 rows of 0.3 mm pixels"},
        {"the first slice cropped", {"--slices", "6", "--odd-slice", "0", "--odd-size", "3", "4"}, -2,
         "$0 is of another size than the series: 4 columns x 3 rows of 0.3 mm pixels, where $1 has 8 columns x "
         "6 rows of 0.3 mm pixels"},
        {"a slice of larger pixels", {"--slices", "6", "--odd-slice", "3", "--odd-spacing", "0.6"}, -6,
         "The voxels of $3 are no cubes: its pixels are 0.6 mm, where the series' slices are 0.3 mm thick"},
        {"one file of voxels that are no cubes", {"--multiframe", "--spacing", "0.2"}, -2,
         "The voxels of $0 are no cubes: its pixels are 0.2 mm, where its frames are 0.3 mm thick"},
        {"one file placing 400 of a million frames",
         {"--multiframe", "--slices", "400", "--claimed", "1000000", "1000", "1000"}, -3,
         "The DICOM file $0 gives the places of 400 of its 1000000 frames"},
        {"one file of a frame missing", {"--multiframe", "--slices", "5", "--skip", "2"}, -3,
         "A slice is missing between frames 2 and 3 of $0 (0.6 mm apart, where the slices are 0.3 mm thick)"},
        {"one file tilted", {"--multiframe", "--shear", "0.05"}, -3,
         "The series is tilted: frame 2 of $0 lies 0.05 mm within its plane off the slice before it, frame 1"},
        {"MONOCHROME1", {"--photometric", "MONOCHROME1"}, -2,
         "The DICOM file $0 makes no volume: it shows its lowest values white (MONOCHROME1), which the "
         "volume reader does not take"},
        {"MONOCHROME1 in one file", {"--multiframe", "--photometric", "MONOCHROME1"}, -2,
         "The DICOM file $0 makes no volume: it shows its lowest values white (MONOCHROME1), which the "
         "volume reader does not take"},
        {"one slice of MONOCHROME1", {"--slices", "6", "--odd-slice", "3", "--odd-photometric", "MONOCHROME1"}, -2,
         "The DICOM file $3 makes no volume: it shows its lowest values white (MONOCHROME1), which the volume "
         "reader does not take",
         true},
        {"the last slice's pixel data of no byte", {"--slices", "6", "--odd-slice", "5", "--odd-empty-pixels"}, -2,
         "The pixel data of $5 are cut short: frame 1 lacks 96 of its 96 bytes", true},
        {"the one file's pixel data of no byte", {"--slices", "1", "--odd-slice", "0", "--odd-empty-pixels"}, -2,
         "The pixel data of $0 are cut short: frame 1 lacks 96 of its 96 bytes", true},
        {"more bits stored", {"--bits", "12", "--last-bits", "14"}, -2,
         "$3 stores its samples in 14 bits, where $0 stores them in 12", true},
        {"another sign", {"--unsigned", "--last-sign-flipped"}, -2,
         "$3 holds signed samples, where $0 holds unsigned ones", true},
        {"another rescale", {"--last-intercept", "-2047"}, -2,
         "$3 rescales its samples by a slope of 1 and an intercept of -2047, where $0 rescales them by a slope "
         "of 1 and an intercept of -1024",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> files = MakeVolumeFixture(dir.File(c.name), c.options);
        ASSERT_FALSE(files.empty());
        std::string message = c.message;
        for (std::size_t i = files.size(); i-- > 0;)
            for (std::size_t at; (at = message.find("$" + std::to_string(i))) != std::string::npos;)
                message.replace(at, 1 + std::to_string(i).size(), files[i]);
        RecordingChannel channel;
        RecordingObject object;
        VeloCore::DCMReader reader;
        EXPECT_FALSE(reader.Load(&object, files));
        EXPECT_EQ(reader.GetStatus(), c.status);
        EXPECT_EQ(reader.GetFailure(), message);
        if (c.begun) {
            ASSERT_FALSE(object.calls.empty());
            EXPECT_EQ(object.calls.back(), "Reset") << "the object keeps what it was given";
        } else {
            EXPECT_EQ(std::count(object.calls.begin(), object.calls.end(), "AllocateVolume"), 0);
        }
        EXPECT_TRUE(Posted(channel, message)) << "the message reaches the user";
    }

    // The first file cut to 200 bytes: its header ends before its pixel data.
    std::vector<std::string> files = MakeVolumeFixture(dir.File("cut"), {});
    ASSERT_FALSE(files.empty());
    OrvaneTest::WriteFile(files.front(), OrvaneTest::ReadFile(files.front()).substr(0, 200));
    RecordingObject object;
    VeloCore::DCMReader reader;
    EXPECT_FALSE(reader.Load(&object, files));
    EXPECT_EQ(reader.GetStatus(), VeloCore::DCMReader::StatusNoVolume);
    EXPECT_EQ(reader.GetFailure().rfind("The DICOM file " + files.front() + " cannot be read: ", 0), 0u)
        << reader.GetFailure();
    EXPECT_GT(reader.GetFailure().size(), ("The DICOM file " + files.front() + " cannot be read: ").size());
    EXPECT_TRUE(object.calls.empty());
}

// Memory a load cannot have, whether the object asks for it as it makes the volume or as a frame is
// decoded into place on a decoding thread, or as a slice is handed over: the load fails with the
// volume's size and the memory left in the user's words, the object gives back what it holds, and nothing
// leaves the load.
TEST_F(VolumeRefusals, MemoryALoadCannotHaveFailsItToldWithTheVolumesSize) {
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    const OrvaneTest::MemoryRoom room(int64_t(300) << 20);
    // 6 rows of 8 two-byte samples, 6 slices.
    const std::vector<std::string> files = MakeVolumeFixture(dir.File("series"), {"--slices", "6"});
    ASSERT_FALSE(files.empty());
    struct Hungry : RecordingObject {
        bool AllocateVolume(int width, int height, int depth, int bits, bool isSigned) override {
            if (where == 0)
                throw std::bad_alloc();
            return RecordingObject::AllocateVolume(width, height, depth, bits, isSigned);
        }
        void* GetSliceBuffer(int index, int64_t byteCount) override {
            if (where == 1 && index == 3)
                throw std::bad_alloc();
            const std::size_t offset = std::size_t(index) * std::size_t(byteCount);
            return offset + std::size_t(byteCount) <= voxels.size() ? voxels.data() + offset : nullptr;
        }
        int where = 0;
    };
    const char* const places[] = {"the volume", "a frame decoded into place", "a slice handed over"};
    for (int where = 0; where < 3; ++where) {
        SCOPED_TRACE(places[where]);
        Hungry object;
        object.where = where;
        if (where == 2)
            object.atSlice = [](int index) {
                if (index == 2)
                    throw std::bad_alloc();
            };
        VeloCore::DCMReader reader;
        bool loaded = true;
        EXPECT_NO_THROW(loaded = reader.Load(&object, files));
        EXPECT_FALSE(loaded);
        EXPECT_EQ(reader.GetStatus(), -2);
        EXPECT_EQ(reader.GetFailure(), "not enough memory for this volume: 1 MB needed, 300 MB free");
        ASSERT_FALSE(object.calls.empty());
        EXPECT_EQ(object.calls.back(), "Reset");
    }
}

// A compressed volume larger than the memory the machine can give, as a header of huge rows and
// columns over a few bytes of fragments makes it: the object cannot make the volume, and the load
// fails telling the megabytes it needs and those free, the object given back what it holds. It had failed
// as "Can't load the volume" with no word.
TEST_F(VolumeRefusals, ACompressedVolumeTheObjectCannotMakeIsToldWithTheMegabytesItNeeds) {
    const OrvaneTest::MemoryRoom room(int64_t(300) << 20);
    struct Refusing : RecordingObject {
        bool AllocateVolume(int width, int height, int depth, int bits, bool isSigned) override {
            calls.push_back("AllocateVolume");
            allocation = {width, height, depth, bits, isSigned};
            return false;
        }
    };
    const struct {
        std::uint32_t side;
        const char* told;
    } cases[] = {
        {8192, "not enough memory for this volume: 51200 MB needed, 300 MB free"},
        {50000, "not enough memory for this volume: 1907349 MB needed, 300 MB free"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        CraftedHeader h;
        h.rows = h.columns = c.side;
        h.frames = 400;
        h.fragments = 400;
        const std::string path = dir.File("MF" + std::to_string(c.side) + ".dcm");
        OrvaneTest::WriteFile(path, CraftedFile(h));
        RecordingChannel channel;
        Refusing object;
        VeloCore::DCMReader reader;
        EXPECT_FALSE(reader.Load(&object, {path}));
        EXPECT_EQ(reader.GetStatus(), -2);
        EXPECT_EQ(reader.GetFailure(), c.told);
        ASSERT_FALSE(object.calls.empty());
        EXPECT_EQ(object.calls.front(), "AllocateVolume");
        EXPECT_EQ(object.calls.back(), "Reset");
        EXPECT_TRUE(Posted(channel, c.told)) << "the message reaches the user";
    }
}

namespace {

// Who a file is as the file streams tell it apart: device, inode, size and times.
bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Writes the bytes over the file in place (the same inode), again until its times show the change: a write
// within the clock tick of the file's last one leaves them as they were.
bool WriteInPlace(const std::string& path, const std::string& bytes) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    do {
        OrvaneTest::WriteFile(path, bytes);
        struct stat after {};
        if (::stat(path.c_str(), &after) != 0 || after.st_ino != before.st_ino)
            return false;
        if (!SameFile(before, after))
            return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

// The bytes of a slice whose last `pixelBytes` bytes (its native pixel data) are made bright.
std::string Bright(std::string bytes, std::size_t pixelBytes) {
    for (std::size_t i = bytes.size() - std::min(pixelBytes, bytes.size()); i < bytes.size(); i += 2) {
        bytes[i] = '\xff';
        if (i + 1 < bytes.size())
            bytes[i + 1] = '\x0f';
    }
    return bytes;
}

} // namespace

// A slice replaced, written over in place, or deleted after the series' headers were read and before its
// pixels are (as the object makes the volume, between the two): the load is refused naming that slice and
// what became of it, and nothing of another file reaches the volume, a slice of another patient least of
// all. The pixels of the file found there had been read into the volume without a word (the first
// slice's header with bright pixels in place of slice 2, another patient's slice among this one's), and a
// slice deleted was told as no DICOM file.
TEST_F(VolumeRefusals, ASliceChangedBetweenItsHeadersReadAndItsPixelsReadIsRefusedByName) {
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    // 6 rows of 8 two-byte samples.
    constexpr std::size_t PixelBytes = 96;
    enum Change { Moved, InPlace, OtherPatient, Deleted };
    const struct {
        const char* name;
        Change change;
        // The slice changed, in name order.
        int slice;
        bool multiFrame;
        const char* told;
    } cases[] = {
        {"a slice replaced by a rename", Moved, 2, false, " changed while the volume was opened"},
        {"the first slice replaced by a rename", Moved, 0, false, " changed while the volume was opened"},
        {"a slice written over in place", InPlace, 2, false, " changed while the volume was opened"},
        {"another patient's slice renamed in", OtherPatient, 2, false,
         " changed while the volume was opened"},
        {"a slice deleted", Deleted, 2, false, " is gone: it was removed while the volume was opened"},
        {"the multi-frame file replaced by a rename", Moved, 0, true, " changed while the volume was opened"},
        {"the multi-frame file written over in place", InPlace, 0, true,
         " changed while the volume was opened"},
        {"the multi-frame file deleted", Deleted, 0, true,
         " is gone: it was removed while the volume was opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir.File(c.name);
        std::vector<std::string> options = {"--slices", "5"};
        if (c.multiFrame)
            options.push_back("--multiframe");
        const std::vector<std::string> files = MakeVolumeFixture(folder, options);
        ASSERT_FALSE(files.empty());
        const std::string changed = files[static_cast<std::size_t>(c.slice)];
        std::string stranger;
        if (c.change == OtherPatient) {
            const std::vector<std::string> others = MakeVolumeFixture(
                dir.File(std::string(c.name) + " others"), {"--slices", "5", "--other-patient", "2"});
            ASSERT_EQ(others.size(), 5u);
            stranger = others[2];
        }
        const std::string bright =
            Bright(OrvaneTest::ReadFile(files.front()), c.multiFrame ? 5 * PixelBytes : PixelBytes);
        RecordingChannel channel;
        bool done = false;
        struct Changing : RecordingObject {
            std::function<void()> change;
            bool AllocateVolume(int width, int height, int depth, int bits, bool isSigned) override {
                if (change)
                    change();
                return RecordingObject::AllocateVolume(width, height, depth, bits, isSigned);
            }
        } changing;
        changing.change = [&] {
            switch (c.change) {
            case Moved:
                OrvaneTest::WriteFile(folder + ".new", bright);
                done = std::rename((folder + ".new").c_str(), changed.c_str()) == 0;
                break;
            case InPlace:
                done = WriteInPlace(changed, bright);
                break;
            case OtherPatient:
                done = std::rename(stranger.c_str(), changed.c_str()) == 0;
                break;
            case Deleted:
                done = std::remove(changed.c_str()) == 0;
                break;
            }
        };
        VeloCore::DCMReader reader;
        EXPECT_FALSE(reader.Load(&changing, files));
        ASSERT_TRUE(done) << "the file was not changed";
        EXPECT_EQ(reader.GetStatus(), -2);
        const std::string message = "The DICOM file " + changed + c.told;
        EXPECT_EQ(reader.GetFailure(), message);
        ASSERT_FALSE(changing.calls.empty());
        EXPECT_EQ(changing.calls.back(), "Reset") << "the object keeps what it was given";
        // Nothing of the file found in its place was handed over.
        const std::size_t slice = c.multiFrame ? 0 : static_cast<std::size_t>(c.slice);
        EXPECT_EQ(
            std::count(changing.sliceIndices.begin(), changing.sliceIndices.end(), static_cast<int>(slice)),
            0)
            << "the changed slice reached the volume";
        EXPECT_TRUE(Posted(channel, message)) << "the message reaches the user";
    }
}

// A header stating 64 x 64 pixels over JPEG lossless frames of 16 x 16 (as a 2048 x 2048 header over 512 x
// 512 fragments makes it), a series of such slices and one file of such frames, compressed by DCMTK and
// the header changed by its dcmodify: the load fails naming the file, its frame and both sizes, the
// object given back what it holds. It had failed with "its image does not read", or with no word at all.
TEST_F(VolumeRefusals, AFrameOfAnotherSizeThanItsHeaderIsToldWithBothSizes) {
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    if (!OrvaneTest::HaveTool("dcmcjpeg") || !OrvaneTest::HaveTool("dcmodify"))
        GTEST_SKIP() << "dcmcjpeg or dcmodify (dcmtk) is not installed";
    for (const bool multiFrame : {false, true}) {
        SCOPED_TRACE(multiFrame ? "one file" : "a series");
        const std::string form = multiFrame ? "one file" : "series";
        std::vector<std::string> options = {"--slices", "4", "--rows", "16", "--cols", "16"};
        if (multiFrame)
            options.push_back("--multiframe");
        const std::vector<std::string> native = MakeVolumeFixture(dir.File(form), options);
        ASSERT_FALSE(native.empty());
        std::filesystem::create_directories(dir.File(form + " compressed"));
        std::vector<std::string> files;
        for (const std::string& file : native) {
            files.push_back(dir.File(form + " compressed") + "/" +
                            std::filesystem::path(file).filename().string());
            ASSERT_EQ(RunWithPaths({"dcmcjpeg", "+e1"}, {file, files.back()}), "");
            ASSERT_EQ(RunWithPaths({"dcmodify", "-nb", "-m", "(0028,0010)=64", "-m", "(0028,0011)=64"},
                                   {files.back()}),
                      "");
        }
        RecordingChannel channel;
        RecordingObject object;
        VeloCore::DCMReader reader;
        EXPECT_FALSE(reader.Load(&object, files));
        EXPECT_EQ(reader.GetStatus(), -2);
        const std::string message =
            "The DICOM file " + files.front() +
            " cannot be read: its frame 1 is an image of 16 x 16 pixels, where its header "
            "gives 64 columns x 64 rows";
        EXPECT_EQ(reader.GetFailure(), message);
        ASSERT_FALSE(object.calls.empty());
        EXPECT_EQ(object.calls.back(), "Reset");
        EXPECT_TRUE(Posted(channel, message)) << "the message reaches the user";
    }
}

// A series of 5 MB where 2 MB are left, read into an object that reserves its volume as the viewer does
// (a volume buffer): the reservation is refused before any of it is made, and the load fails telling the
// megabytes needed and free, no slice handed over. The volume had been reserved whatever the memory left,
// its pages given as the frames were written until the system killed the process.
TEST_F(VolumeRefusals, ASeriesLargerThanTheMemoryLeftIsRefusedBeforeItIsReservedToldWithTheMegabytesNeededAndFree) {
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    const std::vector<std::string> files =
        MakeVolumeFixture(dir.File("large"), {"--slices", "10", "--rows", "512", "--cols", "512"});
    ASSERT_EQ(files.size(), 10u);
    struct Reserving : RecordingObject {
        bool AllocateVolume(int width, int height, int depth, int bits, bool isSigned) override {
            calls.push_back("AllocateVolume");
            return buffer.Initialize({width, height, depth}, bits <= 8 ? 1 : 2, bits, isSigned, true);
        }
        CVolumeBuffer buffer;
    };
    const OrvaneTest::MemoryRoom room(int64_t(2) << 20);
    RecordingChannel channel;
    Reserving object;
    VeloCore::DCMReader reader;
    EXPECT_FALSE(reader.Load(&object, files));
    const std::string told = "not enough memory for this volume: 5 MB needed, 2 MB free";
    EXPECT_EQ(reader.GetFailure(), told);
    EXPECT_EQ(object.buffer.GetData(), nullptr);
    EXPECT_TRUE(object.sliceIndices.empty()) << "a slice was handed over";
    ASSERT_FALSE(object.calls.empty());
    EXPECT_EQ(object.calls.back(), "Reset");
    bool posted = false;
    for (const auto& e : channel.Take())
        posted = posted || e.text == told;
    EXPECT_TRUE(posted) << "the message reaches the user";
}
