#pragma once

#include <string>
#include <vector>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcxfer.h>

namespace OrvaneTest {

// The one frame of a compressed image to be judged by DCMTK's decoders.
struct EncapsulatedFrame {
    int width = 0;
    int height = 0;
    // 1 for MONOCHROME2, 3 for RGB with its samples colour by pixel.
    int samplesPerPixel = 1;
    int bitsAllocated = 8;
    int bitsStored = 8;
};

// Writes, with DCMTK, a single-frame secondary-capture file whose pixel data is the stream as its
// one fragment (padded to even length) after an empty offset table, in the compressed transfer
// syntax given. False when DCMTK cannot save it.
bool WriteEncapsulatedDicom(const std::string& path, const std::vector<unsigned char>& stream,
                            const EncapsulatedFrame& frame, E_TransferSyntax syntax);

// Writes, with DCMTK, a CT image of that many frames (one series of one patient, "Crafted^Frames", of
// 0.3 mm cubic voxels), each frame the stream given as its one fragment after an empty offset table, in
// the compressed transfer syntax given: a volume of any size in a file of the stream's size times the
// frames. False when DCMTK cannot save it.
bool WriteEncapsulatedCtFrames(const std::string& path, const std::vector<unsigned char>& stream,
                               const EncapsulatedFrame& frame, int frames, E_TransferSyntax syntax);

} // namespace OrvaneTest
