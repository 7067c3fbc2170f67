/*
 * Renders the DICOM files of an installed pydicom with our loader and with DCMTK's dcmj2pnm, and
 * compares the two sample by sample. Our loader runs first, because its bit depth and window
 * become arguments of the DCMTK command. The ASCII output is then parsed and held against our
 * planes with a tolerance of one level. Files on a list of known differences, and files DCMTK
 * cannot render, are reported and passed over. If either tool is missing the test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "ExternalTool.h"
#include "Image/NxImage.h"
#include "ScopedTempDir.h"

using namespace DicomImageLoader;

namespace {

// The folder of the DICOM files that pydicom ships for its own tests; empty without pydicom.
std::string PydicomTestFiles() {
    // The system interpreter is tried before the one on the search path, and the first that can
    // import pydicom supplies the folder.
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        const OrvaneTest::ToolResult found = OrvaneTest::RunTool(
            {python, "-c", "import os, pydicom; print(os.path.join(os.path.dirname(pydicom.__file__), 'data', 'test_files'))"},
            OrvaneTest::ToolErrors::Capture);
        if (found.Succeeded()) {
            std::string folder = found.output;
            // print ends its output with a line break, which would otherwise become part of the
            // folder name.
            while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r'))
                folder.pop_back();
            return folder;
        }
    }
    return std::string();
}

// An ASCII PGM or PPM as dcmj2pnm writes it: samples of each pixel in turn.
struct Pnm {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<int> samples;
};

// Returns false for another format, a short header or a sample count that does not fit the size.
// For instance a P3 image of 4 by 2 pixels needs 4 * 2 * 3 = 24 samples.
bool ReadAsciiPnm(const std::string& text, Pnm& pnm) {
    std::istringstream in(text);
    std::string magic;
    in >> magic;
    if (magic != "P2" && magic != "P3")
        return false;
    pnm.channels = magic == "P2" ? 1 : 3;
    std::vector<long> header;
    std::string token;
    // The header is width, height and maximum value, in any line layout. A token starting with #
    // drops the rest of its line; comments are recognised here but not among the samples.
    while (header.size() < 3 && in >> token) {
        if (token[0] == '#') {
            std::getline(in, token);
            continue;
        }
        header.push_back(std::strtol(token.c_str(), nullptr, 10));
    }
    if (header.size() < 3)
        return false;
    pnm.width = int(header[0]);
    pnm.height = int(header[1]);
    long value = 0;
    // Reading stops at the end or at the first token that is not a number; the count below then
    // tells whether the data were complete.
    while (in >> value)
        pnm.samples.push_back(int(value));
    return pnm.samples.size() == std::size_t(pnm.width) * pnm.height * pnm.channels;
}

// Reads one sample from the plane of its channel. The row offset goes by the pitch in bytes, which
// need not equal the width, and two-byte samples are copied out so that no aligned address is
// required.
int Sample(const NxImage& image, int channel, int x, int y) {
    const unsigned char* row = image.GetPlane(channel) + std::ptrdiff_t(y) * image.GetPitch();
    if (image.GetStorageBytes() == 1)
        return row[x];
    std::uint16_t word = 0;
    std::memcpy(&word, row + 2 * x, 2);
    return word;
}

// Files DCMTK renders that are left out, with the reason.
struct LeftOut {
    const char* file;
    const char* reason;
};
const LeftOut NotCompared[] = {
    {"SC_rgb_rle_32bit.dcm", "32-bit samples: images hold at most 16 bits"},
    {"SC_rgb_rle_32bit_2frame.dcm", "32-bit samples: images hold at most 16 bits"},
    {"badVR.dcm", "32-bit samples: images hold at most 16 bits"},
    {"rtdose.dcm", "32-bit samples: images hold at most 16 bits"},
    {"rtdose_1frame.dcm", "32-bit samples: images hold at most 16 bits"},
    {"rtdose_expb.dcm", "32-bit samples: images hold at most 16 bits"},
    {"rtdose_expb_1frame.dcm", "32-bit samples: images hold at most 16 bits"},
    {"rtdose_rle.dcm", "32-bit samples: images hold at most 16 bits"},
    {"rtdose_rle_1frame.dcm", "32-bit samples: images hold at most 16 bits"},
    {"liver_1frame.dcm", "1-bit packed samples: images hold whole bytes"},
    {"liver_expb_1frame.dcm", "1-bit packed samples: images hold whole bytes"},
    {"SC_ybr_full_422_uncompressed.dcm",
     "native YBR_FULL_422: the native decoder does not expand subsampled colour"},
    // Subsampled chroma is YCbCr, whatever the label: DCMTK's default reads the label alone.
    {"SC_rgb_jpeg_lossy_gdcm.dcm", "JPEG labelled RGB with subsampled chroma: DCMTK keeps it as RGB"},
};

// Compares the exact file name; null means that the file takes part in the comparison.
const char* ReasonLeftOut(const std::string& name) {
    for (const LeftOut& entry : NotCompared)
        if (name == entry.file)
            return entry.reason;
    return nullptr;
}

} // namespace

// Frame 0 of every file pydicom ships, as we show it, beside DCMTK's rendering with the same window
// and the same output depth.
TEST(DicomImageLoaderIndependent, FrameZeroOfPydicomsFilesEqualsDcmtksRendering) {
    if (!OrvaneTest::HaveTool("dcmj2pnm"))
        GTEST_SKIP() << "dcmj2pnm (DCMTK) is not installed";
    const std::string folder = PydicomTestFiles();
    if (folder.empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    OrvaneTest::ScopedTempDir dir;
    int compared = 0;
    for (const std::string& name : OrvaneTest::FileNames(folder)) {
        // The length is tested first, because size() - 4 would wrap around for a shorter name.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".dcm") != 0)
            continue;
        SCOPED_TRACE(name);
        if (const char* reason = ReasonLeftOut(name)) {
            std::cout << name << ": not compared, " << reason << "\n";
            continue;
        }
        const std::string path = folder + "/" + name;
        NxImage image;
        DicomImageInfo info;
        const bool ours = LoadFile(path, image, 0, 0, true, &info);
        // The window we used, in the modality's values.
        const auto [centre, width] = info.windows.windows.empty() ? std::pair<int, int>(0, 0) : info.windows.windows[0];
        const bool grey = ours && image.channels == 1;
        // The output depth follows our image, so both sides use the same range of levels. When we
        // could not load the file, 8 merely lets DCMTK try, to find out whether it can.
        std::vector<std::string> command = {"dcmj2pnm", "+opn", std::to_string(ours ? image.bits : 8u)};
        // Colour images get no window argument, since a window applies to grey values.
        if (grey) {
            command.insert(command.end(), {"+Ww", std::to_string(centre), std::to_string(width)});
        }
        const std::string out = dir.File(name + ".pnm");
        command.insert(command.end(), {path, out});
        const OrvaneTest::ToolResult dcmtk = OrvaneTest::RunTool(command, OrvaneTest::ToolErrors::Capture);
        // Asked before our own result: a file that neither side can read is no failure, but one
        // that only DCMTK reads is.
        if (!dcmtk.Succeeded()) {
            std::cout << name << ": DCMTK cannot render it, not compared\n";
            continue;
        }
        if (!ours) {
            // Records the failure and goes on with the next file, whereas the ASSERT checks below
            // end the whole test.
            ADD_FAILURE() << "DCMTK renders it, we do not load it";
            continue;
        }
        Pnm pnm;
        ASSERT_TRUE(ReadAsciiPnm(OrvaneTest::ReadFile(out), pnm));
        // The sizes must agree before the loops, which index the parsed samples by our width and
        // height.
        ASSERT_EQ(pnm.width, image.width);
        ASSERT_EQ(pnm.height, image.height);
        ASSERT_EQ(pnm.channels, int(image.channels));
        int differing = 0;
        int largest = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                for (int c = 0; c < pnm.channels; ++c) {
                    // The parsed samples are interleaved while ours lie in planes. In a colour
                    // image 4 wide, x = 2, y = 1, channel 1 is sample (1 * 4 + 2) * 3 + 1 = 19.
                    const int theirs = pnm.samples[(std::size_t(y) * image.width + x) * pnm.channels + c];
                    const int difference = std::abs(Sample(image, c, x, y) - theirs);
                    largest = std::max(largest, difference);
                    // A difference of one level is accepted, as two renderers may round
                    // differently; the largest one is kept for the message.
                    differing += difference > 1 ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(differing, 0) << "largest difference " << largest << ", window " << centre << "/" << width;
        ++compared;
    }
    // Keeps the test from passing when each file was left out or could not be rendered.
    EXPECT_GT(compared, 0) << "no file of " << folder << " could be compared";
}
