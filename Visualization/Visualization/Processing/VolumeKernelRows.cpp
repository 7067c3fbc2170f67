/*
 * Obtains scratch memory for the volume kernels, decides whether their AVX2 form runs, and turns a
 * convolution kernel into the plan that the row loops follow. PlaneKernel::Prepare must succeed
 * before PlaneRow uses the plan, since it fixes the computed region and the choice between 32-bit
 * folded sums and 64-bit tap sums.
 */
#include "Visualization/Processing/VolumeKernelRows.h"

#include <sys/mman.h>

#include <atomic>
#include <new>

namespace Visualization::Processing::KernelRows {

namespace {

std::atomic<bool> g_WideVectorsAllowed{true};

// The two length conditions keep both margins' reflections inside the computed region: size 5 with
// anchor 2 needs 7 samples, where the region is 2 .. 4, position 0 reads 4 and position 6 reads 2.
bool FitsWithMargins(int length, int size, int anchor) {
    return size >= 1 && anchor >= 0 && anchor < size && length >= size + anchor &&
           length >= 2 * size - anchor - 1;
}

} // namespace

ScratchBlock AllocateScratch(size_t bytes) {
    constexpr size_t HugePage = size_t(2) << 20;
    void* block = nullptr;
    if (bytes >= HugePage) {
        // aligned_alloc wants a size that is a multiple of the alignment, so 3 MiB becomes 4 MiB.
        const size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
        block = std::aligned_alloc(HugePage, rounded);
        // Only a hint: without huge pages the block is as good, only slower to map and release.
        if (block != nullptr)
            madvise(block, rounded, MADV_HUGEPAGE);
    } else {
        // malloc(0) may return null, which would be taken for a failure below.
        block = std::malloc(bytes > 0 ? bytes : 1);
    }
    if (block == nullptr)
        throw std::bad_alloc();
    return ScratchBlock(static_cast<unsigned char*>(block));
}

bool WideVectors() {
    static const bool available = __builtin_cpu_supports("avx2");
    // Relaxed order is enough, as the flag guards no other data.
    return available && g_WideVectorsAllowed.load(std::memory_order_relaxed);
}

void SetWideVectors(bool allowed) {
    g_WideVectorsAllowed.store(allowed, std::memory_order_relaxed);
}

bool PlaneKernel::Prepare(const NxConvolutionKernel& kernel, Axis columns, Axis rows,
                          const VolumeDimensionVector& dims) {
    if (!kernel.IsValid() || kernel.GetDivisor() <= 0 || kernel.GetCoefficients() == nullptr)
        return false;
    u = columns;
    v = rows;
    kw = kernel.GetWidth();
    kh = kernel.GetHeight();
    ax = kernel.GetAnchorX();
    ay = kernel.GetAnchorY();
    if (!FitsWithMargins(Length(dims, u), kw, ax) || !FitsWithMargins(Length(dims, v), kh, ay))
        return false;
    // The last position where the whole kernel fits: length 10, width 5 and anchor 2 give 7.
    lastU = Length(dims, u) - kw + ax;
    lastV = Length(dims, v) - kh + ay;
    width = dims.width;
    divisor = kernel.GetDivisor();
    divider.Prepare(divisor);
    coefficients.assign(kernel.GetCoefficients(), kernel.GetCoefficients() + static_cast<size_t>(kw) * kh);
    // Exact 32-bit sums while no sum of the kernel over 16-bit samples can leave them.
    int64_t bound = 0;
    for (int32_t c : coefficients) {
        // Coefficient magnitudes summing to 32768 still fit (2147450880); 32769 do not.
        bound += std::abs(static_cast<int64_t>(c)) * 65535;
        if (bound > std::numeric_limits<int32_t>::max())
            break;
    }
    wide = bound > std::numeric_limits<int32_t>::max();
    // Non-negative coefficients keep the sums in the range Divider requires, and the symmetry
    // makes the kernel's half turn change nothing.
    folded = kw % 2 == 1 && kh % 2 == 1 && ax == kw / 2 && ay == kh / 2 &&
             std::all_of(coefficients.begin(), coefficients.end(), [](int32_t c) { return c >= 0; });
    for (int row = 0; row < kh && folded; ++row)
        for (int column = 0; column < kw && folded; ++column)
            folded =
                At(row, column) == At(kh - 1 - row, column) && At(row, column) == At(row, kw - 1 - column);
    return true;
}

} // namespace Visualization::Processing::KernelRows
