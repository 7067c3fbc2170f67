/*
 * Runs filters, convolutions, colour conversion, histograms, look-up tables, range percentages,
 * fills, copies and border frames on image planes held in plain memory. The public methods are
 * thin: they choose the sample type and hand the work to the templates below or to the kernels of
 * BufferToolsKernels and PixelKernels. Opening and closing are the exception, as they chain two of
 * the public filters through a temporary plane. Widths, masks and margins count samples, while
 * pitches count bytes for both sample sizes. Failure is reported as false, except by the
 * percentage methods, which have no separate error result.
 */
#include "BufferTools.h"

#include "PixelKernels/ColourKernels.h"
#include "PixelKernels/LookUpKernels.h"
#include "PlaneKernels.h"
#include "SquareFilters.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

using namespace BufferToolsKernels;

namespace {

// Shared body of the five Convolve methods. ConvolveInner computes the samples whose kernel window
// lies inside the image, and the remaining frame is then copied from the source.
template <class T, class K>
bool RunConvolution(const T* src, T* dst, int32_t width, int32_t height, const K* kernel, int32_t kernelWidth,
                    int32_t kernelHeight, int32_t divisor, bool checkDivisor, int32_t anchorX,
                    int32_t anchorY, int32_t srcPitch, int32_t dstPitch) {
    // Working in place is refused, because later windows would read neighbours that had already
    // been overwritten. The test catches equal start addresses; planes that overlap in another way
    // are for the caller to avoid.
    if (!src || !dst || !kernel || static_cast<const void*>(src) == static_cast<const void*>(dst))
        return false;
    // This check comes before the size test, so a zero or negative divisor fails even where the
    // result would have been a plain copy. The float method has no divisor and switches the check
    // off.
    if (checkDivisor && divisor <= 0)
        return false;
    // A kernel that is empty or larger than the image is not an error: the source is copied
    // unchanged, as with a 5 by 5 kernel on an image 4 samples wide. An image of zero width or
    // height also ends here, since a kernel side of 1 already exceeds it.
    if (kernelWidth <= 0 || kernelHeight <= 0 || kernelWidth > width || kernelHeight > height)
        return CopyPlane(src, dst, width, height, srcPitch, dstPitch);
    // The anchor is turned into four margins once, and both steps below use the same ones.
    // Computing them separately could leave a gap or an overlap between the filtered area and the
    // copied frame.
    const KernelBorders b = BordersFromAnchor(kernelWidth, kernelHeight, anchorX, anchorY);
    if (!ConvolveInner(src, dst, width, height, kernel, kernelWidth, kernelHeight, divisor, b, srcPitch,
                       dstPitch))
        return false;
    // Reached only after the inner pass has succeeded; the copy's own result becomes the result of
    // the whole convolution.
    return CopyBorderPlane(src, dst, width, height, b.left, b.right, b.top, b.bottom, srcPitch, dstPitch);
}

// The array pointer is tested before its entries, so a null array gives false without being read.
inline bool PlanesPresent(const uint8_t* const* planes) {
    return planes && planes[0] && planes[1] && planes[2];
}

// A temporary plane for the two-step filters: rows of the width rounded up to 8 samples, 32-byte aligned.
template <class T>
bool RunTwoFilters(BufferTools& tools,
                   bool (BufferTools::*first)(const T*, T*, const int32_t&, const int32_t&, const int32_t&,
                                              const int32_t&, const int32_t&),
                   bool (BufferTools::*second)(const T*, T*, const int32_t&, const int32_t&, const int32_t&,
                                               const int32_t&, const int32_t&),
                   const T* src, T* dst, int32_t width, int32_t height, int32_t mask, int32_t srcPitch,
                   int32_t dstPitch) {
    // A width of 13 gives 16 samples, hence a pitch of 16 bytes for 8-bit and 32 bytes for 16-bit
    // samples. The 32-byte alignment holds for the start of the block, not necessarily for each
    // row: 8-bit rows 16 bytes apart alternate. A negative width counts as 0.
    const int32_t rounded = (std::max(width, 0) + 7) / 8 * 8;
    const int32_t tempPitch = rounded * static_cast<int32_t>(sizeof(T));
    // The product is formed in size_t so that a large plane does not overflow 32 bits, and the
    // height is clamped first because a negative one would convert to a huge size. For 13 by 5
    // samples of 8 bits this gives 80 bytes, which the next step rounds up to 96.
    const size_t bytes = static_cast<size_t>(tempPitch) * static_cast<size_t>(std::max(height, 1));
    // aligned_alloc wants a size that is a multiple of the alignment.
    void* block = std::aligned_alloc(32, (bytes + 31) / 32 * 32);
    // Without memory the destination is left untouched.
    if (!block)
        return false;
    T* temp = static_cast<T*>(block);
    // The second filter runs only if the first succeeded, so it does not read a plane that was
    // never filled. The temporary plane takes its own pitch as destination of the first step and
    // as source of the second. Since it lies between them, neither step works in place even when
    // src and dst are the same plane.
    const bool ok = (tools.*first)(src, temp, width, height, mask, srcPitch, tempPitch) &&
                    (tools.*second)(temp, dst, width, height, mask, tempPitch, dstPitch);
    // The block is released on both outcomes, which is why the result is stored first.
    std::free(block);
    return ok;
}

// Counts how often each sample value occurs. The bins are cleared first, so counts do not add up
// over several calls. A bin count of zero is accepted and counts nothing, but the histogram
// pointer must still be present.
template <class T>
bool HistogramPlane(const T* src, int32_t width, int32_t height, int32_t pitch, int32_t* histogram,
                    int32_t binCount) {
    if (!src || !histogram || binCount < 0)
        return false;
    std::fill_n(histogram, binCount, 0);
    // Samples beyond the last bin are not counted: nothing is written outside the histogram.
    const uint32_t bins = static_cast<uint32_t>(binCount);
    // Decides once per plane whether the bound test can be dropped from the inner loop. For 8-bit
    // samples 256 bins are enough, as 256 exceeds the largest value 255; with 255 bins the value
    // 255 has no bin and the checked loop is used. For 16-bit samples the limit is 65536 bins.
    const bool everySampleFits = bins > std::numeric_limits<T>::max();
    for (int32_t y = 0; y < height; ++y) {
        const T* row = RowAt(src, pitch, y);
        if (everySampleFits) {
            for (int32_t x = 0; x < width; ++x)
                ++histogram[row[x]];
        } else {
            // With 100 bins a sample of 99 is counted and a sample of 100 is skipped, so here the
            // bins may add up to less than the number of samples.
            for (int32_t x = 0; x < width; ++x)
                if (row[x] < bins)
                    ++histogram[row[x]];
        }
    }
    return true;
}

} // namespace

