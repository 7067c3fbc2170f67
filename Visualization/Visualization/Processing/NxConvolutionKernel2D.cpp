/*
 * Builds integer Gaussian kernels from normalised float weights and convolves image slices with
 * them. A kernel carries its coefficients, its anchor and a divisor equal to the coefficients'
 * sum. Convolution yields only the region where the whole kernel fits, so ConvolveSlice then fills
 * the margins by reflecting that region. All size and layout checks come first, because mirroring
 * addresses samples by width alone.
 */
#include "Visualization/Processing/NxConvolutionKernel2D.h"

#include "Image/NxBuffer2D.h"
#include "Visualization/Processing/Volume3DRoutines.h"

#include <cmath>
#include <cstring>

namespace Visualization::Processing {

namespace {

// The 2D kernel of the largest sigma would hold (2^18)^2 coefficients: a request past this many is
// taken as one that cannot be allocated.
constexpr int64_t MostCoefficients = int64_t(1) << 26;

// Whether the region the kernel computes covers the reflections of the margins along one axis.
bool MarginsFit(int length, int kernelSize, int anchor) {
    // The first bound keeps the left reflection inside the computed region, the second the right
    // one. A kernel of 5 anchored at 2 needs at least 7 samples by both.
    return kernelSize >= 1 && anchor >= 0 && anchor < kernelSize && length >= kernelSize + anchor &&
           length >= 2 * kernelSize - anchor - 1;
}

template <class T>
bool Mirror(T* samples, int width, int height, int kernelWidth, int kernelHeight, int anchorX, int anchorY) {
    if (samples == nullptr || !MarginsFit(width, kernelWidth, anchorX) ||
        !MarginsFit(height, kernelHeight, anchorY))
        return false;
    // Last computed column and row. With width 10, kernel 5 and anchor 2, columns 2 to 7 are
    // computed; column 0 then copies 4, 1 copies 3, 8 copies 6 and 9 copies 5. The edge sample
    // itself is not repeated.
    const int right = width - kernelWidth + anchorX;
    const int bottom = height - kernelHeight + anchorY;
    const size_t stride = static_cast<size_t>(width);
    // Columns first, within the computed rows; then whole rows, which carries the columns' reflections
    // into the corners.
    for (int y = anchorY; y <= bottom; ++y) {
        T* row = samples + static_cast<size_t>(y) * stride;
        for (int x = 0; x < anchorX; ++x)
            row[x] = row[2 * anchorX - x];
        for (int x = right + 1; x < width; ++x)
            row[x] = row[2 * right - x];
    }
    // Source rows lie within the computed rows and target rows outside them, so the copies never
    // overlap.
    for (int y = 0; y < anchorY; ++y)
        std::memcpy(samples + static_cast<size_t>(y) * stride,
                    samples + static_cast<size_t>(2 * anchorY - y) * stride, stride * sizeof(T));
    for (int y = bottom + 1; y < height; ++y)
        std::memcpy(samples + static_cast<size_t>(y) * stride,
                    samples + static_cast<size_t>(2 * bottom - y) * stride, stride * sizeof(T));
    return true;
}

} // namespace

std::vector<float> GaussianKernelWeights(float sigma) {
    // Written as negated comparisons so that NaN is refused as well.
    if (!(sigma > 0.0f) || !(sigma <= MaximumKernelSigma))
        return {};
    const int n = GaussianKernelSize(sigma);
    const int r = (n - 1) / 2;
    std::vector<float> weights(static_cast<size_t>(n));
    const long double twiceVariance =
        2.0L * static_cast<long double>(sigma) * static_cast<long double>(sigma);
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        const long double d = static_cast<long double>(static_cast<float>(i - r));
        weights[static_cast<size_t>(i)] = static_cast<float>(std::exp(-(d * d) / twiceVariance));
        sum += weights[static_cast<size_t>(i)];
    }
    // Scales the weights to add up to 1, within float rounding.
    for (float& w : weights)
        w /= sum;
    return weights;
}

NxConvolutionKernel2D::~NxConvolutionKernel2D() = default;

bool NxConvolutionKernel2D::MakeLine(float sigma, bool row) {
    // Released first, so a refused sigma leaves no old kernel behind.
    Release();
    const std::vector<float> g = GaussianKernelWeights(sigma);
    const int n = static_cast<int>(g.size());
    if (n == 0 || !Create(row ? n : 1, row ? 1 : n))
        return false;
    int32_t* coefficients = GetCoefficients();
    int64_t sum = 0;
    for (int i = 0; i < n; ++i) {
        // Fixed point with the fraction cut off. Weights 0.3, 0.4, 0.3 become 307, 409, 307, and
        // the divisor is their sum 1023, not 1024, so the cut-off parts do not dim the result.
        coefficients[i] = static_cast<int32_t>(1024.0f * g[static_cast<size_t>(i)]);
        sum += coefficients[i];
    }
    // The other axis has size 1 and anchor 0, so it gets no margins.
    SetAnchor(row ? n / 2 : 0, row ? 0 : n / 2);
    SetDivisor(static_cast<int32_t>(sum));
    return true;
}

