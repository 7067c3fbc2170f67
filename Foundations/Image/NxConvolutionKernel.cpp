/*
 * Builds integer filter masks, turns them into one another, stores them as text and runs them over
 * image buffers. Box, Gaussian, copied, transposed, multiplied and loaded kernels get their
 * storage from Create, which drops the old contents and sets a box; the caller then overwrites
 * coefficients, anchor and divisor. Weights stay integers over a common divisor, and floats are
 * derived only for 32-bit samples. ConvolveBuffer applies one kernel channel by channel, and
 * ConvolveBufferRepeated chains several, feeding each result into the next pass.
 */
#include "Image/NxConvolutionKernel.h"

#include "BufferTools/BufferTools.h"
#include "Image/NxBuffer2D.h"
#include "Image/NxCopyBuffer.h"
#include "Image/NxPlaneAccess.h"
#include "Image/NxTextFile.h"
#include "Image/NxTextLineReader.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

using NxPlaneAccess::Plane;

// The result of CopyTo is dropped, so an empty source or a failed allocation shows up only as an
// empty kernel here; callers who must know can test IsValid.
NxConvolutionKernel::NxConvolutionKernel(const NxConvolutionKernel& other) {
    other.CopyTo(*this);
}

NxConvolutionKernel& NxConvolutionKernel::operator=(const NxConvolutionKernel& other) {
    other.CopyTo(*this);
    return *this;
}

bool NxConvolutionKernel::Create(int32_t width, int32_t height) {
    Release();
    // The product is taken in 64 bits so that it cannot wrap before the test: 65536 x 32768 is
    // 2^31, one more than the limit, and is refused. The int products below rely on this. Since
    // Release ran first, a refused size also leaves the kernel empty.
    if (width <= 0 || height <= 0 || int64_t(width) * height > 0x7FFFFFFF)
        return false;
    try {
        m_Coefficients.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 1);
    } catch (const std::bad_alloc&) {
        Release();
        return false;
    }
    m_Width = width;
    m_Height = height;
    // Halving rounds down, so width 5 puts the anchor on column 2, the true middle, and width 4
    // also on column 2, just right of it.
    m_AnchorX = width / 2;
    m_AnchorY = height / 2;
    m_Divisor = width * height;
    return true;
}

// Solves exp(-d * d / (2 * sigma * sigma)) = 0.5 / tail for d and cuts the curve there. With
// sigmaHundredths 100 and tail 256, sigma is 1, the reach about 3.53, r is 3 and the row has 7
// weights. Transpose gives the matching column for the second pass of a separable blur.
bool NxConvolutionKernel::CreateGaussian(int32_t sigmaHundredths, double tail) {
    Release();
    const double sigma = sigmaHundredths / 100.0;
    // The negated comparisons catch NaN as well. A tail of 0.5 or less would put the cut at or
    // above the peak, where the root has no positive solution. Both cases give the single weight 1
    // over 1, which changes nothing.
    if (!(sigma > 0.0) || !(tail > 0.5))
        return Create(1, 1);
    const double reach = sigma * std::sqrt(-2.0 * std::log(0.5 / tail));
    // Checked before the cast to int32_t, which is undefined for an infinite or huge double. It
    // also keeps n below two million.
    if (!(reach < 1.0e6))
        return false;
    const int32_t r = static_cast<int32_t>(std::floor(reach));
    if (r == 0)
        return Create(1, 1);
    const int32_t n = 2 * r + 1;
    if (!Create(n, 1))
        return false;
    m_AnchorX = r;
    m_AnchorY = 0;
    std::vector<double> g(static_cast<size_t>(n));
    double S = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const double d = i - r;
        g[static_cast<size_t>(i)] = std::exp(-d * d / (2.0 * sigma * sigma));
        S += g[static_cast<size_t>(i)];
    }
    int32_t divisor = 0;
    for (int32_t i = 0; i < n; ++i) {
        // Each weight is rounded on its own, so the total can miss 65535: sigma 1 with r = 3 gives
        // 26152, 15862, 3539 and 291 from the centre outwards, 65536 in all. The divisor is
        // therefore summed from the rounded weights, which keeps flat image areas at their level.
        m_Coefficients[static_cast<size_t>(i)] = static_cast<int32_t>(std::floor(65535.0 * g[static_cast<size_t>(i)] / S + 0.5));
        divisor += m_Coefficients[static_cast<size_t>(i)];
    }
    m_Divisor = divisor;
    return true;
}

