// 8 x 8 forward and inverse discrete cosine transforms in integer arithmetic, scaled as in JPEG:
// F(u, v) = 1/4 C(u) C(v) sum f(x, y) cos((2x + 1) u pi / 16) cos((2y + 1) v pi / 16).
//
// Butterflies of additions turn each row into eight "kinds" (the sum of all samples, the
// alternating sums that feed frequencies 4, 2 and 6, and the four differences that feed the odd
// frequencies); the same butterflies run down the columns. Every coefficient is then a short integer
// combination of these 64 exact values with constants 2^18 g_u g_v, rounded once to the nearest
// integer with halves going up. The inverse runs the same steps backwards.
#include "BufferTools.h"

#include <array>
#include <cstdint>

namespace {

// Butterfly kinds of one row.
enum Kind { Sum, Alternating, Even2, Even6, Odd0, Odd1, Odd2, Odd3 };

// Which kinds feed each frequency, and with which cosine weight C(u) a_u[k].
struct FrequencyKinds {
    int first;
    int count;
    double weight[4];
};

constexpr double C1 = 0.98078528040323044913;
constexpr double C2 = 0.92387953251128675613;
constexpr double C3 = 0.83146961230254523708;
constexpr double C4 = 0.70710678118654752440;
constexpr double C5 = 0.55557023301960222474;
constexpr double C6 = 0.38268343236508977173;
constexpr double C7 = 0.19509032201612826785;

constexpr FrequencyKinds Frequencies[8] = {
    {Sum, 1, {C4, 0, 0, 0}},        {Odd0, 4, {C1, C3, C5, C7}},     {Even2, 2, {C2, C6, 0, 0}},
    {Odd0, 4, {C3, -C7, -C1, -C5}}, {Alternating, 1, {C4, 0, 0, 0}}, {Odd0, 4, {C5, -C1, C7, C3}},
    {Even2, 2, {C6, -C2, 0, 0}},    {Odd0, 4, {C7, -C5, C3, -C1}},
};

constexpr int32_t RoundToInt(double v) {
    return v >= 0 ? static_cast<int32_t>(v + 0.5) : -static_cast<int32_t>(-v + 0.5);
}

// Constants[u][v][i][j]: the weight of kind (first(u) + i) across and (first(v) + j) down, times 2^18.
using ConstantTable = std::array<std::array<std::array<std::array<int32_t, 4>, 4>, 8>, 8>;

constexpr ConstantTable MakeConstants() {
    ConstantTable t{};
    for (int u = 0; u < 8; ++u)
        for (int v = 0; v < 8; ++v)
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    t[u][v][i][j] =
                        RoundToInt(262144.0 * Frequencies[u].weight[i] * Frequencies[v].weight[j]);
    return t;
}

constexpr ConstantTable Constants = MakeConstants();

// Eight samples at a stride to their eight kinds.
inline void Butterflies(const int64_t* in, int stride, int64_t* out, int outStride) {
    const int64_t f0 = in[0], f1 = in[stride], f2 = in[2 * stride], f3 = in[3 * stride];
    const int64_t f4 = in[4 * stride], f5 = in[5 * stride], f6 = in[6 * stride], f7 = in[7 * stride];
    const int64_t s07 = f0 + f7, s16 = f1 + f6, s25 = f2 + f5, s34 = f3 + f4;
    out[Sum * outStride] = (s07 + s34) + (s16 + s25);
    out[Alternating * outStride] = (s07 + s34) - (s16 + s25);
    out[Even2 * outStride] = s07 - s34;
    out[Even6 * outStride] = s16 - s25;
    out[Odd0 * outStride] = f0 - f7;
    out[Odd1 * outStride] = f1 - f6;
    out[Odd2 * outStride] = f2 - f5;
    out[Odd3 * outStride] = f3 - f4;
}

// The transpose of Butterflies: eight kinds back to eight samples.
inline void ButterfliesBack(const int64_t* in, int stride, int64_t* out, int outStride) {
    const int64_t sum = in[Sum * stride], alt = in[Alternating * stride];
    const int64_t e2 = in[Even2 * stride], e6 = in[Even6 * stride];
    const int64_t s07 = sum + alt + e2, s34 = sum + alt - e2;
    const int64_t s16 = sum - alt + e6, s25 = sum - alt - e6;
    const int64_t d07 = in[Odd0 * stride], d16 = in[Odd1 * stride];
    const int64_t d25 = in[Odd2 * stride], d34 = in[Odd3 * stride];
    out[0] = s07 + d07;
    out[7 * outStride] = s07 - d07;
    out[outStride] = s16 + d16;
    out[6 * outStride] = s16 - d16;
    out[2 * outStride] = s25 + d25;
    out[5 * outStride] = s25 - d25;
    out[3 * outStride] = s34 + d34;
    out[4 * outStride] = s34 - d34;
}

// The nearest integer to v / 2^20, halves going up.
inline int64_t Descale(int64_t v) {
    const int64_t y = v >> 19;
    return (y >> 1) + (y & 1);
}

void Forward(const int16_t* src, int16_t* dst) {
    int64_t samples[64], rows[64], kinds[64];
    for (int i = 0; i < 64; ++i)
        samples[i] = src[i];
    for (int y = 0; y < 8; ++y)
        Butterflies(samples + 8 * y, 1, rows + 8 * y, 1); // rows[8 y + k]
    for (int k = 0; k < 8; ++k)
        Butterflies(rows + k, 8, kinds + k, 8); // kinds[8 l + k]
    for (int v = 0; v < 8; ++v) {
        const FrequencyKinds& fv = Frequencies[v];
        for (int u = 0; u < 8; ++u) {
            const FrequencyKinds& fu = Frequencies[u];
            int64_t acc = 0;
            for (int j = 0; j < fv.count; ++j)
                for (int i = 0; i < fu.count; ++i)
                    acc += Constants[u][v][i][j] * kinds[8 * (fv.first + j) + fu.first + i];
            dst[8 * v + u] = static_cast<int16_t>(Descale(acc));
        }
    }
}

// Inputs outside the domain of 8-bit blocks wrap where they are narrowed to 16 bits.
void Inverse(const int16_t* src, int16_t* dst) {
    int64_t kinds[64] = {}, rows[64], samples[64];
    for (int v = 0; v < 8; ++v) {
        const FrequencyKinds& fv = Frequencies[v];
        for (int u = 0; u < 8; ++u) {
            const FrequencyKinds& fu = Frequencies[u];
            const int64_t coefficient = src[8 * v + u];
            if (coefficient == 0)
                continue;
            for (int j = 0; j < fv.count; ++j)
                for (int i = 0; i < fu.count; ++i)
                    kinds[8 * (fv.first + j) + fu.first + i] += Constants[u][v][i][j] * coefficient;
        }
    }
    for (int k = 0; k < 8; ++k)
        ButterfliesBack(kinds + k, 8, rows + k, 8); // rows[8 y + k]
    for (int y = 0; y < 8; ++y)
        ButterfliesBack(rows + 8 * y, 1, samples + 8 * y, 1);
    for (int i = 0; i < 64; ++i) {
        const int64_t value = Descale(samples[i]);
        dst[i] = static_cast<int16_t>(value < 0 ? 0 : value);
    }
}

} // namespace

