/*
 * Runs three per-sample operations over 16-bit volumes by cutting each volume into runs of whole
 * slices and handing every run to a row kernel. Each public function refuses null blocks first,
 * then accepts an empty volume as done, then starts the runs. Where a kernel has a wide and a
 * plain form, the choice is made once per call, before the work is split.
 */
#include "Visualization/Processing/DiffusionSampleOperations.h"

#include "Visualization/Processing/VolumeKernelRows.h"

namespace Visualization::Processing {

namespace {

// work(first, count) over runs of consecutive samples, one run of slices per piece.
template <class Work> void ForSamples(const VolumeDimensionVector& dims, Work&& work) {
    // Both factors are widened before the product, which could overflow an int: 50000 x 50000 is
    // 2500000000.
    const size_t slice = static_cast<size_t>(dims.width) * static_cast<size_t>(dims.height);
    // The end of a range is exclusive. With slices of 512 x 512, the range 2 to 5 starts at sample
    // 524288 and covers 786432 samples.
    KernelRows::ForRanges(dims.depth, [&](int first, int last, int) {
        work(static_cast<size_t>(first) * slice, static_cast<size_t>(last - first) * slice);
    });
}

KERNEL_AVX2 void FluxWeightsAvx2(const uint16_t* weights, uint16_t* values, size_t n, double scale,
                                 int bias) {
    KernelRows::FluxWeightsRow(weights, values, values, n, scale, bias);
}

void FluxWeightsPlain(const uint16_t* weights, uint16_t* values, size_t n, double scale, int bias) {
    KernelRows::FluxWeightsRow(weights, values, values, n, scale, bias);
}

KERNEL_AVX2 void BiasedUpdateAvx2(uint16_t* values, const uint16_t* update, size_t n, float dt) {
    KernelRows::BiasedUpdateRow(values, update, n, dt);
}

void BiasedUpdatePlain(uint16_t* values, const uint16_t* update, size_t n, float dt) {
    KernelRows::BiasedUpdateRow(values, update, n, dt);
}

} // namespace

bool ApplyLut16(const uint16_t* indices, uint16_t* output, const VolumeDimensionVector& dims,
                const uint16_t* table, size_t tableLength) {
    // A 16-bit index is at most 65535, so this one length check covers every sample.
    if (indices == nullptr || output == nullptr || table == nullptr || tableLength < 65536)
        return false;
    if (dims.Count() == 0)
        return true;
    ForSamples(dims, [&](size_t first, size_t count) {
        KernelRows::LookUpRow(indices + first, output + first, count, table);
    });
    return true;
}

bool ApplyFluxWeights(const uint16_t* weights, uint16_t* values, const VolumeDimensionVector& dims,
                      double scale, int bias) {
    if (weights == nullptr || values == nullptr)
        return false;
    if (dims.Count() == 0)
        return true;
    const auto row = KernelRows::WideVectors() ? FluxWeightsAvx2 : FluxWeightsPlain;
    // At scale 1/2048 and bias 32767, a weight of 1024 halves the offset: 32867 becomes 32767 + 50
    // = 32817.
    ForSamples(dims,
               [&](size_t first, size_t count) { row(weights + first, values + first, count, scale, bias); });
    return true;
}

bool AddBiasedUpdate(uint16_t* values, const uint16_t* update, const VolumeDimensionVector& dims, float dt) {
    if (values == nullptr || update == nullptr)
        return false;
    if (dims.Count() == 0)
        return true;
    const auto row = KernelRows::WideVectors() ? BiasedUpdateAvx2 : BiasedUpdatePlain;
    // An intensity of 100 with update 32777 and dt 0.25 gives 102.5, stored as 102.
    ForSamples(dims, [&](size_t first, size_t count) { row(values + first, update + first, count, dt); });
    return true;
}

} // namespace Visualization::Processing
