#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The IJG builds of 8, 12 and 16 bits that DCMTK carries, on whole frames in memory. Samples are
// interleaved, one byte each for 8 bits and two (machine order) above.

// Decodes `stream` (which the call may pad) into `frame`, whose size must be the frame's; false on any
// error, including a stream that runs out of data.
bool NxDcmtkDecodeFrame(int precision, std::vector<unsigned char>& stream, std::vector<unsigned char>& frame);

// Encodes one frame; lossless uses predictor 1 without point transform. Precision 16 is lossless only.
bool NxDcmtkEncodeFrame(int precision, bool lossless, int quality, int width, int height, int channels,
                        std::vector<unsigned char>& frame, std::vector<unsigned char>& stream);
