// DCMTK and GDCM judge the pixel transformers: files they compress decode here to the pixels their
// own decoders give, and files compressed here decode with their decoders to what was written. The
// pixels of a native file are taken out by dcmdump, never by our own reader.
#include "PixelTestSupport.h"
#include "StreamTestBytes.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "UnmarkedJpegStream.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace {

using namespace PixelTest;
using namespace OrvaneTest;

// The images the checks start from.
enum class Kind { Grey8, Grey12, Signed16, Rgb8 };

// Rows and columns are each one more than a multiple of 16, so the blocks of a JPEG stream are
// only partly filled at the right and bottom edges. A grey 8-bit frame has 17 * 33 = 561 samples
// and a colour frame 1683, both odd byte counts, so padding and frame offsets are exercised as
// well. Grey8 keeps the defaults of Geometry.
Geometry GeometryOf(Kind kind) {
    Geometry g;
    g.rows = 17;
    g.columns = 33;
    switch (kind) {
    case Kind::Grey8:
        break;
    case Kind::Grey12:
        g.bitsAllocated = 16;
        g.bitsStored = 12;
        break;
    case Kind::Signed16:
        g.bitsAllocated = 16;
        g.bitsStored = 16;
        g.isSigned = true;
        break;
    case Kind::Rgb8:
        g.samples = 3;
        g.photometric = PhotometricInterpretation::RGB;
        break;
    }
    return g;
}

// Two frames in Grey8 and Grey12 make a mix-up of frame order or frame offsets visible, as the
// second frame is brighter than the first. The colour kind has one frame, so its native pixels
// total an odd 1683 bytes and need a pad byte in the file.
std::uint32_t FramesOf(Kind kind) {
    return kind == Kind::Grey8 || kind == Kind::Grey12 ? 2 : 1;
}

// Frames of smooth content with some noise, as images are (the noise the same in every colour),
// interleaved when in colour.
std::string PixelsOf(Kind kind) {
    const Geometry g = GeometryOf(kind);
    const unsigned bytes = g.SampleBytes();
    // Eight stored bits give 255, twelve 4095 and sixteen 65535. The cap at 31 keeps the shift
    // below the width of the type, where it would be undefined.
    const std::uint32_t mask = (1u << std::min(g.bitsStored, 31u)) - 1;
    std::vector<std::uint32_t> values;
    for (std::uint32_t frame = 0; frame < FramesOf(kind); ++frame)
        for (unsigned row = 0; row < g.rows; ++row)
            for (unsigned column = 0; column < g.columns; ++column)
                for (unsigned sample = 0; sample < g.samples; ++sample) {
                    // The sum stays at or below 216 (row 16, column 32, third colour sample), so
                    // that with up to 31 of noise it remains under 255 and no sample wraps when
                    // scaled.
                    const std::uint32_t smooth = row * 5 + column * 3 + sample * 20 + frame * 7;
                    // The unsigned product wraps modulo 2^32 on purpose, and its top five bits
                    // give 0 to 31. It depends on the position alone, so the result is the same in
                    // every run and in both frames, which the repeated calls of PixelsOf as the
                    // expected value rely on.
                    const std::uint32_t noise = (row * 131 + column * 71) * 2654435761u >> 27;
                    // Scaled to the sample range, with low bits of their own (a swapped byte shows).
                    const std::uint32_t scale = mask / 255;
                    // The scale is 1, 16 or 257 for 8, 12 or 16 stored bits. In Grey12 at row 0,
                    // column 1 of the first frame, smooth is 3 and noise 28, which gives 31 * 16 +
                    // 1 = 497, or 0x01F1. Signed16 reaches values above 32767, which are negative
                    // when read as signed, so both signs occur.
                    values.push_back((smooth + noise) * scale + (row * 7 + column + sample) % (scale + 1));
                }
    // Samples lie frame by frame, row by row, with the colours of a pixel together. ModuleOf cuts
    // its frames from this order, and the dumps are brought to it before they are compared.
    return Samples(values, bytes);
}