bool NxConvolutionKernel::Release() {
    const bool had = !m_Coefficients.empty();
    // Swapping with a temporary gives the memory back at once; clear() would keep the capacity.
    std::vector<int32_t>().swap(m_Coefficients);
    std::vector<float>().swap(m_Normalized);
    m_Width = m_Height = m_AnchorX = m_AnchorY = m_Divisor = 0;
    return had;
}

bool NxConvolutionKernel::IsValid() const {
    return m_Width > 0 && m_Height > 0 && m_Divisor != 0 && !m_Coefficients.empty();
}

// Copying onto itself must return early, because Create would wipe the coefficients about to be
// read. An empty source empties the target and returns false. The float table is not carried over,
// as GetNormalized rebuilds it.
bool NxConvolutionKernel::CopyTo(NxConvolutionKernel& other) const {
    if (&other == this)
        return true;
    if (m_Coefficients.empty()) {
        other.Release();
        return false;
    }
    if (!other.Create(m_Width, m_Height))
        return false;
    other.m_AnchorX = m_AnchorX;
    other.m_AnchorY = m_AnchorY;
    other.m_Divisor = m_Divisor;
    other.m_Coefficients = m_Coefficients;
    return true;
}

// Target must be another object, since Create destroys its old contents before the source is read.
// A 3 x 1 row with anchor (1, 0) becomes a 1 x 3 column with anchor (0, 1).
bool NxConvolutionKernel::Transpose(const NxConvolutionKernel& source, NxConvolutionKernel& target) {
    if (!source.IsValid() || &source == &target)
        return false;
    if (!target.Create(source.m_Height, source.m_Width))
        return false;
    for (int32_t y = 0; y < target.m_Height; ++y)
        for (int32_t x = 0; x < target.m_Width; ++x)
            target.m_Coefficients[static_cast<size_t>(y * target.m_Width + x)] =
                source.m_Coefficients[static_cast<size_t>(x * source.m_Width + y)];
    target.m_AnchorX = source.m_AnchorY;
    target.m_AnchorY = source.m_AnchorX;
    target.m_Divisor = source.m_Divisor;
    return true;
}

// The width of a must equal the height of b, as in any matrix product. The column 1 2 1 times the
// row 1 2 1 gives a 3 x 3 mask with 4 in the centre and the divisor 16. The horizontal anchor
// comes from b and the vertical one from a, the factors that set those dimensions.
bool NxConvolutionKernel::Multiply(const NxConvolutionKernel& a, const NxConvolutionKernel& b,
                                   NxConvolutionKernel& target) {
    if (!a.IsValid() || !b.IsValid() || a.m_Width != b.m_Height || &target == &a || &target == &b)
        return false;
    if (!target.Create(b.m_Width, a.m_Height))
        return false;
    int64_t sum = 0;
    for (int32_t y = 0; y < a.m_Height; ++y)
        for (int32_t x = 0; x < b.m_Width; ++x) {
            int64_t v = 0;
            for (int32_t k = 0; k < a.m_Width; ++k)
                v += int64_t(a.m_Coefficients[static_cast<size_t>(y * a.m_Width + k)]) *
                     b.m_Coefficients[static_cast<size_t>(k * b.m_Width + x)];
            target.m_Coefficients[static_cast<size_t>(y * target.m_Width + x)] = static_cast<int32_t>(v);
            sum += v;
        }
    target.m_Divisor = static_cast<int32_t>(sum);
    target.m_AnchorX = b.m_AnchorX;
    target.m_AnchorY = a.m_AnchorY;
    return true;
}

bool NxConvolutionKernel::IsCentered() const {
    return m_Width % 2 == 1 && m_Height % 2 == 1 && m_AnchorX == m_Width / 2 && m_AnchorY == m_Height / 2;
}

