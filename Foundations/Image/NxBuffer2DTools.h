#pragma once

#include <cstdint>

class BufferTools;
class NxBuffer2D;

// Whole-buffer forms of the BufferTools operations, channel by channel over the source's size. A
// missing argument, no channels or a storage width other than 8 or 16 gives false; a later channel's
// failure leaves the earlier ones written.

bool CopyBorderBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int left, int right,
                      int top, int bottom);
bool MirrorBorderBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int left,
                        int right, int top, int bottom, bool reflect);
// Modes: 0 none, 1 left-right, 2 top-bottom, 3 both. Source and destination may be the same buffer.
bool MirrorBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int mode);
bool MirrorBufferLeftRight(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination);
bool MirrorBufferTopBottom(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination);
bool MirrorBufferBoth(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination);
// Interpolation 0 bicubic, 1 bilinear, 2 nearest; results stay within the destination's range.
bool ResizeBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int interpolation);
// The background (or zeros) goes into the target, then the overlay at `position` (top-left corner,
// (0, 0) when null), blended through its alpha when it has one.
struct NxPoint {
    int x = 0;
    int y = 0;
};
bool ComposeBuffer(BufferTools* tools, const NxBuffer2D* background, const NxBuffer2D* overlay, NxBuffer2D* target,
                   const NxPoint* position);

// A negative replacement value means the bound itself.
bool ThresholdBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int low, int high,
                     int lowValue, int highValue);
bool ThresholdInPlaceBuffer(BufferTools* tools, NxBuffer2D* buffer, int low, int high, int lowValue, int highValue);
// Samples in low..high (exactly low when low = high) become insideValue, the others outsideValue.
bool BinarizeBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int low, int high,
                    int outsideValue, int insideValue);
bool FilterBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int filterType,
                  int maskSize);
bool FilterMinBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int maskSize);
bool FilterMaxBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int maskSize);
bool FilterMeanBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int maskSize);
bool FilterMedianBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int maskSize);
bool FilterGradientBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int maskSize);

bool AbsDiffBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination);
bool AddBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination,
               int constant);
// first + constant - second, saturated.
bool SubtractBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination,
                    int constant);
bool MultiplyBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination,
                    int shift);
// (a + b) >> 1.
bool AverageBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination);
// 0 sum, 1 difference, 2 absolute difference, 3 average, 4 product.
bool CombineBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination,
                   int operation);

bool AddConstantBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int value);
bool MultiplyConstantBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int factor,
                            int shift, bool checkRange);
// The value must lie in the source's range.
bool XorConstantBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int value);
bool OrConstantBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int value);
bool AndConstantBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int value);
// value * factor + addend through float, rounded and clamped to the destination's range.
bool LinearBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, float factor, float addend);
// (numerator / v) >> shift, capped at the destination's range when `saturate`.
bool ReciprocalBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int numerator,
                      int shift, bool saturate);
