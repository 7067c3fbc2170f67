#pragma once

#include <cstdint>

class BufferTools;
class NxBuffer2D;
class NxImage;

// Whole-buffer forms of the plane operations of BufferTools: each checks its buffers, picks the 8- or
// 16-bit form (or the float form) from the storage width and calls it once per channel. A missing
// argument, no channels or another storage width gives false. Values given as (value, shift) go
// through ShiftAndClamp of the buffer they are written into.

// Blending; a mask is an 8-bit buffer whose plane c modulo its channel count weights channel c.
bool BlendMaskBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second,
                     const NxBuffer2D* mask, NxBuffer2D* destination);
bool BlendConstantBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, int weight,
                         int weightShift, NxBuffer2D* destination);
bool BlendOnValueBuffer(BufferTools* tools, int value, int valueShift, const NxBuffer2D* source,
                        const NxBuffer2D* mask, NxBuffer2D* destination);
bool BlendValueBuffer(BufferTools* tools, const NxBuffer2D* source, int value, int valueShift,
                      const NxBuffer2D* mask, NxBuffer2D* destination);
// (firstWeight * a + secondWeight * b + half) >> shift, clamped to the destination's range; the half is
// added only for shifts of 2 or more.
bool WeightedSumBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second,
                       NxBuffer2D* destination, const int& firstWeight, const int& secondWeight, const int& shift);

// Values are taken in turn, one per channel; no list means 0.
bool SetBuffer(BufferTools* tools, NxBuffer2D* buffer, const int* values, int count, int shift);
bool SetBuffer(BufferTools* tools, NxBuffer2D* buffer, int value, int shift);
bool SetBorderBuffer(BufferTools* tools, NxBuffer2D* buffer, int left, int right, int top, int bottom,
                     const int* values, int count, int shift);
bool SetBorderBuffer(BufferTools* tools, NxBuffer2D* buffer, int left, int right, int top, int bottom,
                     int value, int shift);

// Statistics of one channel.
bool MinPlane(BufferTools* tools, const NxBuffer2D* buffer, int* min, int channel);
bool MaxPlane(BufferTools* tools, const NxBuffer2D* buffer, int* max, int channel);
bool MinMaxPlane(BufferTools* tools, const NxBuffer2D* buffer, int* min, int* max, int channel);
bool MeanPlane(BufferTools* tools, const NxBuffer2D* buffer, double* mean, int channel);
bool MeanStdDevPlane(BufferTools* tools, const NxBuffer2D* buffer, double* mean, double* stdDev, int channel);
bool CountInRangePlane(BufferTools* tools, const NxBuffer2D* buffer, int low, int high, int* count,
                       int channel);

// 32-bit float buffers: exactly 32 significant bits.
bool IsFloat32(const NxBuffer2D* buffer);
bool CreateFloat32Image(NxImage* image, int width, int height, unsigned channels, int alignment = 0);
bool Add32fBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination);
bool Sub32fBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination);
bool Mul32fBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination);
bool LinearCombination32fBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second,
                                NxBuffer2D* destination, float a, float b);
bool AddC32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, float value);
bool MulC32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, float value);
bool DivC32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, float value);
bool MulAddC32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, float factor,
                      float addend);
bool MinMax32fPlane(BufferTools* tools, const NxBuffer2D* buffer, float* min, float* max, int channel);
bool MinMax32fBuffer(BufferTools* tools, const NxBuffer2D* buffer, float* min, float* max);
bool Convolve32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination,
                       const float* kernel, int kernelWidth, int kernelHeight);
bool Zero32fBuffer(BufferTools* tools, NxBuffer2D* buffer);
bool Copy32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, bool allChannels);