// The interlaced layout described here must match the order PixelsOf gives, since the bytes are
// handed over unchanged. Frames follow each other without padding: the second Grey8 frame starts
// at byte 561.
ImagePixelDataType ModuleOf(Kind kind) {
    const Geometry g = GeometryOf(kind);
    const std::string pixels = PixelsOf(kind);
    ImagePixelDataType module;
    Describe(module, g, Interlacing::Interlaced);
    const std::size_t frameBytes = g.FrameBytes();
    for (std::uint32_t frame = 0; frame < FramesOf(kind); ++frame)
        AddFrame(module.m_Frames, frame, pixels.substr(frame * frameBytes, frameBytes));
    return module;
}

// The first word of a command is the program and the rest its options, so the command must not be
// empty.
bool Have(const std::vector<std::string>& command) {
    return HaveTool(command.front());
}

// Runs a tool with the two paths as its last arguments. The command is taken by value, so the
// shared command lists stay as they are. Success gives an empty string and failure the tool's
// output with its status, so that a comparison with "" shows the reason when it fails. The status
// is appended even if the tool printed nothing, which keeps a failure from looking like success.
std::string Convert(std::vector<std::string> command, const std::string& input, const std::string& output) {
    command.push_back(input);
    command.push_back(output);
    const ToolResult result = RunTool(command, ToolErrors::Capture);
    return result.Succeeded() ? std::string() : result.output + " (status " + std::to_string(result.status) + ")";
}

// The native pixels of a file as dcmdump writes them out (little endian, without the pad byte of an
// odd length), interleaved whatever the planar configuration.
std::string DumpedPixels(const std::string& file, const std::string& folder, const Geometry& g, std::uint32_t frames) {
    // The folder must be a fresh one for each call: the loop below takes any matching name in it,
    // the last one winning, so a dump left from another file could be returned instead.
    const std::string dump = ToolOutput({"dcmdump", "+W", folder, file});
    std::smatch planar;
    // Planar Configuration 1 means that each frame stores all its red samples, then all green,
    // then all blue. A tool may choose this layout when it decodes, which says nothing about
    // whether the pixels are right, so it is evened out here.
    const bool byPlane = std::regex_search(dump, planar, std::regex(R"(\(0028,0006\) US 1\b)"));
    // Stays empty if no raw file was written, which callers then see as a mismatch. The cut to the
    // frames' own size drops the pad byte: a colour image of 1683 bytes is dumped as 1684.
    std::string pixels;
    for (const std::string& name : FileNames(folder))
        if (name.size() > 6 && name.compare(name.size() - 6, 6, ".0.raw") == 0)
            pixels = ReadFile(folder + "/" + name).substr(0, frames * g.FrameBytes());
    if (!byPlane || g.samples == 1)
        return pixels;
    std::string interleaved;
    // Planes are laid out within each frame, so every frame is interleaved by itself. An
    // incomplete frame at the end is left out, and the shorter result then fails the comparison.
    const std::size_t frame = g.FrameBytes();
    for (std::size_t at = 0; at + frame <= pixels.size(); at += frame)
        interleaved += Interleave(pixels.substr(at, frame), g.samples, g.SampleBytes());
    return interleaved;
}

// The pixels Fill decodes, grey ones planar (the only layout the native decoder gives them), colour
// ones interleaved.
std::string OurPixels(const std::string& file, const Geometry& g, TransferSyntax::Enum& syntax) {
    // If the file can't be read, the marker returned equals no pixel string and syntax is left
    // untouched. Callers set it to Unknown beforehand, so their check of the syntax fails too.
    PatientDataSet dataSet;
    ImageDataRow* image = FillImage(file, dataSet, 1, g.samples == 1 ? Interlacing::Planar : Interlacing::Interlaced);
    if (image == nullptr)
        return "<not read>";
    syntax = image->m_FileMetaInformation.TransferSyntaxUID.GetValue();
    return AllRows(image->m_ImagePixel.m_Frames);
}

