/*
 * Puts together the text dumps from which dump2dcm writes the test images, one element to a line.
 * Each image starts with the same identifying lines and ends with the same kind of pixel lines,
 * and its own elements stand between them. Lines a caller adds go in just before the pixels, at
 * the top level of the data set. The functions only return text and keep no state, and the fixed
 * UIDs let a test work out the names it expects.
 */
#pragma once

#include "DicomDump.h"

#include <cstdio>
#include <string>

// DICOM images written by DCMTK's dump2dcm for the image tests: a 3-frame X-ray 3D image whose frame 1
// alone has a plane position of its own, a CT slice and a secondary capture, each with the lines given.
namespace ImagesTest {

const char* const XRay3DSeries = "1.2.826.0.1.3680043.2.1143.114.3";
const char* const XRay3DInstance = "1.2.826.0.1.3680043.2.1143.114.4";
const char* const CtInstance = "1.2.826.0.1.3680043.2.1143.114.14";

inline std::string PatientLines(const std::string& sopClass, const std::string& instance, const std::string& series) {
    // An empty instance leaves the whole UID line out, which makes the file without a UID. The
    // parentheses keep the choice to that one line, as + binds tighter than ?:.
    return "(0008,0016) UI [" + sopClass + "]\n" + (instance.empty() ? "" : "(0008,0018) UI [" + instance + "]\n") +
           "(0008,0060) CS [CT]\n(0008,0070) LO [Maker]\n(0010,0010) PN [Doe^Jane]\n(0010,0020) LO [P114]\n"
           "(0020,000d) UI [1.2.826.0.1.3680043.2.1143.114.2]\n(0020,000e) UI [" + series + "]\n";
}

// Frames of 2 by 2 samples, four for each frame, numbered on through the frames. With 12 bits the
// largest value is 4095, so at most ten frames fit: the last sample of the tenth is 4000.
inline std::string PixelLines(int frames) {
    // Sample i holds 100 (i + 1), written as dump2dcm reads words: in hexadecimal.
    std::string words;
    char word[16];
    for (int i = 0; i < frames * 4; ++i) {
        // Sample 0, of value 100, becomes 0064, and sample 4, the first of frame 1, of value 500,
        // becomes 01f4.
        std::snprintf(word, sizeof word, "%04x", 100 * (i + 1));
        words += (i == 0 ? "" : "\\") + std::string(word);
    }
    // The number of frames is not stated here, so an image of more than one must state it itself.
    return "(0028,0002) US 1\n(0028,0004) CS [MONOCHROME2]\n(0028,0010) US 2\n(0028,0011) US 2\n"
           "(0028,0100) US 16\n(0028,0101) US 12\n(0028,0102) US 11\n(0028,0103) US 0\n(7fe0,0010) OW " +
           words + "\n";
}

// Image Type ORIGINAL\PRIMARY\ANGULAR\RESAMPLED\AXIAL; shared frame anatomy the temporomandibular joint,
// laterality L, or, with a side letter per frame, each frame's own anatomy of that joint on its side and
// none shared; window 1000 / 3000; shared plane position (0, 0, 0), frame 1's (1, 2, 3).
inline std::string XRay3DDump(const std::string& more = std::string(),
                              const std::string& frameSides = std::string()) {
    // With undefined lengths the closing lines alone end an item or a sequence, so each one opened
    // below needs its own, the inner before the outer.
    const std::string item = "(fffe,e000) na (Item with undefined length)\n";
    const std::string itemEnd = "(fffe,e00d) na (ItemDelimitationItem)\n";
    const std::string sequenceEnd = "(fffe,e0dd) na (SequenceDelimitationItem)\n";
    const auto sequence = [](const char* tag) { return std::string(tag) + " SQ (Sequence with undefined length)\n"; };
    // Two sequences, one within the other: the region's code is closed first, so that the side
    // lands beside the region in the outer item and not within it.
    const auto anatomy = [&](char side) {
        return sequence("(0020,9071)") + item + "(0008,2218) SQ (Sequence with undefined length)\n" + item +
               "(0008,0100) SH [T-15290]\n(0008,0102) SH [SRT]\n(0008,0104) LO [Temporomandibular joint]\n" +
               itemEnd + sequenceEnd + "(0020,9072) CS [" + side + "]\n" + itemEnd + sequenceEnd;
    };
    // A text that is not empty needs a letter for each of the three frames, as it is indexed by
    // frame: "RLU" gives frame 1 the L.
    const auto own = [&](int frame) {
        return frameSides.empty() ? std::string() : anatomy(frameSides[static_cast<std::size_t>(frame)]);
    };
    // Holds for every frame that has no group of its own: anatomy, position, orientation, spacing
    // and window, in this order. With sides per frame the anatomy is left out.
    const std::string shared = (frameSides.empty() ? anatomy('L') : std::string()) + sequence("(0020,9113)") +
                               item + "(0020,0032) DS [0\\0\\0]\n" + itemEnd + sequenceEnd +
                               sequence("(0020,9116)") + item + "(0020,0037) DS [1\\0\\0\\0\\1\\0]\n" +
                               itemEnd + sequenceEnd + sequence("(0028,9110)") + item +
                               "(0018,0050) DS [0.5]\n(0028,0030) DS [0.5\\0.5]\n" + itemEnd + sequenceEnd +
                               sequence("(0028,9132)") + item +
                               "(0028,1050) DS [1000]\n(0028,1051) DS [3000]\n" + itemEnd + sequenceEnd;
    // The same index in all three frames; their order in the sequence is what numbers them.
    const std::string content = sequence("(0020,9111)") + item + "(0020,9157) UL 1\n" + itemEnd + sequenceEnd;
    // One item per frame, in frame order; only the middle one has a position.
    const std::string perFrame = item + content + own(0) + itemEnd + item + content +
                                 sequence("(0020,9113)") + item + "(0020,0032) DS [1\\2\\3]\n" + itemEnd +
                                 sequenceEnd + own(1) + itemEnd + item + content + own(2) + itemEnd;
    // The 3 of the number of frames, the three items per frame and the 3 given to PixelLines must
    // change together.
    return PatientLines("1.2.840.10008.5.1.4.1.1.13.1.2", XRay3DInstance, XRay3DSeries) +
           "(0008,0008) CS [ORIGINAL\\PRIMARY\\ANGULAR\\RESAMPLED\\AXIAL]\n(0028,0008) IS [3]\n" +
           sequence("(5200,9229)") + item + shared + itemEnd + sequenceEnd + sequence("(5200,9230)") + perFrame +
           sequenceEnd + more + PixelLines(3);
}

// A single slice with its geometry directly in the data set and no window. Its kind stands in the
// fourth value of Image Type, where the X-ray 3D image has it in the third.
inline std::string CtDump(const std::string& instance, const std::string& more = std::string()) {
    return PatientLines("1.2.840.10008.5.1.4.1.1.2", instance, "1.2.826.0.1.3680043.2.1143.114.13") +
           "(0008,0008) CS [ORIGINAL\\PRIMARY\\AXIAL\\ANGULAR\\CORONAL]\n(0018,0050) DS [0.5]\n"
           "(0020,0032) DS [4\\5\\6]\n(0020,0037) DS [1\\0\\0\\0\\1\\0]\n(0028,0030) DS [0.5\\0.5]\n" +
           more + PixelLines(1);
}

// Has a window but no position, orientation or spacing. The window differs from the volume's 1000
// / 3000, so a test can tell whose it read.
inline std::string CaptureDump() {
    return PatientLines("1.2.840.10008.5.1.4.1.1.7", "1.2.826.0.1.3680043.2.1143.114.24",
                        "1.2.826.0.1.3680043.2.1143.114.23") +
           "(0008,0008) CS [DERIVED\\SECONDARY]\n(0028,1050) DS [700]\n(0028,1051) DS [900]\n" + PixelLines(1);
}

} // namespace ImagesTest
