#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The IJG builds of 8, 12 and 16 bits that DCMTK carries, on whole frames in memory. Samples are
// interleaved, one byte each for 8 bits and two (machine order) above.

// Decodes `stream` into `frame`, whose size must be the frame's; false on any error. A stream that runs
// out of data decodes to its end, as libjpeg's own sources let it. The stream is only read.
bool NxDcmtkDecodeFrame(int precision, const unsigned char* stream, size_t streamSize, unsigned char* frame,
                        size_t frameSize);

// Encodes one frame; lossless uses predictor 1 without point transform. Precision 16 is lossless only.
bool NxDcmtkEncodeFrame(int precision, bool lossless, int quality, int width, int height, int channels,
                        std::vector<unsigned char>& frame, std::vector<unsigned char>& stream);