// The mean absolute difference between two equally long sample strings.
double MeanDifference(const std::string& a, const std::string& b, unsigned bytes) {
    // Strings that can't be compared give 65536, more than the largest possible difference of two
    // 16-bit samples, so an empty or short decoding exceeds any tolerance used here instead of
    // passing as equal.
    if (a.size() != b.size() || a.empty())
        return 1 << 16;
    double total = 0;
    for (std::size_t at = 0; at + bytes <= a.size(); at += bytes) {
        // The low byte comes first, as in the dumps: F1 01 is read as 0x01F1 = 497. The casts to
        // an unsigned byte are needed because char may be signed. Samples are taken as unsigned
        // numbers, so the mean is not meaningful for signed images whose values cross zero.
        const auto sample = [bytes, at](const std::string& s) {
            return int(std::uint8_t(s[at])) + (bytes == 2 ? int(std::uint8_t(s[at + 1])) << 8 : 0);
        };
        total += std::abs(sample(a) - sample(b));
    }
    // Divides by the number of samples, not bytes. One-byte samples 10, 20 against 13, 19 differ
    // by 3 and 1, a mean of 2.
    return total / double(a.size() / bytes);
}

// Fixture shared by both parameterised suites and the single tests below. The native sources are
// kept for the whole run, while the files a test makes go to a folder of its own.
class IndependentPixelCodecs : public ::testing::Test {
protected:
    // The native file of a kind, written here once; its pixels checked with dcmdump on first use.
    static std::string Source(Kind kind) {
        // This static hides the member of the same name: the sources must outlive the test that
        // first asks for them, as later tests are given the same path.
        static ScopedTempDir folder;
        static std::map<Kind, std::string> sources;
        auto found = sources.find(kind);
        if (found != sources.end())
            return found->second;
        const std::string path = folder.File("source-" + std::to_string(int(kind)) + ".dcm");
        // A function that returns a value can't use the ASSERT macros, so a failure here is
        // recorded and the path still returned. As the path is then remembered, a bad source is
        // reported only by the first test that uses its kind. The check needs dcmdump, so callers
        // must have made sure that it is installed.
        EXPECT_TRUE(WriteImageFile(path, ModuleOf(kind), TransferSyntax::ExplicitVRLittleEndian));
        ScopedTempDir dump;
        EXPECT_EQ(DumpedPixels(path, dump.Path(), GeometryOf(kind), FramesOf(kind)), PixelsOf(kind)) << "the native source";
        return sources[kind] = path;
    }
    // GoogleTest builds a new fixture for each test, so fixed names such as "compressed.dcm" don't
    // collide between cases.
    ScopedTempDir folder;
};

// A file compressed by a tool and its reference decoding.
struct ToolCase {
    const char* what;
    Kind kind;
    // Program and options only, as in decompress; Convert adds the input and output paths.
    std::vector<std::string> compress;
    std::vector<std::string> decompress;
    // The syntax our reader must report for the compressed file, which shows that the tool really
    // wrote the encoding the case is about.
    TransferSyntax::Enum syntax;
    // When true, the tool's own decoding must also equal the source pixels; when false, only our
    // decoding and the tool's are compared.
    bool lossless;
};

class FilesMadeByTools : public IndependentPixelCodecs, public ::testing::WithParamInterface<ToolCase> {};

