#pragma once

class NxBuffer2D;

// Buffers to and from 8-bit byte arrays of toolkit images. Strides are the byte arrays' row strides;
// on the buffer side its own pitch is used. False, with nothing written, when the layouts do not fit.

// 8-bit RGB triplets: grey (alpha ignored) tripled, colour (alpha ignored) interleaved.
bool NxBufferToRGB24(const NxBuffer2D* buffer, unsigned char* destination, const int& destinationStride);
// 8-bit samples of a one-channel buffer.
bool NxBufferToGray8(const NxBuffer2D* buffer, unsigned char* destination, const int& destinationStride);
// Triplets into planes 0, 1, 2, scaled to `bits` (1 to 16) significant bits.
bool NxRGB24ToBuffer(const unsigned char* source, int width, int height, const int& sourceStride,
                     NxBuffer2D* buffer, int bits);
// Grey samples into plane 0, scaled to `bits` (1 to 16) significant bits.
bool NxGray8ToBuffer(const unsigned char* source, int width, int height, const int& sourceStride,
                     NxBuffer2D* buffer, int bits);