bool NxConvolutionKernel2D::MakeGaussianRow(float sigma) {
    return MakeLine(sigma, true);
}

bool NxConvolutionKernel2D::MakeGaussianColumn(float sigma) {
    return MakeLine(sigma, false);
}

bool NxConvolutionKernel2D::MakeGaussian2D(float sigma) {
    Release();
    const std::vector<float> g = GaussianKernelWeights(sigma);
    const int n = static_cast<int>(g.size());
    // The product is taken in 64 bits so that it cannot overflow before the comparison; n may be
    // 8192 at most.
    if (n == 0 || int64_t(n) * n > MostCoefficients || !Create(n, n))
        return false;
    const long double g0 = g[0];
    // Chosen so that the corner, the product of two end weights, still reaches 1 after truncation.
    // Weights 0.25, 0.5, 0.25 give s = 17, a corner of 1, an edge of 2 and a centre of 4, with
    // divisor 16.
    const long double s = std::trunc(1.0L / (g0 * g0) + 1.0L);
    int32_t* coefficients = GetCoefficients();
    int64_t sum = 0;
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j) {
            const long double product = static_cast<long double>(g[static_cast<size_t>(j)]) * s *
                                        static_cast<long double>(g[static_cast<size_t>(k)]);
            const int32_t c = static_cast<int32_t>(product);
            coefficients[static_cast<size_t>(k) * n + j] = c;
            sum += c;
        }
    SetAnchor(n / 2, n / 2);
    SetDivisor(static_cast<int32_t>(sum));
    return true;
}

bool MirrorMargins(uint8_t* samples, int width, int height, int kernelWidth, int kernelHeight, int anchorX,
                   int anchorY) {
    return Mirror(samples, width, height, kernelWidth, kernelHeight, anchorX, anchorY);
}

bool MirrorMargins(uint16_t* samples, int width, int height, int kernelWidth, int kernelHeight, int anchorX,
                   int anchorY) {
    return Mirror(samples, width, height, kernelWidth, kernelHeight, anchorX, anchorY);
}

bool MirrorMargins(int16_t* samples, int width, int height, int kernelWidth, int kernelHeight, int anchorX,
                   int anchorY) {
    // Mirroring only copies samples, so the signed values pass unchanged through the unsigned
    // type.
    return Mirror(reinterpret_cast<uint16_t*>(samples), width, height, kernelWidth, kernelHeight, anchorX,
                  anchorY);
}

bool MirrorMargins(uint32_t* samples, int width, int height, int kernelWidth, int kernelHeight, int anchorX,
                   int anchorY) {
    return Mirror(samples, width, height, kernelWidth, kernelHeight, anchorX, anchorY);
}

bool ConvolveSlice(BufferTools* tools, const NxBuffer2D& source, NxBuffer2D& destination,
                   NxConvolutionKernel& kernel) {
    const int kind = SampleKind(destination.isUnsigned, static_cast<int>(destination.GetStorageBytes()));
    // The margins are addressed with the width as the row stride, and reflected from the computed region:
    // both must hold before anything is written.
    const int64_t rowBytes = int64_t(destination.width) * destination.GetStorageBytes();
    if (kind == 0 || destination.channels != 1 || destination.GetPitch() != rowBytes ||
        source.GetPitch() != int64_t(source.width) * source.GetStorageBytes() ||
        !MarginsFit(destination.width, kernel.GetWidth(), kernel.GetAnchorX()) ||
        !MarginsFit(destination.height, kernel.GetHeight(), kernel.GetAnchorY()))
        return false;
    // A failed convolution returns before the margins are touched.
    if (!ConvolveBuffer(tools, &source, &destination, &kernel))
        return false;
    unsigned char* samples = destination.GetPlane(0);
    const int w = destination.width, h = destination.height, kw = kernel.GetWidth(), kh = kernel.GetHeight(),
              ax = kernel.GetAnchorX(), ay = kernel.GetAnchorY();
    // Only the sample size matters from here on: kind 1 is mirrored as bytes, 2 and 3 as 16-bit
    // samples, the remaining kinds as 32-bit ones.
    switch (kind) {
    case 1:
        return Mirror(samples, w, h, kw, kh, ax, ay);
    case 2:
    case 3:
        return Mirror(reinterpret_cast<uint16_t*>(samples), w, h, kw, kh, ax, ay);
    default:
        return Mirror(reinterpret_cast<uint32_t*>(samples), w, h, kw, kh, ax, ay);
    }
}

} // namespace Visualization::Processing