// The tool compresses the native source and decodes its own result. Our reader gets the compressed
// file, the dump the tool's decoding, and both must give the same bytes.
TEST_P(FilesMadeByTools, DecodeToThePixelsTheToolsOwnDecoderGives) {
    const ToolCase& c = GetParam();
    if (!Have(c.compress) || !Have(c.decompress) || !HaveTool("dcmdump"))
        GTEST_SKIP() << c.compress.front() << ", " << c.decompress.front() << " or dcmdump is not installed";
    const Geometry g = GeometryOf(c.kind);
    const std::string compressed = folder.File("compressed.dcm");
    const std::string reference = folder.File("reference.dcm");
    // These steps are asserted because each one needs the file made before it; going on would only
    // add misleading failures.
    ASSERT_EQ(Convert(c.compress, Source(c.kind), compressed), "") << c.what;
    ASSERT_EQ(Convert(c.decompress, compressed, reference), "") << c.what;
    ScopedTempDir dump;
    const std::string expected = DumpedPixels(reference, dump.Path(), g, FramesOf(c.kind));
    // Catches an empty or cut dump before it is taken as the reference: Grey12, for one, must give
    // 2 * 561 * 2 = 2244 bytes.
    ASSERT_EQ(expected.size(), PixelsOf(c.kind).size()) << c.what;
    TransferSyntax::Enum syntax = TransferSyntax::Unknown;
    // Equality is exact even for lossy streams. Loss arises in the compression, which both
    // decoders share, so a difference here comes from decoding: rounding, the inverse transform or
    // the colour conversion.
    EXPECT_EQ(OurPixels(compressed, g, syntax), expected) << c.what;
    EXPECT_EQ(syntax, c.syntax) << c.what;
    if (c.lossless) {
        EXPECT_EQ(expected, PixelsOf(c.kind)) << c.what;
    }
}

const std::vector<std::string> Dcmdjpeg = {"dcmdjpeg"};
const std::vector<std::string> Dcmdrle = {"dcmdrle"};
const std::vector<std::string> Dcmdjpls = {"dcmdjpls"};
// Used for JPEG 2000, which dcmdjpeg does not decode, and once as a second judge of a lossless
// JPEG stream written here.
const std::vector<std::string> GdcmRaw = {"gdcmconv", "--raw"};
// Turns implicit or big endian files into explicit little endian ones, so these uncompressed
// syntaxes go through the same two steps as the compressed ones.
const std::vector<std::string> ToExplicit = {"dcmconv", "+te"};