// Prepares the YUV tables only on request. PrepareYuvTables receives no object, so the tables are
// not part of this instance.
BufferTools::BufferTools(bool buildColourTables) {
    if (buildColourTables)
        PixelKernels::PrepareYuvTables();
}

// ---- Square-mask filters ----

bool BufferTools::FilterMean8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                               const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) {
    // The pattern of all the square filters: RunSquareFilter gets the arguments together with a
    // callable that does the filtering proper. The lambda captures the parameters by reference, so
    // it is valid only while this call lasts and must not be kept.
    return RunSquareFilter(src, dst, width, height, mask, srcPitch, dstPitch, false,
                           [&] { return MeanFilter(src, dst, width, height, mask, srcPitch, dstPitch); });
}

// MeanFilter picks its sample type from the pointers, so the call reads the same as for 8 bits.
// The mask still counts samples and the pitches still count bytes.
bool BufferTools::FilterMean16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                                const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                                const int32_t& dstPitch) {
    return RunSquareFilter(src, dst, width, height, mask, srcPitch, dstPitch, false,
                           [&] { return MeanFilter(src, dst, width, height, mask, srcPitch, dstPitch); });
}

// MinOp turns the shared MinMaxFilter into a minimum; the maximum methods differ only in passing
// MaxOp. Filter8u also uses this method as a step of opening and closing, so a change here alters
// those results too.
bool BufferTools::FilterMin8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                              const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) {
    return RunSquareFilter(src, dst, width, height, mask, srcPitch, dstPitch, false, [&] {
        return MinMaxFilter<MinOp>(src, dst, width, height, mask, srcPitch, dstPitch);
    });
}

