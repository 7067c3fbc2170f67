/*
 * Checks the answers BufferToolsGeneric gives when an operation fails. The first test makes a set
 * of small valid planes and runs a long list of operations on them while it fills a table of names
 * and verdicts. It then walks the table, so that a wrong answer is reported by name, and finally
 * compares two shared output planes with zeros. The second test overrides the 8-bit count in a
 * local subclass to show that the percentage goes through the virtual count, and takes a plain
 * instance for a count that fails.
 */
#include "BufferTools/BufferToolsGeneric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Operations of the set whose plain kernels are not part of this library yet: on valid planes
// they answer failure (false, -1 for counts, 0 for means and percentages) and write nothing.
TEST(PendingOperations, AnswerFailureOnValidPlanes) {
    // One instance serves the whole table, so an answer must not depend on which operations ran
    // before it.
    BufferToolsGeneric t(false);
    // Planes hold 64 samples, exactly 8 x 8 with no padding, so the sizes and pitches below cover
    // each buffer to its end. The a and b planes hold 1 and 2 while the d planes start at 0, which
    // makes a real result visible: a sum would store 1 + 2 = 3 in d8.
    std::vector<uint8_t> a8(64, 1), b8(64, 2), d8(64, 0), e8(64, 0);
    std::vector<uint16_t> a16(64, 1), b16(64, 2), d16(64, 0), e16(64, 0);
    // The 64 samples are also what the 8 x 8 transforms need, as they take a block without any
    // width or height.
    std::vector<int16_t> s16(64, 1), ds16(64, 0);
    std::vector<int8_t> s8(64, 1), ds8(64, 0);
    std::vector<float> af(64, 1.0f), bf(64, 2.0f), df(64, 0.0f);
    // All three channel pointers lead to one plane, which is enough where the values do not
    // matter. The output pointers share d8 in the same way, so whatever a colour operation writes
    // lands in the plane that is compared at the end.
    const uint8_t* in3[3] = {a8.data(), a8.data(), a8.data()};
    uint8_t* out3[3] = {d8.data(), d8.data(), d8.data()};
    // The 16-bit channel tables serve ColorTwist16u alone; its three outputs lead to d16, the
    // other plane compared at the end.
    const uint16_t* in3w[3] = {a16.data(), a16.data(), a16.data()};
    uint16_t* out3w[3] = {d16.data(), d16.data(), d16.data()};
    // A diagonal matrix does not mix channels and reads the same by rows or by columns, so the
    // order of its nine entries does not matter here.
    const int32_t matrix[9] = {256, 0, 0, 0, 256, 0, 0, 0, 256};
    // Pitches are in bytes, not samples: a row of 8 samples takes 8, 16 or 32 bytes for samples of
    // 1, 2 or 4 bytes. Calls with mixed types take one pitch per plane, as Convert8u16u does with
    // p8 and p16.
    const int32_t w = 8, h = 8, p8 = 8, p16 = 16, p32 = 32;
    // Receivers for scalar results, reused by many calls because no check reads them back. m8 and
    // m16 are also passed to the resize calls, which stand further down the table than the calls
    // that take their addresses.
    uint8_t m8 = 0, n8 = 0;
    uint16_t m16 = 0, n16 = 0;
    float mf = 0, nf = 0;
    // With an input sample of 1, the constant 3 would give 2 for XOR, 3 for OR and 1 for AND. None
    // of these is the 0 that the output planes start with, so a write by those operations could
    // not pass unnoticed.
    const uint8_t c8 = 3;
    const uint16_t c16 = 3;
    const float cf = 2.0f;
    const bool reflect = true;
    const int32_t one = 1, zero = 0;

    // The calls run while this array is initialised, and a braced list is evaluated from first to
    // last, so the operations run in the order written. The array takes its size from the list, so
    // a new operation needs one new entry and nothing else.
    const struct {
        // Printed with a failed check, since the flag by itself would not tell which call it came
        // from.
        const char* name;
        // Reduces the kinds of failure answer to one flag: a bool is negated, a count is compared
        // with -1 and a mean with 0.0f. A real answer could not be mistaken for these, as the
        // input samples are all 1: the mean would be 1 and the count over the full range 64.
        bool failed;
    } pending[] = {
        {"RGBToGray8u", !t.RGBToGray8u(in3, d8.data(), w, h, p8, p8)},
        {"RGBToHLS8u", !t.RGBToHLS8u(in3, out3, w, h, p8, p8)},
        {"HLSToRGB8u", !t.HLSToRGB8u(in3, out3, w, h, p8, p8)},
        {"CountInRange8u", t.CountInRange8u(a8.data(), w, h, 0, 255, p8) == -1},
        {"CountInRange16u", t.CountInRange16u(a16.data(), w, h, 0, 65535, p16) == -1},
        {"Mean8u", t.Mean8u(a8.data(), w, h, p8) == 0.0f},
        {"Mean16u", t.Mean16u(a16.data(), w, h, p16) == 0.0f},
        {"MeanStdDev8u", !t.MeanStdDev8u(a8.data(), w, h, &mf, &nf, p8)},
        {"MeanStdDev16u", !t.MeanStdDev16u(a16.data(), w, h, &mf, &nf, p16)},
        {"Min8u", !t.Min8u(a8.data(), w, h, &m8, p8)},
        {"Min16u", !t.Min16u(a16.data(), w, h, &m16, p16)},
        {"Min32f", !t.Min32f(af.data(), w, h, &mf, p32)},
        {"Max8u", !t.Max8u(a8.data(), w, h, &m8, p8)},
        {"Max16u", !t.Max16u(a16.data(), w, h, &m16, p16)},
        {"Max32f", !t.Max32f(af.data(), w, h, &mf, p32)},
        {"MinMax8u", !t.MinMax8u(a8.data(), w, h, &m8, &n8, p8)},
        {"MinMax16u", !t.MinMax16u(a16.data(), w, h, &m16, &n16, p16)},
        {"MinMax32f", !t.MinMax32f(af.data(), w, h, &mf, &nf, p32)},
        {"BlendConstant8u", !t.BlendConstant8u(a8.data(), b8.data(), c8, d8.data(), w, h, p8, p8, p8)},
        {"BlendValue8u", !t.BlendValue8u(a8.data(), c8, b8.data(), d8.data(), w, h, p8, p8, p8)},
        {"BlendOnValue8u", !t.BlendOnValue8u(c8, a8.data(), b8.data(), d8.data(), w, h, p8, p8, p8)},
        {"BlendMask8u", !t.BlendMask8u(a8.data(), b8.data(), e8.data(), d8.data(), w, h, p8, p8, p8, p8)},
        {"BlendConstant16u",
         !t.BlendConstant16u(a16.data(), b16.data(), c8, d16.data(), w, h, p16, p16, p16)},
        {"BlendValue16u", !t.BlendValue16u(a16.data(), c16, b8.data(), d16.data(), w, h, p16, p8, p16)},
        {"BlendOnValue16u", !t.BlendOnValue16u(c16, a16.data(), b8.data(), d16.data(), w, h, p16, p8, p16)},
        {"BlendMask16u",
         !t.BlendMask16u(a16.data(), b16.data(), e8.data(), d16.data(), w, h, p16, p16, p8, p16)},
        {"MirrorBorder8u",
         !t.MirrorBorder8u(a8.data(), d8.data(), w, h, one, one, one, one, reflect, p8, p8)},
        {"MirrorBorder16u",
         !t.MirrorBorder16u(a16.data(), d16.data(), w, h, one, one, one, one, reflect, p16, p16)},
        {"Resize8u", !t.Resize8u(a8.data(), d8.data(), w, h, w, h, one, p8, p8, m8, c8)},
        {"Resize16u", !t.Resize16u(a16.data(), d16.data(), w, h, w, h, one, p16, p16, m16, c16)},
        {"Threshold8u", !t.Threshold8u(a8.data(), d8.data(), w, h, 1, 2, 0, 255, p8, p8)},
        {"Threshold16u", !t.Threshold16u(a16.data(), d16.data(), w, h, 1, 2, 0, 9, p16, p16)},
        {"Threshold32f", !t.Threshold32f(af.data(), df.data(), w, h, 1, 2, 0, 9, p32, p32)},
        {"ThresholdInPlace8u", !t.ThresholdInPlace8u(e8.data(), w, h, 1, 2, 0, 255, p8)},
        {"ThresholdInPlace16u", !t.ThresholdInPlace16u(e16.data(), w, h, 1, 2, 0, 9, p16)},
        {"ThresholdInPlace32f", !t.ThresholdInPlace32f(df.data(), w, h, 1, 2, 0, 9, p32)},
        {"Transform8x8Fwd16s", !t.Transform8x8Fwd16s(s16.data(), ds16.data())},
        {"Transform8x8Fwd8u", !t.Transform8x8Fwd8u(a8.data(), ds16.data(), p8)},
        {"Transform8x8Inv16s", !t.Transform8x8Inv16s(s16.data(), ds16.data())},
        {"Transform8x8Inv8u", !t.Transform8x8Inv8u(s16.data(), d8.data(), p8)},
        {"Convert8u16u", !t.Convert8u16u(a8.data(), d16.data(), w, h, p8, p16)},
        {"Convert16u8u", !t.Convert16u8u(a16.data(), d8.data(), w, h, p16, p8)},
        {"Convert8s8u", !t.Convert8s8u(s8.data(), d8.data(), w, h, p8, p8)},
        {"Convert8u8s", !t.Convert8u8s(a8.data(), ds8.data(), w, h, p8, p8)},
        {"Convert16s16u", !t.Convert16s16u(s16.data(), d16.data(), w, h, p16, p16)},
        {"Convert16u16s", !t.Convert16u16s(a16.data(), ds16.data(), w, h, p16, p16)},
        {"Convert8u32f", !t.Convert8u32f(a8.data(), df.data(), w, h, p8, p32)},
        {"Convert16u32f", !t.Convert16u32f(a16.data(), df.data(), w, h, p16, p32)},
        {"Convert16s32f", !t.Convert16s32f(s16.data(), df.data(), w, h, p16, p32)},
        {"Convert32f8u", !t.Convert32f8u(af.data(), d8.data(), w, h, p32, p8)},
        {"Convert32f16u", !t.Convert32f16u(af.data(), d16.data(), w, h, p32, p16)},
        {"Convert32f16s", !t.Convert32f16s(af.data(), ds16.data(), w, h, p32, p16)},
        {"MaxOf8u", !t.MaxOf8u(a8.data(), b8.data(), d8.data(), w, h, p8, p8, p8)},
        {"MaxOf16u", !t.MaxOf16u(a16.data(), b16.data(), d16.data(), w, h, p16, p16, p16)},
        {"MinOf8u", !t.MinOf8u(a8.data(), b8.data(), d8.data(), w, h, p8, p8, p8)},
        {"MinOf16u", !t.MinOf16u(a16.data(), b16.data(), d16.data(), w, h, p16, p16, p16)},
        {"MinMaxOf8u", !t.MinMaxOf8u(a8.data(), b8.data(), d8.data(), e8.data(), w, h, p8, p8, p8, p8)},
        {"MinMaxOf16u",
         !t.MinMaxOf16u(a16.data(), b16.data(), d16.data(), e16.data(), w, h, p16, p16, p16, p16)},
        {"Rotate8u", !t.Rotate8u(a8.data(), d8.data(), w, h, zero, p8, p8)},
        {"Rotate16u", !t.Rotate16u(a16.data(), d16.data(), w, h, zero, p16, p16)},
        {"Mirror8u", !t.Mirror8u(a8.data(), d8.data(), w, h, one, p8, p8)},
        {"Mirror16u", !t.Mirror16u(a16.data(), d16.data(), w, h, one, p16, p16)},
        {"Add8u", !t.Add8u(a8.data(), b8.data(), d8.data(), w, h, p8, p8, p8)},
        {"Add16u", !t.Add16u(a16.data(), b16.data(), d16.data(), w, h, p16, p16, p16)},
        {"Add32f", !t.Add32f(af.data(), bf.data(), df.data(), w, h, p32, p32, p32)},
        {"AddC8u", !t.AddC8u(a8.data(), d8.data(), one, w, h, p8, p8)},
        {"AddC16u", !t.AddC16u(a16.data(), d16.data(), one, w, h, p16, p16)},
        {"AddC8s", !t.AddC8s(s8.data(), ds8.data(), one, w, h, p8, p8)},
        {"AddC16s", !t.AddC16s(s16.data(), ds16.data(), one, w, h, p16, p16)},
        {"AddPlusC8u", !t.AddPlusC8u(a8.data(), b8.data(), d8.data(), one, w, h, p8, p8, p8)},
        {"AddPlusC16u", !t.AddPlusC16u(a16.data(), b16.data(), d16.data(), one, w, h, p16, p16, p16)},
        {"SubPlusC8u", !t.SubPlusC8u(a8.data(), b8.data(), d8.data(), one, w, h, p8, p8, p8)},
        {"SubPlusC16u", !t.SubPlusC16u(a16.data(), b16.data(), d16.data(), one, w, h, p16, p16, p16)},
        {"AddC32f", !t.AddC32f(af.data(), df.data(), cf, w, h, p32, p32)},
        {"Sub8u", !t.Sub8u(a8.data(), b8.data(), d8.data(), w, h, p8, p8, p8)},
        {"Sub16u", !t.Sub16u(a16.data(), b16.data(), d16.data(), w, h, p16, p16, p16)},
        {"Sub32f", !t.Sub32f(af.data(), bf.data(), df.data(), w, h, p32, p32, p32)},
        {"AbsDiff8u", !t.AbsDiff8u(a8.data(), b8.data(), d8.data(), w, h, p8, p8, p8)},
        {"AbsDiff16u", !t.AbsDiff16u(a16.data(), b16.data(), d16.data(), w, h, p16, p16, p16)},
        {"MulC8u", !t.MulC8u(a8.data(), d8.data(), 3, 1, w, h, p8, p8)},
        {"MulC16u", !t.MulC16u(a16.data(), d16.data(), 3, 1, w, h, p16, p16)},
        {"Mul8u", !t.Mul8u(a8.data(), b8.data(), d8.data(), 1, w, h, p8, p8, p8)},
        {"Mul16u", !t.Mul16u(a16.data(), b16.data(), d16.data(), 1, w, h, p16, p16, p16)},
        {"Mul16s", !t.Mul16s(s16.data(), s16.data(), ds16.data(), 1, w, h, p16, p16, p16)},
        {"MulC32f", !t.MulC32f(af.data(), df.data(), cf, w, h, p32, p32)},
        {"Mul32f", !t.Mul32f(af.data(), bf.data(), df.data(), w, h, p32, p32, p32)},
        {"XorC8u", !t.XorC8u(a8.data(), d8.data(), c8, w, h, p8, p8)},
        {"XorC16u", !t.XorC16u(a16.data(), d16.data(), c16, w, h, p16, p16)},
        {"OrC8u", !t.OrC8u(a8.data(), d8.data(), c8, w, h, p8, p8)},
        {"OrC16u", !t.OrC16u(a16.data(), d16.data(), c16, w, h, p16, p16)},
        {"AndC8u", !t.AndC8u(a8.data(), d8.data(), c8, w, h, p8, p8)},
        {"AndC16u", !t.AndC16u(a16.data(), d16.data(), c16, w, h, p16, p16)},
        {"ColorTwist8u", !t.ColorTwist8u(in3, out3, matrix, 8, w, h, p8, p8)},
        {"ColorTwist16u", !t.ColorTwist16u(in3w, out3w, matrix, 8, w, h, p16, p16)},
    };
    // EXPECT rather than ASSERT lets the loop go on after a wrong answer, so one run lists every
    // operation that differs.
    for (const auto& op : pending)
        EXPECT_TRUE(op.failed) << op.name;
    // The planes are shared by the whole table, so a sample other than 0 tells that some call
    // wrote, not which one. The signed, float and e planes are not compared; operations that write
    // to those are judged by their return value.
    EXPECT_EQ(d8, std::vector<uint8_t>(64, 0));
    EXPECT_EQ(d16, std::vector<uint16_t>(64, 0));
}