// A row's syntax must fit the options of its command: for dcmcjpeg, +eb is baseline, +ee extended,
// +e1 lossless with the first predictor and +el lossless with a choice of predictor, where +sv 7
// picks the seventh. Rows for 12 and 16 bits matter beside the 8-bit ones because swapped bytes or
// a wrong sign can't show in single-byte samples.
INSTANTIATE_TEST_SUITE_P(
    EveryTransferSyntax, FilesMadeByTools,
    ::testing::Values(
        ToolCase{"grey 8 implicit", Kind::Grey8, {"dcmconv", "+ti"}, ToExplicit, TransferSyntax::ImplicitVRLittleEndian, true},
        ToolCase{"grey 12 implicit", Kind::Grey12, {"dcmconv", "+ti"}, ToExplicit, TransferSyntax::ImplicitVRLittleEndian, true},
        ToolCase{"grey 8 big endian", Kind::Grey8, {"dcmconv", "+tb"}, ToExplicit, TransferSyntax::ExplicitVRBigEndian, true},
        ToolCase{"grey 12 big endian", Kind::Grey12, {"dcmconv", "+tb"}, ToExplicit, TransferSyntax::ExplicitVRBigEndian, true},
        ToolCase{"signed 16 big endian", Kind::Signed16, {"dcmconv", "+tb"}, ToExplicit, TransferSyntax::ExplicitVRBigEndian, true},
        ToolCase{"colour big endian", Kind::Rgb8, {"dcmconv", "+tb"}, ToExplicit, TransferSyntax::ExplicitVRBigEndian, true},
        ToolCase{"grey 8 RLE", Kind::Grey8, {"dcmcrle"}, Dcmdrle, TransferSyntax::RLELossless, true},
        ToolCase{"grey 12 RLE", Kind::Grey12, {"dcmcrle"}, Dcmdrle, TransferSyntax::RLELossless, true},
        ToolCase{"signed 16 RLE", Kind::Signed16, {"dcmcrle"}, Dcmdrle, TransferSyntax::RLELossless, true},
        ToolCase{"colour RLE", Kind::Rgb8, {"dcmcrle"}, Dcmdrle, TransferSyntax::RLELossless, true},
        ToolCase{"grey 8 baseline", Kind::Grey8, {"dcmcjpeg", "+eb"}, Dcmdjpeg, TransferSyntax::JPEGBaseline_Process1, false},
        ToolCase{"colour baseline", Kind::Rgb8, {"dcmcjpeg", "+eb"}, Dcmdjpeg, TransferSyntax::JPEGBaseline_Process1, false},
        ToolCase{"grey 12 extended", Kind::Grey12, {"dcmcjpeg", "+ee"}, Dcmdjpeg, TransferSyntax::JPEGExtended_Process2_4, false},
        ToolCase{"grey 8 lossless SV1", Kind::Grey8, {"dcmcjpeg", "+e1"}, Dcmdjpeg,
                 TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14, true},
        ToolCase{"grey 12 lossless SV1", Kind::Grey12, {"dcmcjpeg", "+e1"}, Dcmdjpeg,
                 TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14, true},
        ToolCase{"signed 16 lossless SV1", Kind::Signed16, {"dcmcjpeg", "+e1"}, Dcmdjpeg,
                 TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14, true},
        ToolCase{"colour lossless SV1", Kind::Rgb8, {"dcmcjpeg", "+e1"}, Dcmdjpeg,
                 TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14, true},
        ToolCase{"grey 12 lossless", Kind::Grey12, {"dcmcjpeg", "+el"}, Dcmdjpeg,
                 TransferSyntax::JPEGLosslessNonHierarchical_Process14, true},
        ToolCase{"grey 8 lossless", Kind::Grey8, {"dcmcjpeg", "+el", "+sv", "7"}, Dcmdjpeg,
                 TransferSyntax::JPEGLosslessNonHierarchical_Process14, true},
        ToolCase{"grey 8 JPEG-LS", Kind::Grey8, {"dcmcjpls"}, Dcmdjpls, TransferSyntax::JPEGLSLosslessImageCompression, true},
        ToolCase{"signed 16 JPEG-LS", Kind::Signed16, {"dcmcjpls"}, Dcmdjpls, TransferSyntax::JPEGLSLosslessImageCompression,
                 true},
        ToolCase{"colour JPEG-LS", Kind::Rgb8, {"dcmcjpls"}, Dcmdjpls, TransferSyntax::JPEGLSLosslessImageCompression, true},
        ToolCase{"grey 12 JPEG-LS near-lossless", Kind::Grey12, {"dcmcjpls", "+en"}, Dcmdjpls,
                 TransferSyntax::JPEGLSLossyNearLosslessImageCompression, false},
        ToolCase{"grey 8 JPEG 2000", Kind::Grey8, {"gdcmconv", "--j2k"}, GdcmRaw, TransferSyntax::JPEG2000ImageCompressionLosslessOnly,
                 true},
        ToolCase{"signed 16 JPEG 2000", Kind::Signed16, {"gdcmconv", "--j2k"}, GdcmRaw,
                 TransferSyntax::JPEG2000ImageCompressionLosslessOnly, true},
        ToolCase{"colour JPEG 2000", Kind::Rgb8, {"gdcmconv", "--j2k"}, GdcmRaw, TransferSyntax::JPEG2000ImageCompressionLosslessOnly,
                 true},
        ToolCase{"grey 12 JPEG 2000 lossy", Kind::Grey12, {"gdcmconv", "--j2k", "--lossy", "-q", "30"}, GdcmRaw,
                 TransferSyntax::JPEG2000ImageCompression, false}),
    CaseName<ToolCase>);

// A file written here and the tool that must give its pixels back (within a tolerance when lossy).
struct OurCase {
    const char* what;
    Kind kind;
    TransferSyntax::Enum syntax;
    // Has to leave a native file, since the pixels are then taken from it with dcmdump.
    std::vector<std::string> decompress;
    double tolerance; // the mean difference allowed; 0: exactly
};

class FilesWrittenHere : public IndependentPixelCodecs, public ::testing::WithParamInterface<OurCase> {};