bool BufferTools::Transform8x8Fwd16s(const int16_t* src, int16_t* dst) {
    if (!src || !dst)
        return false;
    Forward(src, dst);
    return true;
}

bool BufferTools::Transform8x8Fwd8u(const uint8_t* src, int16_t* dst, const int32_t& srcPitch) {
    if (!src || !dst)
        return false;
    uint16_t block[64];
    const int32_t side = 8, blockPitch = 16;
    if (!Convert8u16u(src, block, side, side, srcPitch, blockPitch))
        return false;
    int16_t samples[64];
    for (int i = 0; i < 64; ++i)
        samples[i] = static_cast<int16_t>(block[i]);
    Forward(samples, dst);
    return true;
}

bool BufferTools::Transform8x8Inv16s(const int16_t* src, int16_t* dst) {
    if (!src || !dst)
        return false;
    Inverse(src, dst);
    return true;
}

bool BufferTools::Transform8x8Inv8u(const int16_t* src, uint8_t* dst, const int32_t& dstPitch) {
    if (!src || !dst)
        return false;
    int16_t samples[64];
    Inverse(src, samples);
    uint16_t block[64];
    for (int i = 0; i < 64; ++i)
        block[i] = static_cast<uint16_t>(samples[i]);
    const int32_t side = 8, blockPitch = 16;
    return Convert16u8u(block, dst, side, side, blockPitch, dstPitch);
}