// True when filtering would give back the input: the centre weight equals the divisor and the rest
// are zero, such as 7 over 7. Demanding a positive weight keeps 0 over 0 from passing.
bool NxConvolutionKernel::IsIdentity() const {
    if (m_Coefficients.empty())
        return false;
    if (m_Width == 1 && m_Height == 1)
        return m_Coefficients[0] > 0 && m_Coefficients[0] == m_Divisor;
    if (!IsCentered() || m_Coefficients.size() % 2 == 0)
        return false;
    const size_t centre = static_cast<size_t>(m_AnchorY * m_Width + m_AnchorX);
    for (size_t i = 0; i < m_Coefficients.size(); ++i)
        if (i == centre ? !(m_Coefficients[i] > 0 && m_Coefficients[i] == m_Divisor) : m_Coefficients[i] != 0)
            return false;
    return true;
}

int64_t NxConvolutionKernel::GetSum() const {
    int64_t sum = 0;
    for (int32_t v : m_Coefficients)
        sum += v;
    return sum;
}

// The pointer belongs to the kernel and dies with the next Create or Release. Refilling on each
// call picks up weights edited through GetCoefficients.
const float* NxConvolutionKernel::GetNormalized() {
    if (IsValid()) {
        m_Normalized.resize(m_Coefficients.size());
        for (size_t i = 0; i < m_Coefficients.size(); ++i)
            m_Normalized[i] = static_cast<float>(m_Coefficients[i]) / static_cast<float>(m_Divisor);
    }
    return m_Normalized.empty() ? nullptr : m_Normalized.data();
}

// Compares the stored numbers, not the filter they describe: 1 over 2 and 2 over 4 count as
// different.
bool NxConvolutionKernel::IsEqual(const NxConvolutionKernel& other) const {
    return m_Width == other.m_Width && m_Height == other.m_Height && m_AnchorX == other.m_AnchorX &&
           m_AnchorY == other.m_AnchorY && m_Divisor == other.m_Divisor && m_Coefficients == other.m_Coefficients;
}

// Size, anchor, rows and divisor must keep this order, because Load reads them back by position.
bool NxConvolutionKernel::ToText(std::string& text) const {
    text.clear();
    if (!IsValid())
        return false;
    text += "# width & height of filter\n" + std::to_string(m_Width) + " " + std::to_string(m_Height) + "\n";
    text += "# filter anchor\n" + std::to_string(m_AnchorX) + " " + std::to_string(m_AnchorY) + "\n";
    text += "# filter coefficients\n";
    for (int32_t y = 0; y < m_Height; ++y) {
        for (int32_t x = 0; x < m_Width; ++x)
            text += std::to_string(m_Coefficients[static_cast<size_t>(y * m_Width + x)]) + " ";
        text += "\n";
    }
    text += "# common divisor of above coefficients\n" + std::to_string(static_cast<uint32_t>(m_Divisor)) + "\n";
    return true;
}

bool NxConvolutionKernel::Save(const std::string& path) const {
    return WriteTableFile(*this, path);
}

// A file that cannot be opened, or whose size or anchor is out of range, leaves the present kernel
// as it was. Once Create has run, a failure leaves it empty instead of half filled.
bool NxConvolutionKernel::Load(const std::string& path) {
    NxTextLineReader reader(path);
    if (!reader.IsOpen())
        return false;
    int size[2] = {0, 0}, anchor[2] = {0, 0};
    if (!reader.ReadInts(size, 2) || size[0] <= 0 || size[1] <= 0 || int64_t(size[0]) * size[1] > (1 << 24))
        return false;
    if (!reader.ReadInts(anchor, 2) || anchor[0] < 0 || anchor[0] >= size[0] || anchor[1] < 0 ||
        anchor[1] >= size[1])
        return false;
    if (!Create(size[0], size[1]))
        return false;
    SetAnchor(anchor[0], anchor[1]);
    for (int32_t y = 0; y < m_Height; ++y)
        if (!reader.ReadInts(&m_Coefficients[static_cast<size_t>(y * m_Width)], m_Width)) {
            Release();
            return false;
        }
    const int divisor = reader.ReadInt(0);
    // INT32_MIN is refused because its absolute value does not fit an int.
    if (divisor == 0 || divisor == INT32_MIN) {
        Release();
        return false;
    }
    m_Divisor = std::abs(divisor);
    // The sign moves from the divisor to the weights: 8 over -4 is kept as -8 over 4, the same
    // ratio.
    if (divisor < 0)
        for (int32_t& v : m_Coefficients)
            v = -v;
    return true;
}