// The reverse direction: our writer makes the file, and both the tool and our own reader decode
// it. Using both tells a wrong stream from a reader that merely shares the writer's mistake.
TEST_P(FilesWrittenHere, DecodeWithTheToolsToWhatWasWritten) {
    const OurCase& c = GetParam();
    if (!Have(c.decompress) || !HaveTool("dcmdump"))
        GTEST_SKIP() << c.decompress.front() << " or dcmdump is not installed";
    const Geometry g = GeometryOf(c.kind);
    const std::string written = folder.File("written.dcm");
    const std::string reference = folder.File("reference.dcm");
    ImagePixelDataType module = ModuleOf(c.kind);
    // Lossy colour streams hold YCbCr, which the file must say (the writer of the image module
    // does); readers convert it to RGB.
    const bool lossyJpeg = c.syntax == TransferSyntax::JPEGBaseline_Process1 || c.syntax == TransferSyntax::JPEGExtended_Process2_4;
    // Only the label changes; the frames in the module are still the RGB samples of PixelsOf, and
    // the decoded result is compared with those. Lossless JPEG and JPEG 2000 colour cases keep the
    // RGB label.
    if (lossyJpeg && g.samples == 3)
        module.m_PhotometricInterpretation.SetValue(PhotometricInterpretation::YBRFull422);
    ASSERT_TRUE(WriteImageFile(written, module, c.syntax)) << c.what;
    ASSERT_EQ(Convert(c.decompress, written, reference), "") << c.what;
    ScopedTempDir dump;
    const std::string decoded = DumpedPixels(reference, dump.Path(), g, FramesOf(c.kind));
    TransferSyntax::Enum syntax = TransferSyntax::Unknown;
    const std::string ours = OurPixels(written, g, syntax);
    EXPECT_EQ(syntax, c.syntax) << c.what;
    // The tolerances are literals and not computed, so comparing with 0 is exact.
    if (c.tolerance == 0) {
        EXPECT_EQ(decoded, PixelsOf(c.kind)) << c.what;
        EXPECT_EQ(ours, PixelsOf(c.kind)) << c.what;
    } else {
        // The two decoders must agree to the byte, so the bound on the tool's result below holds
        // for ours too. The mean is in sample units: 10 is about 4 % of the 8-bit range but 0.25 %
        // of the 12-bit one.
        EXPECT_EQ(ours, decoded) << c.what;
        EXPECT_LE(MeanDifference(decoded, PixelsOf(c.kind), g.SampleBytes()), c.tolerance) << c.what;
    }
}

// Tolerance depends on what our encoder does, not on the syntax alone: signed 16 uses the JPEG
// 2000 syntax that permits loss, yet must come back exactly.
INSTANTIATE_TEST_SUITE_P(
    EveryEncoder, FilesWrittenHere,
    ::testing::Values(
        OurCase{"grey 12 implicit", Kind::Grey12, TransferSyntax::ImplicitVRLittleEndian, ToExplicit, 0},
        OurCase{"signed 16 big endian", Kind::Signed16, TransferSyntax::ExplicitVRBigEndian, ToExplicit, 0},
        OurCase{"grey 12 big endian", Kind::Grey12, TransferSyntax::ExplicitVRBigEndian, ToExplicit, 0},
        OurCase{"colour big endian", Kind::Rgb8, TransferSyntax::ExplicitVRBigEndian, ToExplicit, 0},
        OurCase{"grey 8 baseline", Kind::Grey8, TransferSyntax::JPEGBaseline_Process1, Dcmdjpeg, 10},
        OurCase{"colour baseline", Kind::Rgb8, TransferSyntax::JPEGBaseline_Process1, Dcmdjpeg, 12},
        OurCase{"grey 12 extended", Kind::Grey12, TransferSyntax::JPEGExtended_Process2_4, Dcmdjpeg, 10},
        OurCase{"grey 8 lossless SV1", Kind::Grey8, TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14,
                Dcmdjpeg, 0},
        OurCase{"grey 12 lossless SV1", Kind::Grey12, TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14,
                Dcmdjpeg, 0},
        OurCase{"signed 16 lossless", Kind::Signed16, TransferSyntax::JPEGLosslessNonHierarchical_Process14, Dcmdjpeg, 0},
        OurCase{"colour lossless", Kind::Rgb8, TransferSyntax::JPEGLosslessNonHierarchical_Process14, Dcmdjpeg, 0},
        OurCase{"grey 12 lossless by GDCM", Kind::Grey12, TransferSyntax::JPEGLosslessNonHierarchical_Process14, GdcmRaw, 0},
        OurCase{"grey 8 JPEG 2000", Kind::Grey8, TransferSyntax::JPEG2000ImageCompressionLosslessOnly, GdcmRaw, 0},
        OurCase{"signed 16 JPEG 2000", Kind::Signed16, TransferSyntax::JPEG2000ImageCompression, GdcmRaw, 0},
        OurCase{"colour JPEG 2000", Kind::Rgb8, TransferSyntax::JPEG2000ImageCompressionLosslessOnly, GdcmRaw, 0}),
    CaseName<OurCase>);