bool BufferTools::FilterMin16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                               const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                               const int32_t& dstPitch) {
    return RunSquareFilter(src, dst, width, height, mask, srcPitch, dstPitch, false, [&] {
        return MinMaxFilter<MinOp>(src, dst, width, height, mask, srcPitch, dstPitch);
    });
}

// Has the same parameter list as the minimum, which lets RunTwoFilters take either one as its
// first or second step.
bool BufferTools::FilterMax8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                              const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) {
    return RunSquareFilter(src, dst, width, height, mask, srcPitch, dstPitch, false, [&] {
        return MinMaxFilter<MaxOp>(src, dst, width, height, mask, srcPitch, dstPitch);
    });
}

bool BufferTools::FilterMax16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                               const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                               const int32_t& dstPitch) {
    return RunSquareFilter(src, dst, width, height, mask, srcPitch, dstPitch, false, [&] {
        return MinMaxFilter<MaxOp>(src, dst, width, height, mask, srcPitch, dstPitch);
    });
}

bool BufferTools::FilterMedian8u(const uint8_t* src, uint8_t* dst, const int32_t& width,
                                 const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                                 const int32_t& dstPitch) {
    return RunSquareFilter(src, dst, width, height, mask, srcPitch, dstPitch, false,
                           [&] { return MedianFilter(src, dst, width, height, mask, srcPitch, dstPitch); });
}

bool BufferTools::FilterMedian16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                                  const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                                  const int32_t& dstPitch) {
    return RunSquareFilter(src, dst, width, height, mask, srcPitch, dstPitch, false,
                           [&] { return MedianFilter(src, dst, width, height, mask, srcPitch, dstPitch); });
}

// The gradient pair passes true where the other square filters pass false. Keep the flag equal in
// the 8-bit and 16-bit versions, or the two depths will be handled differently.
bool BufferTools::FilterGradient8u(const uint8_t* src, uint8_t* dst, const int32_t& width,
                                   const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                                   const int32_t& dstPitch) {
    return RunSquareFilter(src, dst, width, height, mask, srcPitch, dstPitch, true,
                           [&] { return GradientFilter(src, dst, width, height, mask, srcPitch, dstPitch); });
}

bool BufferTools::FilterGradient16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                                    const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                                    const int32_t& dstPitch) {
    return RunSquareFilter(src, dst, width, height, mask, srcPitch, dstPitch, true,
                           [&] { return GradientFilter(src, dst, width, height, mask, srcPitch, dstPitch); });
}

// Chooses the filter at run time. A type without a case returns false and leaves the destination
// alone. A new type needs a case here and in Filter16u, and a name in GetFilterName.
bool BufferTools::Filter8u(FilterType type, const uint8_t* src, uint8_t* dst, const int32_t& width,
                           const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                           const int32_t& dstPitch) {
    switch (type) {
    case FilterTypeMin:
        return FilterMin8u(src, dst, width, height, mask, srcPitch, dstPitch);
    case FilterTypeMax:
        return FilterMax8u(src, dst, width, height, mask, srcPitch, dstPitch);
    case FilterTypeMean:
        return FilterMean8u(src, dst, width, height, mask, srcPitch, dstPitch);
    case FilterTypeGradient:
        return FilterGradient8u(src, dst, width, height, mask, srcPitch, dstPitch);
    case FilterTypeMedian:
        return FilterMedian8u(src, dst, width, height, mask, srcPitch, dstPitch);
    // Minimum first, then maximum, removes bright details smaller than the mask. Away from the
    // border, a row 0 0 9 0 0 with a mask of 3 becomes all 0 in the first step, and the second
    // cannot bring the 9 back.
    case FilterTypeOpening:
        return RunTwoFilters<uint8_t>(*this, &BufferTools::FilterMin8u, &BufferTools::FilterMax8u, src, dst,
                                      width, height, mask, srcPitch, dstPitch);
    // The reverse order fills small dark gaps: 9 9 0 9 9 becomes all 9 after the maximum, and the
    // minimum keeps it so. Swapping the two method pointers would turn closing into opening.
    case FilterTypeClosing:
        return RunTwoFilters<uint8_t>(*this, &BufferTools::FilterMax8u, &BufferTools::FilterMin8u, src, dst,
                                      width, height, mask, srcPitch, dstPitch);
    default:
        return false;
    }
}

