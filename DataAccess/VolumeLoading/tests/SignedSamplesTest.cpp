// Signed samples of fewer bits than their words, in every transfer syntax the system decodes: a slice
// written by pydicom and compressed by DCMTK, GDCM or OpenJPEG reads alike through the image road (the
// image loader, whose offset binary is shifted back), the volume reader, and the tool's own decoder,
// sample for sample; unsigned samples come through unshifted. The words of a signed sample may carry
// its sign in their upper bits or leave them clear: both are the same value.
#include "VolumeFixtures.h"
#include "VolumeLoadingTestSupport.h"

#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "Image/NxImage.h"
#include "VolumeLoading/DCMReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

using namespace VolumeLoadingTest;

namespace {

// How the compressed slice is made from the source and read back by an independent decoder.
enum class Maker {
    // The source slice itself; its samples taken out by dcmdump.
    None,
    // A DICOM-to-DICOM tool: compress (source, compressed), decompress (compressed, native).
    FileTool,
    // OpenJPEG's encoder on the bare samples, at the precision of the bits stored, the stream then
    // stored in a slice; its decoder on the stream.
    OpenJpeg,
};

struct Road {
    const char* name;
    Maker maker;
    std::vector<std::string> compress;
    std::vector<std::string> decompress;
    const char* syntax; // of an OpenJPEG stream
    bool lossless;
};

const Road Roads[] = {
    {"native", Maker::None, {}, {}, nullptr, true},
    {"RLE", Maker::FileTool, {"dcmcrle"}, {"dcmdrle"}, nullptr, true},
    {"JPEG lossless", Maker::FileTool, {"dcmcjpeg", "+e1"}, {"dcmdjpeg"}, nullptr, true},
    {"JPEG-LS", Maker::FileTool, {"dcmcjpls"}, {"dcmdjpls"}, nullptr, true},
    {"JPEG 2000 reversible", Maker::FileTool, {"gdcmconv", "--j2k"}, {"gdcmconv", "--raw"}, nullptr, true},
    {"JPEG 2000 irreversible",
     Maker::FileTool,
     {"gdcmconv", "--j2k", "--lossy", "-q", "30"},
     {"gdcmconv", "--raw"},
     nullptr,
     false},
    {"JPEG 2000 reversible of the bits stored",
     Maker::OpenJpeg,
     {"opj_compress"},
     {"opj_decompress"},
     "1.2.840.10008.1.2.4.90",
     true},
    {"JPEG 2000 irreversible of the bits stored",
     Maker::OpenJpeg,
     {"opj_compress", "-I", "-r", "8"},
     {"opj_decompress"},
     "1.2.840.10008.1.2.4.91",
     false},
};

struct SignedCase {
    const Road* road;
    unsigned bits;
    bool isSigned;
    // Signed words with their upper bits clear.
    bool plain;
};

std::string NameOf(const SignedCase& c) {
    std::string name = std::string(c.isSigned ? "signed " : "unsigned ") + std::to_string(c.bits) + " " +
                       c.road->name + (c.plain ? " plain" : "");
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

void PrintTo(const SignedCase& c, std::ostream* out) {
    *out << NameOf(c);
}

std::vector<SignedCase> Cases() {
    std::vector<SignedCase> cases;
    for (const Road& road : Roads) {
        for (const unsigned bits : {12u, 14u}) {
            cases.push_back({&road, bits, true, false});
            // OpenJPEG's encoder takes sign-extended words only: the stream is the same either way.
            if (road.maker != Maker::OpenJpeg)
                cases.push_back({&road, bits, true, true});
        }
        cases.push_back({&road, 12, false, false});
    }
    return cases;
}

// Empty when both hold the same values; else how many differ and the first that does.
std::string Differences(const std::vector<int>& got, const std::vector<int>& expected) {
    if (got.size() != expected.size())
        return std::to_string(got.size()) + " samples instead of " + std::to_string(expected.size());
    std::size_t count = 0, first = 0;
    for (std::size_t i = got.size(); i-- > 0;)
        if (got[i] != expected[i]) {
            ++count;
            first = i;
        }
    if (count == 0)
        return std::string();
    return std::to_string(count) + " samples differ, the first at " + std::to_string(first) + ": " +
           std::to_string(got[first]) + " instead of " + std::to_string(expected[first]);
}

// The bits stored a native file declares, as dcmdump reads them; 0 when it cannot.
unsigned DumpedBitsStored(const std::string& file) {
    const std::string dump = OrvaneTest::ToolOutput({"dcmdump", "+P", "0028,0101", file});
    const std::size_t at = dump.find(" US ");
    return at == std::string::npos ? 0u : unsigned(std::strtoul(dump.c_str() + at + 4, nullptr, 10));
}

class SignedSamples : public ::testing::TestWithParam<SignedCase> {
protected:
    static void SetUpTestSuite() {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    }

    // The slice pydicom writes, with the options; empty when it could not.
    bool MakeSlice(const std::string& path, std::vector<std::string> options) {
        std::vector<std::string> command = {
            PydicomPython(), OrvaneTest::TestDataDir() + "/volume-loading/make_signed_slice.py", path,
            "--bits", std::to_string(GetParam().bits)};
        if (!GetParam().isSigned)
            command.push_back("--unsigned");
        if (GetParam().plain)
            command.push_back("--plain");
        command.insert(command.end(), options.begin(), options.end());
        return OrvaneTest::RunTool(command).Succeeded();
    }

    OrvaneTest::ScopedTempDir dir;
};

TEST_P(SignedSamples, TheImageLoaderTheVolumeReaderAndTheToolsDecoderReadTheSameValues) {
    const SignedCase& c = GetParam();
    const Road& road = *c.road;
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    for (const std::vector<std::string>* tool : {&road.compress, &road.decompress})
        if (!tool->empty() && !OrvaneTest::HaveTool(tool->front()))
            GTEST_SKIP() << tool->front() << " is not installed";
    if (!OrvaneTest::HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump is not installed";

    const std::string source = dir.File("source.dcm");
    const std::string values = dir.File("values.txt");
    const std::string raw = dir.File("samples.rawl");
    ASSERT_TRUE(MakeSlice(source, {"--values", values, "--raw", raw}));
    std::vector<int> written;
    std::istringstream lines(OrvaneTest::ReadFile(values));
    for (int v = 0; lines >> v;)
        written.push_back(v);
    ASSERT_EQ(written.size(), 64u * 64u);

    // The file the system reads, and the independent decoder's values of it.
    std::string file = source;
    std::vector<int> words;
    // GDCM's decoder declares the precision of a JPEG 2000 stream wider than the bits stored.
    unsigned decodedBits = c.bits;
    if (road.maker == Maker::None) {
        words = Words(DumpedPixels(source, dir.Path()));
    } else if (road.maker == Maker::FileTool) {
        file = dir.File("compressed.dcm");
        const std::string native = dir.File("native.dcm");
        ASSERT_EQ(RunWithPaths(road.compress, {source, file}), "");
        ASSERT_EQ(RunWithPaths(road.decompress, {file, native}), "");
        OrvaneTest::ScopedTempDir dump;
        words = Words(DumpedPixels(native, dump.Path()));
        decodedBits = DumpedBitsStored(native);
        ASSERT_GE(decodedBits, c.bits);
    } else {
        const std::string stream = dir.File("stream.j2k");
        const std::string format = "64,64,1," + std::to_string(c.bits) + "," + (c.isSigned ? "s" : "u");
        std::vector<std::string> compress = road.compress;
        compress.insert(compress.end(), {"-F", format, "-i", raw, "-o", stream});
        ASSERT_EQ(RunWithPaths(compress, {}), "");
        file = dir.File("compressed.dcm");
        ASSERT_TRUE(MakeSlice(file, {"--stream", stream, "--syntax", road.syntax}));
        const std::string decoded = dir.File("decoded.rawl");
        ASSERT_EQ(RunWithPaths(road.decompress, {"-i", stream, "-o", decoded}), "");
        words = Words(OrvaneTest::ReadFile(decoded));
    }
    ASSERT_EQ(words.size(), written.size()) << "the independent decoder's samples";
    std::vector<int> independent;
    for (const int word : words)
        independent.push_back(ValueOf(std::uint16_t(word), decodedBits, c.isSigned));
    if (road.lossless) {
        EXPECT_EQ(Differences(independent, written), "")
            << "the tool's own decoder gives back what was written";
    }
    // A lossy stream of more bits than the slice stores may overshoot the range of its bits stored:
    // those samples are the nearest value of that range.
    const int lowest = c.isSigned ? -(1 << (c.bits - 1)) : 0;
    const int highest = lowest + (1 << c.bits) - 1;
    std::vector<int> expected;
    for (const int value : independent)
        expected.push_back(std::min(std::max(value, lowest), highest));

    NxImage image;
    ASSERT_TRUE(DicomImageLoader::LoadFile(file, image, 0, 0, false, nullptr));
    ASSERT_EQ(image.bits, c.bits);
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 64);
    const int offset = c.isSigned ? 1 << (c.bits - 1) : 0;
    std::vector<int> loaded;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint16_t word = 0;
            std::memcpy(&word, image.GetPlane(0) + std::ptrdiff_t(y) * image.GetPitch() + 2 * x, 2);
            loaded.push_back(int(word) - offset);
        }
    EXPECT_EQ(Differences(loaded, expected), "") << "the image loader";

    RecordingObject object;
    VeloCore::DCMReader reader;
    ASSERT_TRUE(reader.Load(&object, {file})) << reader.GetStatus();
    ASSERT_EQ(object.allocation.isSigned, c.isSigned);
    ASSERT_EQ(object.voxels.size(), 2 * written.size());
    std::vector<int> voxels;
    for (std::size_t i = 0; i < written.size(); ++i) {
        std::uint16_t word = 0;
        std::memcpy(&word, &object.voxels[2 * i], 2);
        voxels.push_back(c.isSigned ? int(std::int16_t(word)) : int(word));
    }
    EXPECT_EQ(Differences(voxels, expected), "") << "the volume reader";
}

INSTANTIATE_TEST_SUITE_P(EveryDecodedSyntax, SignedSamples, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SignedCase>& info) { return NameOf(info.param); });

} // namespace