// Six stored bits reach 63 at most. A decoder that stretched them to eight bits would turn 63 into
// 252 or more, so exact equality shows that the precision was carried through. The image has 15
// samples, an odd number.
TEST_F(IndependentPixelCodecs, SixBitSamplesWrittenLosslessComeBackUnscaledFromDcmtk) {
    if (!HaveTool("dcmdjpeg") || !HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdjpeg or dcmdump is not installed";
    Geometry g;
    g.rows = 3;
    g.columns = 5;
    g.bitsStored = 6;
    const std::string samples = Pattern(15, 1, 6);
    ImagePixelDataType module;
    Describe(module, g, Interlacing::Interlaced);
    AddFrame(module.m_Frames, 0, samples);
    const std::string written = folder.File("six.dcm");
    const std::string reference = folder.File("six-native.dcm");
    ASSERT_TRUE(WriteImageFile(written, module, TransferSyntax::JPEGLosslessNonHierarchical_Process14));
    ASSERT_EQ(Convert(Dcmdjpeg, written, reference), "");
    ScopedTempDir dump;
    EXPECT_EQ(DumpedPixels(reference, dump.Path(), g, 1), samples);
}

// A JPEG baseline secondary capture of one frame, the stream as it is, labelled with `photometric`.
std::string BaselineFile(const std::string& stream, const Geometry& g, const std::string& photometric) {
    // Built apart from the file because the group length, which comes first, has to state the size
    // of all the meta elements after it.
    StreamTest::Bytes meta;
    const std::string syntax = std::string("1.2.840.10008.1.2.4.50") + '\0';
    const std::string sopClass = std::string("1.2.840.10008.5.1.4.1.1.7") + '\0';
    const std::string instance = "1.2.826.0.1.3680043.9.7433.5.1";
    meta.Long(0x0002, 0x0001, "OB", 2).U16(0x0100);
    meta.Short(0x0002, 0x0002, "UI", std::uint32_t(sopClass.size())).Text(sopClass);
    meta.Short(0x0002, 0x0003, "UI", std::uint32_t(instance.size())).Text(instance);
    meta.Short(0x0002, 0x0010, "UI", std::uint32_t(syntax.size())).Text(syntax);
    StreamTest::Bytes file;
    file.Text(std::string(128, '\0') + "DICM").Short(0x0002, 0x0000, "UL", 4).U32(std::uint32_t(meta.size()));
    file.Text(meta.str());
    std::string label = photometric;
    // DICOM values have even length, and text is padded with a space: "RGB" is stored as four
    // bytes.
    if (label.size() % 2 != 0)
        label += ' ';
    file.Short(0x0008, 0x0016, "UI", std::uint32_t(sopClass.size())).Text(sopClass);
    file.Short(0x0008, 0x0018, "UI", std::uint32_t(instance.size())).Text(instance);
    file.Short(0x0028, 0x0002, "US", 2).U16(3);
    file.Short(0x0028, 0x0004, "CS", std::uint32_t(label.size())).Text(label);
    file.Short(0x0028, 0x0006, "US", 2).U16(0);
    file.Short(0x0028, 0x0010, "US", 2).U16(g.rows);
    file.Short(0x0028, 0x0011, "US", 2).U16(g.columns);
    file.Short(0x0028, 0x0100, "US", 2).U16(8);
    file.Short(0x0028, 0x0101, "US", 2).U16(8);
    file.Short(0x0028, 0x0102, "US", 2).U16(7);
    file.Short(0x0028, 0x0103, "US", 2).U16(0);
    const std::string fragment = stream.size() % 2 == 0 ? stream : stream + '\0';
    // Compressed pixel data has undefined length and consists of items: first an empty offset
    // table, then the whole frame as one fragment. The fragment's length must be even, so an odd
    // stream gets a zero byte after its end. The delimiter written next closes the sequence.
    file.Long(0x7FE0, 0x0010, "OB", 0xFFFFFFFF).Item(0).Item(std::uint32_t(fragment.size())).Text(fragment);
    file.SequenceEnd();
    return file.str();
}

// A baseline frame labelled RGB whose stream says nothing of its colours is RGB, as the label says,
// unless its chroma is subsampled, which only YCbCr has. DCMTK decides by the label alone unless told
// that lossy streams hold YCbCr: it agrees with the label's reading under its default, and with the
// subsampled stream's reading when told so.
TEST_F(IndependentPixelCodecs, AnUnmarkedBaselineFrameHasTheColoursOfItsLabelUnlessItsChromaIsSubsampled) {
    // Gentle gradients lose little when chroma is averaged over neighbouring pixels. Red runs from
    // 20 to 200, green from 30 to 180 and blue from 230 down to 65, so no sample leaves the byte
    // range, and reading the components in the wrong colour space moves them far beyond the
    // tolerance.
    Geometry g = Rgb(16, 16);
    std::vector<std::uint32_t> values;
    for (unsigned y = 0; y < g.rows; ++y)
        for (unsigned x = 0; x < g.columns; ++x)
            for (const std::uint32_t v : {20 + 12 * x, 30 + 10 * y, 230 - 6 * x - 5 * y})
                values.push_back(v);
    const std::string rgb = Samples(values, 1);
    const struct {
        const char* name;
        bool subsampled;
        std::vector<std::string> dcmdjpeg;
    } cases[] = {{"RGB", false, {"dcmdjpeg"}}, {"YCbCr 4:2:0", true, {"dcmdjpeg", "+cl"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(c.subsampled ? "ycbcr.dcm" : "rgb.dcm");
        // Both files carry the label RGB; they differ in the stream alone, so the subsampling is
        // what must change the reading.
        WriteFile(path, BaselineFile(UnmarkedBaselineJpeg(rgb, g.rows, g.columns, c.subsampled), g, "RGB"));
        TransferSyntax::Enum syntax = TransferSyntax::Unknown;
        const std::string ours = OurPixels(path, g, syntax);
        EXPECT_EQ(syntax, TransferSyntax::JPEGBaseline_Process1);
        // Compares with the original colours and needs no tool. This is why a machine without
        // DCMTK goes on to the next case below instead of skipping the test.
        EXPECT_LE(MeanDifference(ours, rgb, 1), 3.0);
        if (!HaveTool("dcmdjpeg") || !HaveTool("dcmdump"))
            continue;
        const std::string reference = folder.File("reference.dcm");
        ASSERT_EQ(Convert(c.dcmdjpeg, path, reference), "");
        ScopedTempDir dump;
        // Half a level on average leaves room for rounding and for different ways to enlarge the
        // chroma, but not for another colour space. An empty dump fails as well, as MeanDifference
        // then returns 65536.
        EXPECT_LE(MeanDifference(ours, DumpedPixels(reference, dump.Path(), g, 1), 1), 0.5);
    }
}

} // namespace