// Follows the same mapping as Filter8u; the temporary plane of the two-step cases has twice the
// bytes per row for the same width.
bool BufferTools::Filter16u(FilterType type, const uint16_t* src, uint16_t* dst, const int32_t& width,
                            const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                            const int32_t& dstPitch) {
    switch (type) {
    case FilterTypeMin:
        return FilterMin16u(src, dst, width, height, mask, srcPitch, dstPitch);
    case FilterTypeMax:
        return FilterMax16u(src, dst, width, height, mask, srcPitch, dstPitch);
    case FilterTypeMean:
        return FilterMean16u(src, dst, width, height, mask, srcPitch, dstPitch);
    case FilterTypeGradient:
        return FilterGradient16u(src, dst, width, height, mask, srcPitch, dstPitch);
    case FilterTypeMedian:
        return FilterMedian16u(src, dst, width, height, mask, srcPitch, dstPitch);
    case FilterTypeOpening:
        return RunTwoFilters<uint16_t>(*this, &BufferTools::FilterMin16u, &BufferTools::FilterMax16u, src,
                                       dst, width, height, mask, srcPitch, dstPitch);
    case FilterTypeClosing:
        return RunTwoFilters<uint16_t>(*this, &BufferTools::FilterMax16u, &BufferTools::FilterMin16u, src,
                                       dst, width, height, mask, srcPitch, dstPitch);
    default:
        return false;
    }
}

const char* BufferTools::GetFilterName(FilterType type) {
    // The type's number is the index, so the order of the names must match the values of
    // FilterType: 0 gives Min, 3 gives Gradient and 6 gives Median.
    static const char* const names[] = {"Min", "Max", "Mean", "Gradient", "Opening", "Closing", "Median"};
    // The quotient is the number of names, 7 here, so the upper bound follows when a name is
    // added. Negative values and values from 7 up get the fallback text. The results are string
    // literals, which the caller must not free.
    if (type < 0 || type >= static_cast<FilterType>(sizeof names / sizeof names[0]))
        return "Unknown filter";
    return names[type];
}

// ---- Convolutions ----

bool BufferTools::Convolve8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                             const int32_t* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                             const int32_t& divisor, const int32_t& anchorX, const int32_t& anchorY,
                             const int32_t& srcPitch, const int32_t& dstPitch) {
    // Integer weights need the divisor to bring the sum back into range: nine weights of 1 over
    // samples of 100 sum to 900, and a divisor of 9 restores 100. The true asks for the divisor to
    // be checked.
    return RunConvolution(src, dst, width, height, kernel, kernelWidth, kernelHeight, divisor, true, anchorX,
                          anchorY, srcPitch, dstPitch);
}

bool BufferTools::Convolve16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                              const int32_t* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                              const int32_t& divisor, const int32_t& anchorX, const int32_t& anchorY,
                              const int32_t& srcPitch, const int32_t& dstPitch) {
    return RunConvolution(src, dst, width, height, kernel, kernelWidth, kernelHeight, divisor, true, anchorX,
                          anchorY, srcPitch, dstPitch);
}

// The signed sample type reaches the kernel code through template deduction; the checks and the
// copied frame are those of the unsigned versions.
bool BufferTools::Convolve8s(const int8_t* src, int8_t* dst, const int32_t& width, const int32_t& height,
                             const int32_t* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                             const int32_t& divisor, const int32_t& anchorX, const int32_t& anchorY,
                             const int32_t& srcPitch, const int32_t& dstPitch) {
    return RunConvolution(src, dst, width, height, kernel, kernelWidth, kernelHeight, divisor, true, anchorX,
                          anchorY, srcPitch, dstPitch);
}

bool BufferTools::Convolve16s(const int16_t* src, int16_t* dst, const int32_t& width, const int32_t& height,
                              const int32_t* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                              const int32_t& divisor, const int32_t& anchorX, const int32_t& anchorY,
                              const int32_t& srcPitch, const int32_t& dstPitch) {
    return RunConvolution(src, dst, width, height, kernel, kernelWidth, kernelHeight, divisor, true, anchorX,
                          anchorY, srcPitch, dstPitch);
}