namespace {

// One slice of a signed 16-bit series declaring 12 bits stored, its words rising to 3902 (the bits above
// its high bit set in the upper ones), and the series in each form the tools compress it to: the volume
// reads the same voxels in all of them, that slice's samples taken from its 12 bits stored as every other
// reader takes them, and the image loader shows that slice alike in all of them. Its words had been read so
// from native and JPEG lossless slices, but cut to the top of the 12-bit range from a lossless JPEG 2000
// stream coded at the words' 16 bits, which holds the words as they were: the teeth black in the first two
// forms showed grey in the third.
TEST(MixedBitsStored, ASeriesOfTwelveAndSixteenBitSlicesReadsTheSameVoxelsInEveryForm) {
    if (PydicomPython().empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    OrvaneTest::ScopedTempDir dir;
    constexpr int Peak = 3902;
    const std::vector<std::string> native =
        MakeVolumeFixture(dir.File("native"), {"--slices", "4", "--rows", "16", "--cols", "16", "--odd-slice",
                                               "2", "--odd-bits", "12", "--odd-peak", std::to_string(Peak)});
    ASSERT_EQ(native.size(), 4u);
    const auto load = [](const std::vector<std::string>& files) {
        RecordingObject object;
        VeloCore::DCMReader reader;
        EXPECT_TRUE(reader.Load(&object, files)) << reader.GetFailure();
        std::vector<int> voxels(object.voxels.size() / 2);
        for (std::size_t i = 0; i < voxels.size(); ++i) {
            std::int16_t word = 0;
            std::memcpy(&word, &object.voxels[2 * i], 2);
            voxels[i] = word;
        }
        return voxels;
    };
    // The twelve-bit slice as the image loader shows it.
    const auto image = [](const std::string& file) {
        NxImage loaded;
        EXPECT_TRUE(DicomImageLoader::LoadFile(file, loaded, 0, 0, false, nullptr));
        std::vector<int> words;
        for (int y = 0; y < loaded.height; ++y)
            for (int x = 0; x < loaded.width; ++x) {
                std::uint16_t word = 0;
                std::memcpy(&word, loaded.GetPlane(0) + std::ptrdiff_t(y) * loaded.GetPitch() + 2 * x, 2);
                words.push_back(word);
            }
        return words;
    };
    const std::vector<int> shown = image(native[2]);
    ASSERT_EQ(shown.size(), 16u * 16);
    const std::vector<int> read = load(native);
    ASSERT_EQ(read.size(), 4u * 16 * 16);
    // The slice's words, a ramp to the peak, read from their 12 bits as two's complement.
    std::vector<int> expected;
    for (int i = 0; i < 16 * 16; ++i)
        expected.push_back(ValueOf(std::uint16_t(std::lround(i * double(Peak) / (16 * 16 - 1))), 12, true));
    EXPECT_EQ(Differences(std::vector<int>(read.begin() + 2 * 256, read.begin() + 3 * 256), expected), "")
        << "the native slice";
    // A DICOM-to-DICOM tool's compress, or (none) OpenJPEG's reversible encoder on each slice's words as
    // 16-bit signed samples, the stream then stored in the slice.
    const struct {
        const char* name;
        std::vector<std::string> compress;
    } forms[] = {
        {"JPEG lossless", {"dcmcjpeg", "+e1"}},
        {"JPEG-LS", {"dcmcjpls"}},
        {"JPEG 2000 reversible of the bits stored", {"gdcmconv", "--j2k"}},
        {"JPEG 2000 reversible of the words", {}},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string tool = form.compress.empty() ? "opj_compress" : form.compress.front();
        if (!OrvaneTest::HaveTool(tool) || (form.compress.empty() && !OrvaneTest::HaveTool("dcmdump"))) {
            std::printf("%s or dcmdump is not installed: the %s form is not read\n", tool.c_str(), form.name);
            continue;
        }
        const std::string folder = dir.File(form.name);
        std::filesystem::create_directories(folder);
        std::vector<std::string> files;
        for (const std::string& file : native) {
            files.push_back(folder + "/" + std::filesystem::path(file).filename().string());
            if (!form.compress.empty()) {
                ASSERT_EQ(RunWithPaths(form.compress, {file, files.back()}), "");
                continue;
            }
            OrvaneTest::ScopedTempDir dump;
            const std::string words = dump.File("words.rawl"), stream = dump.File("words.j2k");
            OrvaneTest::WriteFile(words, DumpedPixels(file, dump.Path()));
            ASSERT_EQ(RunWithPaths(
                          {"opj_compress", "-n", "2", "-F", "16,16,1,16,s", "-i", words, "-o", stream}, {}),
                      "");
            ASSERT_EQ(
                RunWithPaths({PydicomPython(), OrvaneTest::TestDataDir() + "/volume-loading/store_stream.py",
                              file, stream, "1.2.840.10008.1.2.4.90", files.back()},
                             {}),
                "");
        }
        EXPECT_EQ(Differences(load(files), read), "") << "the voxels of the native series";
        EXPECT_EQ(Differences(image(files[2]), shown), "")
            << "the image loader's picture of the native slice";
    }
}

} // namespace