// Entries start out empty and must be filled one by one. A count of 0 succeeds and gives an empty
// list.
bool NxConvolutionKernelArray::Create(int count) {
    Release();
    if (count < 0)
        return false;
    try {
        m_Kernels.resize(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool NxConvolutionKernelArray::Release() {
    const bool had = !m_Kernels.empty();
    std::vector<NxConvolutionKernel>().swap(m_Kernels);
    return had;
}

bool ConvolveBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* target, NxConvolutionKernel* kernel) {
    // Plane addresses are compared too, as two buffer objects can share pixels. In place, filtered
    // samples would be read again as input for their neighbours.
    if (!tools || !source || !target || source == target || source->GetPlane(0) == target->GetPlane(0))
        return false;
    // Must come before the IsValid test, which would refuse an empty kernel instead of letting it
    // act as a plain copy.
    if (!kernel || int64_t(kernel->GetWidth()) * kernel->GetHeight() == 0)
        return CopyBuffer(tools, source, target);
    if (!source->FitsIn(*target) || !kernel->IsValid() || source->channels == 0)
        return false;
    const NxBuffer2D& s = *source;
    NxBuffer2D& d = *target;
    const int32_t kw = kernel->GetWidth(), kh = kernel->GetHeight(), ax = kernel->GetAnchorX(),
                  ay = kernel->GetAnchorY(), div = kernel->GetDivisor();
    const int32_t* k = kernel->GetCoefficients();
    const float* kf = s.GetStorageBits() == 32 ? kernel->GetNormalized() : nullptr;
    for (int c = 0; c < static_cast<int>(s.channels); ++c) {
        bool ok = false;
        switch (s.GetStorageBits()) {
        case 8:
            ok = s.isUnsigned ? tools->Convolve8u(Plane<const uint8_t>(s, c), Plane<uint8_t>(d, c), s.width, s.height,
                                                  k, kw, kh, div, ax, ay, s.GetPitch(), d.GetPitch())
                              : tools->Convolve8s(Plane<const int8_t>(s, c), Plane<int8_t>(d, c), s.width, s.height,
                                                  k, kw, kh, div, ax, ay, s.GetPitch(), d.GetPitch());
            break;
        case 16:
            ok = s.isUnsigned ? tools->Convolve16u(Plane<const uint16_t>(s, c), Plane<uint16_t>(d, c), s.width,
                                                   s.height, k, kw, kh, div, ax, ay, s.GetPitch(), d.GetPitch())
                              : tools->Convolve16s(Plane<const int16_t>(s, c), Plane<int16_t>(d, c), s.width,
                                                   s.height, k, kw, kh, div, ax, ay, s.GetPitch(), d.GetPitch());
            break;
        case 32:
            ok = kf && tools->Convolve32f(Plane<const float>(s, c), Plane<float>(d, c), s.width, s.height, kf, kw, kh,
                                          ax, ay, s.GetPitch(), d.GetPitch());
            break;
        default:
            break;
        }
        // Channels finished before the failing one stay written in the target.
        if (!ok)
            return false;
    }
    return true;
}

bool ConvolveBufferRepeated(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* target, NxBuffer2D* scratch,
                            NxConvolutionKernel* kernels, int count) {
    if (!source || !target)
        return false;
    if (!kernels || count <= 0)
        return CopyBuffer(tools, source, target);
    if (count >= 2 && (!scratch || scratch->GetPlane(0) == source->GetPlane(0)))
        return false;
    const NxBuffer2D* input = source;
    // An odd count makes the first pass write the target. With three kernels the outputs are
    // target, scratch, target, so a target sharing the source's pixels would be filtered in place;
    // the source moves to scratch first. With two, the first output is scratch and no copy is
    // needed.
    if (count % 2 == 1 && target->GetPlane(0) == source->GetPlane(0)) {
        if (!scratch || scratch->GetPlane(0) == source->GetPlane(0) || !CopyBuffer(tools, source, scratch))
            return false;
        input = scratch;
    }
    for (int i = 0; i < count; ++i) {
        // Counting back from the last pass, which writes the target, passes alternate with the scratch.
        NxBuffer2D* output = (count - 1 - i) % 2 == 0 ? target : scratch;
        if (!ConvolveBuffer(tools, input, output, &kernels[i]))
            return false;
        input = output;
    }
    return true;
}