// Has no divisor parameter, so the caller must scale the weights beforehand: a 3 by 3 mean needs
// weights of one ninth. The fixed 1 merely fills the shared parameter.
bool BufferTools::Convolve32f(const float* src, float* dst, const int32_t& width, const int32_t& height,
                              const float* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                              const int32_t& anchorX, const int32_t& anchorY, const int32_t& srcPitch,
                              const int32_t& dstPitch) {
    return RunConvolution(src, dst, width, height, kernel, kernelWidth, kernelHeight, 1, false, anchorX,
                          anchorY, srcPitch, dstPitch);
}

// ---- RGB and YUV ----

bool BufferTools::RGBToYUV8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                             const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    // Each image consists of three separate planes that share one pitch, and a single absent plane
    // fails the call before anything is written.
    if (!src || !dst || !PlanesPresent(src) || !PlanesPresent(dst))
        return false;
    // Works row by row through the pitches, so padding between rows is stepped over. A height of
    // zero or less converts nothing and still returns true.
    for (int32_t y = 0; y < height; ++y)
        PixelKernels::RgbToYuvRow(RowAt(src[0], srcPitch, y), RowAt(src[1], srcPitch, y),
                                  RowAt(src[2], srcPitch, y), RowAt(dst[0], dstPitch, y),
                                  RowAt(dst[1], dstPitch, y), RowAt(dst[2], dstPitch, y), width);
    return true;
}

// The inverse direction, with the same plane checks and the same order of the three planes on both
// sides.
bool BufferTools::YUVToRGB8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                             const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    if (!src || !dst || !PlanesPresent(src) || !PlanesPresent(dst))
        return false;
    for (int32_t y = 0; y < height; ++y)
        PixelKernels::YuvToRgbRow(RowAt(src[0], srcPitch, y), RowAt(src[1], srcPitch, y),
                                  RowAt(src[2], srcPitch, y), RowAt(dst[0], dstPitch, y),
                                  RowAt(dst[1], dstPitch, y), RowAt(dst[2], dstPitch, y), width);
    return true;
}

// ---- Histograms, look-up tables, percentages ----

bool BufferTools::Histogram8u(const uint8_t* src, const int32_t& width, const int32_t& height,
                              const int32_t& pitch, int32_t* histogram, int32_t binCount) {
    // A histogram of 256 bins has room for each possible 8-bit value; a shorter one drops the
    // samples above its end.
    return HistogramPlane(src, width, height, pitch, histogram, binCount);
}

// Full coverage takes 65536 bins here. For data of 12 significant bits 4096 are enough, at the
// price of one comparison per sample.
bool BufferTools::Histogram16u(const uint16_t* src, const int32_t& width, const int32_t& height,
                               const int32_t& pitch, int32_t* histogram, int32_t binCount) {
    return HistogramPlane(src, width, height, pitch, histogram, binCount);
}

// A short table: samples beyond it read its last entry, never memory after it.
bool BufferTools::ApplyLut8u(const uint8_t* src, uint8_t* dst, const uint8_t* table, int32_t entries,
                             const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                             const int32_t& dstPitch) {
    // An empty table is refused because it has no last entry to fall back on. The test also guards
    // the cast below, where a negative count would become a huge unsigned one.
    if (!src || !dst || !table || entries <= 0)
        return false;
    PixelKernels::LookUp(src, dst, table, static_cast<uint32_t>(entries), width, height, srcPitch, dstPitch);
    return true;
}

// With 4096 entries, a sample of 5000 reads entry 4095.
bool BufferTools::ApplyLut16u(const uint16_t* src, uint16_t* dst, const uint16_t* table, int32_t entries,
                              const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                              const int32_t& dstPitch) {
    if (!src || !dst || !table || entries <= 0)
        return false;
    PixelKernels::LookUp(src, dst, table, static_cast<uint32_t>(entries), width, height, srcPitch, dstPitch);
    return true;
}