// The percentage must come from a virtual call to the count. A back end that replaces the count
// alone then gets a matching percentage without replacing that too.
TEST(PercentInRange, FollowsTheCountOfTheSameInstance) {
    class Counting : public BufferToolsGeneric {
    public:
        Counting() : BufferToolsGeneric(false) {}
        int32_t CountInRange8u(const uint8_t*, const int32_t&, const int32_t&, const int32_t&, const int32_t&,
                               const int32_t&) override {
            // A fixed number that the data could not give: all 100 samples are 0 and lie within 0
            // to 9, so a real count would be 100.
            return 25;
        }
    } counting;
    std::vector<uint8_t> plane(100);
    // 25 of 10 x 10 samples make 25 percent, which proves that the override was called.
    EXPECT_FLOAT_EQ(counting.PercentInRange8u(plane.data(), 10, 10, 0, 9, 10), 25.0f);

    BufferToolsGeneric plain(false);
    // Ten 16-bit samples per row make the pitch of 20 bytes passed below.
    std::vector<uint16_t> wide(100);
    // Taken at face value, a count of -1 among 100 samples would come out as -1 percent. The exact
    // comparison demands a plain 0 instead.
    EXPECT_EQ(plain.PercentInRange16u(wide.data(), 10, 10, 0, 9, 20), 0.0f) << "a failed count gives 0";
}

} // namespace