// A count of -1 is turned into 0 percent, so a caller cannot tell that case from an image without
// a sample in the range.
float BufferTools::PercentInRange8u(const uint8_t* src, const int32_t& width, const int32_t& height,
                                    const int32_t& low, const int32_t& high, const int32_t& pitch) {
    const int32_t count = CountInRange8u(src, width, height, low, high, pitch);
    if (count == -1)
        return 0.0f;
    // The constant 100.0 moves the product into double before it can overflow: 50 million samples
    // times 100 would not fit 32 bits. For 640 by 480 samples with 76800 in range the result is
    // 25.
    return static_cast<float>(count * 100.0 / (static_cast<double>(width) * height));
}

float BufferTools::PercentInRange16u(const uint16_t* src, const int32_t& width, const int32_t& height,
                                     const int32_t& low, const int32_t& high, const int32_t& pitch) {
    const int32_t count = CountInRange16u(src, width, height, low, high, pitch);
    if (count == -1)
        return 0.0f;
    // Width and height are multiplied as doubles as well, since 50000 by 50000 samples already
    // exceed the range of int32_t.
    return static_cast<float>(count * 100.0 / (static_cast<double>(width) * height));
}

// ---- Regions and border frames ----

bool BufferTools::Set8u(uint8_t* dst, const int32_t& width, const int32_t& height, const uint8_t& value,
                        const int32_t& pitch) {
    return SetPlane(dst, width, height, value, pitch);
}

// Only the sample type differs from Set8u: the width counts 16-bit samples, while the pitch
// remains in bytes.
bool BufferTools::Set16u(uint16_t* dst, const int32_t& width, const int32_t& height, const uint16_t& value,
                         const int32_t& pitch) {
    return SetPlane(dst, width, height, value, pitch);
}

bool BufferTools::Copy8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                         const int32_t& srcPitch, const int32_t& dstPitch) {
    return CopyPlane(src, dst, width, height, srcPitch, dstPitch);
}

// Passes the width in samples, as CopyPlane is given typed pointers; doubling it here, as
// CopyBorder16u does, would copy twice the row.
bool BufferTools::Copy16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                          const int32_t& srcPitch, const int32_t& dstPitch) {
    return CopyPlane(src, dst, width, height, srcPitch, dstPitch);
}

bool BufferTools::CopyBorder8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                               const int32_t& left, const int32_t& right, const int32_t& top,
                               const int32_t& bottom, const int32_t& srcPitch, const int32_t& dstPitch) {
    // For 8-bit planes samples and bytes coincide, so the margins go to the byte routine
    // unchanged.
    return CopyBorderBytes(src, dst, width, height, left, right, top, bottom, srcPitch, dstPitch);
}

bool BufferTools::CopyBorder16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                                const int32_t& height, const int32_t& left, const int32_t& right,
                                const int32_t& top, const int32_t& bottom, const int32_t& srcPitch,
                                const int32_t& dstPitch) {
    // Copying does not depend on sample values, so the 16-bit frame is handled as bytes. Only
    // horizontal measures double: a width of 100 with a left margin of 3 becomes 200 and 6. Top
    // and bottom count rows and the pitches are already in bytes, so they must stay as they are.
    const int32_t byteWidth = width * 2;
    const int32_t byteLeft = left * 2;
    const int32_t byteRight = right * 2;
    return CopyBorder8u(reinterpret_cast<const uint8_t*>(src), reinterpret_cast<uint8_t*>(dst), byteWidth,
                        height, byteLeft, byteRight, top, bottom, srcPitch, dstPitch);
}

bool BufferTools::SetBorder8u(uint8_t* dst, const int32_t& width, const int32_t& height, const int32_t& left,
                              const int32_t& right, const int32_t& top, const int32_t& bottom,
                              const uint8_t& value, const int32_t& pitch) {
    return SetBorderPlane(dst, width, height, left, right, top, bottom, value, pitch);
}

// Cannot take the byte route of CopyBorder16u: a value such as 0x1234 has two different bytes, so
// the frame must be written in whole 16-bit samples.
bool BufferTools::SetBorder16u(uint16_t* dst, const int32_t& width, const int32_t& height,
                               const int32_t& left, const int32_t& right, const int32_t& top,
                               const int32_t& bottom, const uint16_t& value, const int32_t& pitch) {
    return SetBorderPlane(dst, width, height, left, right, top, bottom, value, pitch);
}
