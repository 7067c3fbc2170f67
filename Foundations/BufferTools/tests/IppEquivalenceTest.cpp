/*
 * Runs a table of image operations on two back ends with identical random input and demands
 * identical output, byte for byte. Each table row gives the sample sizes of its planes and a
 * function that makes the call; MakeCall turns a row, an image shape and a seed into a ready Call.
 * ExpectSame builds that Call twice, hands one to each back end and compares the status, the
 * scalar results and the whole memory of every plane. This works only because equal seeds
 * reproduce equal calls, so all randomness has to come from the one generator inside MakeCall.
 */
#include "BufferTools/BufferToolsGeneric.h"
#include "BufferTools/BufferToolsIPP.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// One exactly sized block per plane: the first sample sits a random number of samples into the block
// (so most planes are not aligned) and the pitch leaves a random padding after each row. Float
// planes hold finite values, some of them halves.
struct Plane {
    // Holds the lead-in before the first sample, the rows and their padding. It is compared as a
    // whole, so a stray write into a gap counts as a difference too.
    std::vector<uint8_t> bytes;
    // In bytes, and a multiple of the sample size.
    int32_t offset;
    // In bytes from one row to the next, never less than a row of samples.
    int32_t pitch;

    // Draws the offset, then the pitch, then the contents. The order is part of the result:
    // another draw in between would change every later value for the same seed.
    Plane(int32_t width, int32_t height, int32_t sampleSize, std::mt19937& random) {
        std::uniform_int_distribution<int32_t> pad(0, 5);
        offset = pad(random) * sampleSize;
        // For example, 7 samples of 2 bytes with a pad of 3 give a pitch of 20, of which the last
        // 6 bytes are padding.
        pitch = (width + pad(random)) * sampleSize;
        // The block ends with the padding of the last row. The product is taken in size_t, so it
        // cannot overflow int32_t.
        bytes.resize(static_cast<size_t>(offset) + static_cast<size_t>(pitch) * height);
        std::uniform_int_distribution<int32_t> byte(0, 255);
        // The lead-in and the padding get random bytes as well, so an overwrite there is unlikely
        // to go unnoticed.
        for (uint8_t& b : bytes)
            b = static_cast<uint8_t>(byte(random));
        // Random bytes could spell NaN or infinity, so a plane of 4-byte samples is filled again
        // with chosen floats, its row padding included.
        if (sampleSize == 4) {
            // Gives -600 to 600 in steps of 0.5. That goes past both ends of the 8-bit range, so
            // conversions have to clamp, and the halves put their rounding to the test.
            std::uniform_int_distribution<int32_t> halves(-1200, 1200);
            for (size_t i = static_cast<size_t>(offset); i + 4 <= bytes.size(); i += 4) {
                const float v = halves(random) * 0.5f;
                // Copies the bytes because the storage is an array of uint8_t, not of float.
                std::memcpy(&bytes[i], &v, 4);
            }
        }
    }
    // T has to have the sample size the plane was built with. The pointer goes stale when bytes is
    // resized, so MakeCall finishes its resizing before any operation asks for one.
    template <class T> T* As() { return reinterpret_cast<T*>(bytes.data() + offset); }
};

// Everything one run reads and writes. Each back end gets its own Call, so neither can see what
// the other wrote.
struct Call {
    int32_t width, height;
    // Taken from outShape when the operation has one, otherwise equal to width and height.
    int32_t outWidth = 0, outHeight = 0;
    std::vector<Plane> planes; // inputs, then outputs
    // The rows cut it down to what they need: % 600 - 300 gives -300 to 299 for an 8-bit addition,
    // which can saturate at both ends, and * 2 - 65536 gives -65536 to 65534 for a 16-bit one.
    // Rows that write | 1 keep a bit mask from ever being 0; the zero mask has a row of its own.
    int32_t constant = 0;      // random, 0..65535
    bool result = false;
    // A double holds every int32_t and every float exactly, so storing results here loses nothing
    // and they can be compared for equality.
    std::vector<double> values; // scalar results
};

struct Shape {
    int32_t width, height;
};

// One row of the table. A new operation needs only a new row: its planes are made from
// sampleSizes, and run picks them by index.
struct Operation {
    // More than a label: MakeCall looks for "RGB" or "HLS" in it to decide whether the planes
    // share pitches, so renaming a row can change its input.
    const char* name;
    // Bytes per sample, one entry for each plane and in the order run indexes them. An entry of 4
    // also selects the float filling.
    std::vector<int32_t> sampleSizes;
    // Makes the call and returns its status. Rows marked in place, into first, into second or same
    // plane pass one plane for two arguments, so they list fewer planes than the call has image
    // arguments.
    std::function<bool(BufferTools&, Call&)> run;
    // Planes from this index on have the shape that outShape gives (resize, turns, tables).
    size_t firstShaped = 0;
    // Null means that every plane has the shape of the image.
    Shape (*outShape)(Shape) = nullptr;
};

// 7 x 5 becomes 11 x 10, since 7 * 3 / 2 is 10 in integers; 1 x 1 becomes 2 x 2.
Shape Larger(Shape s) {
    return {s.width * 3 / 2 + 1, s.height * 2};
}
// Both divisions round up, so no side can reach 0: 7 x 5 becomes 4 x 2, and 1 x 1 stays 1 x 1.
Shape Smaller(Shape s) {
    return {(s.width + 1) / 2, (s.height + 2) / 3};
}
// The target of a turn by 1 or 3, where rows become columns.
Shape Turned(Shape s) {
    return {s.height, s.width};
}
// One row with an entry for every 8-bit sample. Rows that pass a smaller size, such as 16 or 100,
// use only the front of it.
Shape Table8(Shape) {
    return {256, 1};
}
// Covers the largest 16-bit table in use, 4096 entries; the row with 3000 uses the front part.
Shape Table16(Shape) {
    return {4096, 1};
}

// These shorthands expect a Call named c in scope, as every run function has. The type has to
// match the sample size listed for that plane.
#define P8(i) c.planes[i].As<uint8_t>()
#define P16(i) c.planes[i].As<uint16_t>()
#define S16(i) c.planes[i].As<int16_t>()
#define F(i) c.planes[i].As<float>()
#define PITCH(i) c.planes[i].pitch
// Expands to two arguments, width and height.
#define WH c.width, c.height

// Reads the same when flipped either way, so it cannot tell a mirrored kernel from a correct one;
// the two below can.
const int32_t Kernel3[9] = {1, 2, 1, 2, -4, 2, 1, 2, 1};
const int32_t Kernel5x2[10] = {3, -1, 0, 7, 2, -5, 1, 1, 4, -2};
// All coefficients are binary fractions and the samples are multiples of 0.5, so every product is
// a multiple of 1/16. With samples up to 600 the sums stay below 3100, which a float holds
// exactly, so the order of the additions cannot change the result and a byte comparison is fair.
const float KernelF[6] = {0.25f, -1.5f, 2.0f, 0.5f, 0.125f, -0.75f};

// Every operation the IPP back end replaces, with arguments that reach its IPP path.
const std::vector<Operation>& Operations() {
    // Built on the first call and shared afterwards. The functions capture nothing: all they need
    // comes through the back end and the Call, which is what lets one row serve both back ends.
    // Arguments that are not taken from the Call are fixed in the row, so the name after the slash
    // tells which variant is run.
    static const std::vector<Operation> ops = {
        {"FilterMean8u/5", {1, 1}, [](BufferTools& t, Call& c) { return t.FilterMean8u(P8(0), P8(1), WH, 5, PITCH(0), PITCH(1)); }},
        {"FilterMean16u/4", {2, 2}, [](BufferTools& t, Call& c) { return t.FilterMean16u(P16(0), P16(1), WH, 4, PITCH(0), PITCH(1)); }},
        {"FilterMin8u/3", {1, 1}, [](BufferTools& t, Call& c) { return t.FilterMin8u(P8(0), P8(1), WH, 3, PITCH(0), PITCH(1)); }},
        {"FilterMin16u/2", {2, 2}, [](BufferTools& t, Call& c) { return t.FilterMin16u(P16(0), P16(1), WH, 2, PITCH(0), PITCH(1)); }},
        {"FilterMax8u/4", {1, 1}, [](BufferTools& t, Call& c) { return t.FilterMax8u(P8(0), P8(1), WH, 4, PITCH(0), PITCH(1)); }},
        {"FilterMax16u/3", {2, 2}, [](BufferTools& t, Call& c) { return t.FilterMax16u(P16(0), P16(1), WH, 3, PITCH(0), PITCH(1)); }},
        {"FilterMedian8u/3", {1, 1}, [](BufferTools& t, Call& c) { return t.FilterMedian8u(P8(0), P8(1), WH, 3, PITCH(0), PITCH(1)); }},
        {"FilterMedian8u/4", {1, 1}, [](BufferTools& t, Call& c) { return t.FilterMedian8u(P8(0), P8(1), WH, 4, PITCH(0), PITCH(1)); }},
        {"FilterMedian16u/5", {2, 2}, [](BufferTools& t, Call& c) { return t.FilterMedian16u(P16(0), P16(1), WH, 5, PITCH(0), PITCH(1)); }},
        {"FilterGradient8u/3", {1, 1}, [](BufferTools& t, Call& c) { return t.FilterGradient8u(P8(0), P8(1), WH, 3, PITCH(0), PITCH(1)); }},
        {"FilterGradient16u/4", {2, 2}, [](BufferTools& t, Call& c) { return t.FilterGradient16u(P16(0), P16(1), WH, 4, PITCH(0), PITCH(1)); }},
        {"Convolve8u", {1, 1}, [](BufferTools& t, Call& c) { return t.Convolve8u(P8(0), P8(1), WH, Kernel3, 3, 3, 3, 1, 1, PITCH(0), PITCH(1)); }},
        {"Convolve8u/anchor", {1, 1}, [](BufferTools& t, Call& c) { return t.Convolve8u(P8(0), P8(1), WH, Kernel5x2, 5, 2, 4, 3, 0, PITCH(0), PITCH(1)); }},
        {"Convolve16u", {2, 2}, [](BufferTools& t, Call& c) { return t.Convolve16u(P16(0), P16(1), WH, Kernel5x2, 5, 2, 7, -1, -1, PITCH(0), PITCH(1)); }},
        {"Convolve16s", {2, 2}, [](BufferTools& t, Call& c) { return t.Convolve16s(S16(0), S16(1), WH, Kernel3, 3, 3, 3, 0, 2, PITCH(0), PITCH(1)); }},
        {"Convolve32f", {4, 4}, [](BufferTools& t, Call& c) { return t.Convolve32f(F(0), F(1), WH, KernelF, 3, 2, 2, 1, PITCH(0), PITCH(1)); }},
        // The colour conversions and the resizes run one kernel in both back ends: these rows judge what
        // each back end adds around it (the order of the planes, the window, the status).
        {"RGBToYUV8u", {1, 1, 1, 1, 1, 1}, [](BufferTools& t, Call& c) {
             // The call takes one pitch for all inputs and one for all outputs, so PITCH(0) has to
             // be right for planes 0 to 2 and PITCH(3) for planes 3 to 5. MakeCall sees to that.
             const uint8_t* s[3] = {P8(0), P8(1), P8(2)};
             uint8_t* d[3] = {P8(3), P8(4), P8(5)};
             return t.RGBToYUV8u(s, d, WH, PITCH(0), PITCH(3)); }},
        {"YUVToRGB8u", {1, 1, 1, 1, 1, 1}, [](BufferTools& t, Call& c) {
             // The input is plain random bytes, not the outcome of a forward conversion, so it
             // also holds triples that no RGB colour produces.
             const uint8_t* s[3] = {P8(0), P8(1), P8(2)};
             uint8_t* d[3] = {P8(3), P8(4), P8(5)};
             return t.YUVToRGB8u(s, d, WH, PITCH(0), PITCH(3)); }},
        {"RGBToGray8u", {1, 1, 1, 1}, [](BufferTools& t, Call& c) {
             const uint8_t* s[3] = {P8(0), P8(1), P8(2)};
             // The single output is plane 3, which starts a group of its own and keeps its own
             // pitch.
             return t.RGBToGray8u(s, P8(3), WH, PITCH(0), PITCH(3)); }},
        {"RGBToHLS8u", {1, 1, 1, 1, 1, 1}, [](BufferTools& t, Call& c) {
             const uint8_t* s[3] = {P8(0), P8(1), P8(2)};
             uint8_t* d[3] = {P8(3), P8(4), P8(5)};
             return t.RGBToHLS8u(s, d, WH, PITCH(0), PITCH(3)); }},
        {"HLSToRGB8u", {1, 1, 1, 1, 1, 1}, [](BufferTools& t, Call& c) {
             // Random bytes again, so hue, lightness and saturation take any combination,
             // including ones the forward conversion would not give.
             const uint8_t* s[3] = {P8(0), P8(1), P8(2)};
             uint8_t* d[3] = {P8(3), P8(4), P8(5)};
             return t.HLSToRGB8u(s, d, WH, PITCH(0), PITCH(3)); }},
        {"CountInRange8u", {1}, [](BufferTools& t, Call& c) {
             // The lower bound lies below any sample and the upper one runs from 0 to 299, so some
             // calls reach past 255. A constant of 1000 gives an upper bound of 100.
             c.values.push_back(t.CountInRange8u(P8(0), WH, -5, c.constant % 300, PITCH(0)));
             // The answer is a count, not a status; it is judged through values, and true merely
             // fills the status.
             return true; }},
        {"Mean8u", {1}, [](BufferTools& t, Call& c) { c.values.push_back(t.Mean8u(P8(0), WH, PITCH(0))); return true; }},
        {"Mean16u", {2}, [](BufferTools& t, Call& c) { c.values.push_back(t.Mean16u(P16(0), WH, PITCH(0))); return true; }},
        {"MeanStdDev8u", {1}, [](BufferTools& t, Call& c) {
             // Neither a mean nor a deviation of unsigned samples can be negative, so a -1 left in
             // place shows a result that was not written.
             float m = -1, s = -1;
             const bool ok = t.MeanStdDev8u(P8(0), WH, &m, &s, PITCH(0));
             // Stored even when the call fails, so both back ends also have to agree on what a
             // failure leaves behind.
             c.values.insert(c.values.end(), {m, s});
             return ok; }},
        {"MeanStdDev16u", {2}, [](BufferTools& t, Call& c) {
             float m = -1, s = -1;
             const bool ok = t.MeanStdDev16u(P16(0), WH, &m, &s, PITCH(0));
             c.values.insert(c.values.end(), {m, s});
             return ok; }},
        {"Min/Max/MinMax8u", {1}, [](BufferTools& t, Call& c) {
             uint8_t a = 0, b = 0, lo = 0, hi = 0;
             // Stops at the first call that fails; the results of the calls after it then stay 0.
             const bool ok = t.Min8u(P8(0), WH, &a, PITCH(0)) && t.Max8u(P8(0), WH, &b, PITCH(0)) &&
                             t.MinMax8u(P8(0), WH, &lo, &hi, PITCH(0));
             // The casts are needed: a braced list of double does not accept integer variables
             // without them. The float row further down can do without.
             c.values.insert(c.values.end(), {double(a), double(b), double(lo), double(hi)});
             return ok; }},
        {"Min/Max/MinMax16u", {2}, [](BufferTools& t, Call& c) {
             uint16_t a = 0, b = 0, lo = 0, hi = 0;
             const bool ok = t.Min16u(P16(0), WH, &a, PITCH(0)) && t.Max16u(P16(0), WH, &b, PITCH(0)) &&
                             t.MinMax16u(P16(0), WH, &lo, &hi, PITCH(0));
             c.values.insert(c.values.end(), {double(a), double(b), double(lo), double(hi)});
             return ok; }},
        {"Min/Max/MinMax32f", {4}, [](BufferTools& t, Call& c) {
             float a = 0, b = 0, lo = 0, hi = 0;
             // Equality is exact here too, as a minimum or maximum is one of the samples and is
             // never rounded.
             const bool ok = t.Min32f(F(0), WH, &a, PITCH(0)) && t.Max32f(F(0), WH, &b, PITCH(0)) &&
                             t.MinMax32f(F(0), WH, &lo, &hi, PITCH(0));
             c.values.insert(c.values.end(), {a, b, lo, hi});
             return ok; }},
        {"Histogram8u", {1}, [](BufferTools& t, Call& c) {
             // The 7 marks bins that were not written. All 256 are compared, so a back end that
             // writes past the requested count gives itself away.
             std::vector<int32_t> h(256, 7);
             // 1 to 256, never 0, because the back ends answer differently for no bins. A constant
             // of 1000 gives 1000 % 256 + 1 = 233 bins.
             const int32_t bins = 1 + c.constant % 256;
             const bool ok = t.Histogram8u(P8(0), WH, PITCH(0), h.data(), bins);
             c.values.assign(h.begin(), h.end());
             return ok; }},
        {"Histogram16u", {2}, [](BufferTools& t, Call& c) {
             std::vector<int32_t> h(65536, 7);
             // 1 to 65536, so the largest count just fills h.
             const int32_t bins = 1 + c.constant;
             const bool ok = t.Histogram16u(P16(0), WH, PITCH(0), h.data(), bins);
             c.values.assign(h.begin(), h.end());
             return ok; }},
        {"Set8u", {1}, [](BufferTools& t, Call& c) { return t.Set8u(P8(0), WH, uint8_t(c.constant), PITCH(0)); }},
        {"Set16u", {2}, [](BufferTools& t, Call& c) { return t.Set16u(P16(0), WH, uint16_t(c.constant), PITCH(0)); }},
        {"Copy8u", {1, 1}, [](BufferTools& t, Call& c) { return t.Copy8u(P8(0), P8(1), WH, PITCH(0), PITCH(1)); }},
        {"Copy16u", {2, 2}, [](BufferTools& t, Call& c) { return t.Copy16u(P16(0), P16(1), WH, PITCH(0), PITCH(1)); }},
        {"CopyBorder8u", {1, 1}, [](BufferTools& t, Call& c) { return t.CopyBorder8u(P8(0), P8(1), WH, 2, 1, 0, 3, PITCH(0), PITCH(1)); }},
        {"CopyBorder16u", {2, 2}, [](BufferTools& t, Call& c) { return t.CopyBorder16u(P16(0), P16(1), WH, 1, 2, 2, 1, PITCH(0), PITCH(1)); }},
        {"SetBorder8u", {1}, [](BufferTools& t, Call& c) { return t.SetBorder8u(P8(0), WH, 1, 3, 2, 0, uint8_t(c.constant), PITCH(0)); }},
        {"SetBorder16u", {2}, [](BufferTools& t, Call& c) { return t.SetBorder16u(P16(0), WH, 2, 2, 1, 1, uint16_t(c.constant), PITCH(0)); }},
        {"Resize8u/cubic", {1, 1}, [](BufferTools& t, Call& c) { return t.Resize8u(P8(0), P8(1), WH, c.outWidth, c.outHeight, 0, PITCH(0), PITCH(1), 3, 250); }, 1, Larger},
        {"Resize8u/linear", {1, 1}, [](BufferTools& t, Call& c) { return t.Resize8u(P8(0), P8(1), WH, c.outWidth, c.outHeight, 1, PITCH(0), PITCH(1), 0, 255); }, 1, Smaller},
        {"Resize16u/nearest", {2, 2}, [](BufferTools& t, Call& c) { return t.Resize16u(P16(0), P16(1), WH, c.outWidth, c.outHeight, 2, PITCH(0), PITCH(1), 100, 60000); }, 1, Larger},
        {"Resize16u/cubic", {2, 2}, [](BufferTools& t, Call& c) { return t.Resize16u(P16(0), P16(1), WH, c.outWidth, c.outHeight, 0, PITCH(0), PITCH(1), 0, 65535); }, 1, Smaller},
        {"Rotate8u/1", {1, 1}, [](BufferTools& t, Call& c) { return t.Rotate8u(P8(0), P8(1), WH, 1, PITCH(0), PITCH(1)); }, 1, Turned},
        {"Rotate16u/3", {2, 2}, [](BufferTools& t, Call& c) { return t.Rotate16u(P16(0), P16(1), WH, 3, PITCH(0), PITCH(1)); }, 1, Turned},
        {"Rotate8u/2", {1, 1}, [](BufferTools& t, Call& c) { return t.Rotate8u(P8(0), P8(1), WH, 2, PITCH(0), PITCH(1)); }},
        {"Rotate16u/2 in place", {2}, [](BufferTools& t, Call& c) { return t.Rotate16u(P16(0), P16(0), WH, 2, PITCH(0), PITCH(0)); }},
        {"Rotate16u/0", {2, 2}, [](BufferTools& t, Call& c) { return t.Rotate16u(P16(0), P16(1), WH, 0, PITCH(0), PITCH(1)); }},
        {"ApplyLut8u/256", {1, 1, 1}, [](BufferTools& t, Call& c) { return t.ApplyLut8u(P8(0), P8(1), P8(2), 256, WH, PITCH(0), PITCH(1)); }, 2, Table8},
        {"ApplyLut8u/16 palette", {1, 1, 1}, [](BufferTools& t, Call& c) { return t.ApplyLut8u(P8(0), P8(1), P8(2), 16, WH, PITCH(0), PITCH(1)); }, 2, Table8},
        {"ApplyLut8u/100", {1, 1, 1}, [](BufferTools& t, Call& c) { return t.ApplyLut8u(P8(0), P8(1), P8(2), 100, WH, PITCH(0), PITCH(1)); }, 2, Table8},
        {"ApplyLut8u/in place", {1, 1}, [](BufferTools& t, Call& c) { return t.ApplyLut8u(P8(0), P8(0), P8(1), 64, WH, PITCH(0), PITCH(0)); }, 1, Table8},
        {"ApplyLut16u/4096 palette", {2, 2, 2}, [](BufferTools& t, Call& c) { return t.ApplyLut16u(P16(0), P16(1), P16(2), 4096, WH, PITCH(0), PITCH(1)); }, 2, Table16},
        {"ApplyLut16u/3000 in place", {2, 2}, [](BufferTools& t, Call& c) { return t.ApplyLut16u(P16(0), P16(0), P16(1), 3000, WH, PITCH(0), PITCH(0)); }, 1, Table16},
        {"Threshold8u", {1, 1}, [](BufferTools& t, Call& c) { return t.Threshold8u(P8(0), P8(1), WH, 40, 200, 7, 250, PITCH(0), PITCH(1)); }},
        {"Threshold8u/in place", {1}, [](BufferTools& t, Call& c) { return t.Threshold8u(P8(0), P8(0), WH, 40, 200, 7, 250, PITCH(0), PITCH(0)); }},
        {"Threshold8u/whole range", {1, 1}, [](BufferTools& t, Call& c) { return t.Threshold8u(P8(0), P8(1), WH, 0, 255, 7, 250, PITCH(0), PITCH(1)); }},
        {"Threshold16u", {2, 2}, [](BufferTools& t, Call& c) { return t.Threshold16u(P16(0), P16(1), WH, 1000, 60000, 5, 9, PITCH(0), PITCH(1)); }},
        {"Threshold32f", {4, 4}, [](BufferTools& t, Call& c) { return t.Threshold32f(F(0), F(1), WH, -100.f, 250.5f, 1.f, 2.f, PITCH(0), PITCH(1)); }},
        {"Threshold32f/in place", {4}, [](BufferTools& t, Call& c) { return t.Threshold32f(F(0), F(0), WH, -100.f, 250.5f, 1.f, 2.f, PITCH(0), PITCH(0)); }},
        {"ThresholdInPlace8u", {1}, [](BufferTools& t, Call& c) { return t.ThresholdInPlace8u(P8(0), WH, 10, 100, 0, 255, PITCH(0)); }},
        {"ThresholdInPlace16u", {2}, [](BufferTools& t, Call& c) { return t.ThresholdInPlace16u(P16(0), WH, 10, 30000, 0, 65535, PITCH(0)); }},
        {"ThresholdInPlace32f", {4}, [](BufferTools& t, Call& c) { return t.ThresholdInPlace32f(F(0), WH, 0.f, 100.f, -1.f, 101.f, PITCH(0)); }},
        {"Convert8u16u", {1, 2}, [](BufferTools& t, Call& c) { return t.Convert8u16u(P8(0), P16(1), WH, PITCH(0), PITCH(1)); }},
        {"Convert16u8u", {2, 1}, [](BufferTools& t, Call& c) { return t.Convert16u8u(P16(0), P8(1), WH, PITCH(0), PITCH(1)); }},
        {"Convert8s8u", {1, 1}, [](BufferTools& t, Call& c) { return t.Convert8s8u(reinterpret_cast<int8_t*>(P8(0)), P8(1), WH, PITCH(0), PITCH(1)); }},
        {"Convert8u8s", {1, 1}, [](BufferTools& t, Call& c) { return t.Convert8u8s(P8(0), reinterpret_cast<int8_t*>(P8(1)), WH, PITCH(0), PITCH(1)); }},
        {"Convert16s16u", {2, 2}, [](BufferTools& t, Call& c) { return t.Convert16s16u(S16(0), P16(1), WH, PITCH(0), PITCH(1)); }},
        {"Convert16u16s", {2, 2}, [](BufferTools& t, Call& c) { return t.Convert16u16s(P16(0), S16(1), WH, PITCH(0), PITCH(1)); }},
        {"Convert8u32f", {1, 4}, [](BufferTools& t, Call& c) { return t.Convert8u32f(P8(0), F(1), WH, PITCH(0), PITCH(1)); }},
        {"Convert16u32f", {2, 4}, [](BufferTools& t, Call& c) { return t.Convert16u32f(P16(0), F(1), WH, PITCH(0), PITCH(1)); }},
        {"Convert16s32f", {2, 4}, [](BufferTools& t, Call& c) { return t.Convert16s32f(S16(0), F(1), WH, PITCH(0), PITCH(1)); }},
        {"Convert32f8u", {4, 1}, [](BufferTools& t, Call& c) { return t.Convert32f8u(F(0), P8(1), WH, PITCH(0), PITCH(1)); }},
        {"Convert32f16u", {4, 2}, [](BufferTools& t, Call& c) { return t.Convert32f16u(F(0), P16(1), WH, PITCH(0), PITCH(1)); }},
        {"Convert32f16s", {4, 2}, [](BufferTools& t, Call& c) { return t.Convert32f16s(F(0), S16(1), WH, PITCH(0), PITCH(1)); }},
        {"MaxOf8u", {1, 1, 1}, [](BufferTools& t, Call& c) { return t.MaxOf8u(P8(0), P8(1), P8(2), WH, PITCH(0), PITCH(1), PITCH(2)); }},
        {"MaxOf8u/into first", {1, 1}, [](BufferTools& t, Call& c) { return t.MaxOf8u(P8(0), P8(1), P8(0), WH, PITCH(0), PITCH(1), PITCH(0)); }},
        {"MinOf16u/into second", {2, 2}, [](BufferTools& t, Call& c) { return t.MinOf16u(P16(0), P16(1), P16(1), WH, PITCH(0), PITCH(1), PITCH(1)); }},
        {"MaxOf16u", {2, 2, 2}, [](BufferTools& t, Call& c) { return t.MaxOf16u(P16(0), P16(1), P16(2), WH, PITCH(0), PITCH(1), PITCH(2)); }},
        {"MinOf8u/into second", {1, 1}, [](BufferTools& t, Call& c) { return t.MinOf8u(P8(0), P8(1), P8(1), WH, PITCH(0), PITCH(1), PITCH(1)); }},
        {"MinMaxOf8u", {1, 1, 1, 1}, [](BufferTools& t, Call& c) { return t.MinMaxOf8u(P8(0), P8(1), P8(2), P8(3), WH, PITCH(0), PITCH(1), PITCH(2), PITCH(3)); }},
        {"MinMaxOf16u", {2, 2, 2, 2}, [](BufferTools& t, Call& c) { return t.MinMaxOf16u(P16(0), P16(1), P16(2), P16(3), WH, PITCH(0), PITCH(1), PITCH(2), PITCH(3)); }},
        {"Mirror8u/1", {1, 1}, [](BufferTools& t, Call& c) { return t.Mirror8u(P8(0), P8(1), WH, 1, PITCH(0), PITCH(1)); }},
        {"Mirror8u/2 in place", {1}, [](BufferTools& t, Call& c) { return t.Mirror8u(P8(0), P8(0), WH, 2, PITCH(0), PITCH(0)); }},
        {"Mirror16u/3", {2, 2}, [](BufferTools& t, Call& c) { return t.Mirror16u(P16(0), P16(1), WH, 3, PITCH(0), PITCH(1)); }},
        {"Mirror16u/0", {2, 2}, [](BufferTools& t, Call& c) { return t.Mirror16u(P16(0), P16(1), WH, 0, PITCH(0), PITCH(1)); }},
        {"Add32f", {4, 4, 4}, [](BufferTools& t, Call& c) { return t.Add32f(F(0), F(1), F(2), WH, PITCH(0), PITCH(1), PITCH(2)); }},
        {"Add32f/into first", {4, 4}, [](BufferTools& t, Call& c) { return t.Add32f(F(0), F(1), F(0), WH, PITCH(0), PITCH(1), PITCH(0)); }},
        {"AddC8u", {1, 1}, [](BufferTools& t, Call& c) { return t.AddC8u(P8(0), P8(1), c.constant % 600 - 300, WH, PITCH(0), PITCH(1)); }},
        {"AddC8u/in place", {1}, [](BufferTools& t, Call& c) { return t.AddC8u(P8(0), P8(0), c.constant % 100 - 50, WH, PITCH(0), PITCH(0)); }},
        {"AddC16u", {2, 2}, [](BufferTools& t, Call& c) { return t.AddC16u(P16(0), P16(1), c.constant * 2 - 65536, WH, PITCH(0), PITCH(1)); }},
        {"AddC32f", {4, 4}, [](BufferTools& t, Call& c) { return t.AddC32f(F(0), F(1), 0.75f, WH, PITCH(0), PITCH(1)); }},
        {"AbsDiff8u", {1, 1, 1}, [](BufferTools& t, Call& c) { return t.AbsDiff8u(P8(0), P8(1), P8(2), WH, PITCH(0), PITCH(1), PITCH(2)); }},
        {"AbsDiff16u/same plane", {2, 2}, [](BufferTools& t, Call& c) { return t.AbsDiff16u(P16(0), P16(0), P16(1), WH, PITCH(0), PITCH(0), PITCH(1)); }},
        {"AbsDiff16u", {2, 2, 2}, [](BufferTools& t, Call& c) { return t.AbsDiff16u(P16(0), P16(1), P16(2), WH, PITCH(0), PITCH(1), PITCH(2)); }},
        {"MulC8u", {1, 1}, [](BufferTools& t, Call& c) { return t.MulC8u(P8(0), P8(1), uint8_t(c.constant), 5, WH, PITCH(0), PITCH(1)); }},
        {"MulC16u/in place", {2}, [](BufferTools& t, Call& c) { return t.MulC16u(P16(0), P16(0), uint16_t(c.constant), 15, WH, PITCH(0), PITCH(0)); }},
        {"Mul8u", {1, 1, 1}, [](BufferTools& t, Call& c) { return t.Mul8u(P8(0), P8(1), P8(2), 7, WH, PITCH(0), PITCH(1), PITCH(2)); }},
        {"Mul16u/into second", {2, 2}, [](BufferTools& t, Call& c) { return t.Mul16u(P16(0), P16(1), P16(1), 16, WH, PITCH(0), PITCH(1), PITCH(1)); }},
        {"Mul16s", {2, 2, 2}, [](BufferTools& t, Call& c) { return t.Mul16s(S16(0), S16(1), S16(2), 9, WH, PITCH(0), PITCH(1), PITCH(2)); }},
        {"MulC32f", {4, 4}, [](BufferTools& t, Call& c) { return t.MulC32f(F(0), F(1), -2.5f, WH, PITCH(0), PITCH(1)); }},
        {"Mul32f", {4, 4, 4}, [](BufferTools& t, Call& c) { return t.Mul32f(F(0), F(1), F(2), WH, PITCH(0), PITCH(1), PITCH(2)); }},
        {"XorC8u", {1, 1}, [](BufferTools& t, Call& c) { return t.XorC8u(P8(0), P8(1), uint8_t(c.constant | 1), WH, PITCH(0), PITCH(1)); }},
        {"XorC16u/in place", {2}, [](BufferTools& t, Call& c) { return t.XorC16u(P16(0), P16(0), uint16_t(c.constant | 1), WH, PITCH(0), PITCH(0)); }},
        {"OrC8u", {1, 1}, [](BufferTools& t, Call& c) { return t.OrC8u(P8(0), P8(1), uint8_t(c.constant | 1), WH, PITCH(0), PITCH(1)); }},
        {"OrC16u", {2, 2}, [](BufferTools& t, Call& c) { return t.OrC16u(P16(0), P16(1), uint16_t(c.constant | 1), WH, PITCH(0), PITCH(1)); }},
        {"AndC8u", {1, 1}, [](BufferTools& t, Call& c) { return t.AndC8u(P8(0), P8(1), uint8_t(c.constant | 1), WH, PITCH(0), PITCH(1)); }},
        {"AndC16u/zero", {2, 2}, [](BufferTools& t, Call& c) { return t.AndC16u(P16(0), P16(1), uint16_t(0), WH, PITCH(0), PITCH(1)); }},
        {"AndC16u", {2, 2}, [](BufferTools& t, Call& c) { return t.AndC16u(P16(0), P16(1), uint16_t(c.constant | 1), WH, PITCH(0), PITCH(1)); }},
    };
    return ops;
}

// 1 x 1 is smaller than every filter window here, so all its neighbours lie outside the image. The
// others mix odd and even widths with a wide, flat image and a narrow, tall one.
const Shape Shapes[] = {{1, 1}, {3, 2}, {7, 5}, {16, 9}, {33, 17}, {64, 3}, {5, 40}};

// Depends on its arguments alone: the same row, shape and seed give the same offsets, pitches,
// bytes and constant. ExpectSame relies on this to get two equal but separate calls.
Call MakeCall(const Operation& op, Shape shape, unsigned seed) {
    std::mt19937 random(seed);
    Call c;
    c.width = shape.width;
    c.height = shape.height;
    const Shape out = op.outShape ? op.outShape(shape) : shape;
    c.outWidth = out.width;
    c.outHeight = out.height;
    for (size_t i = 0; i < op.sampleSizes.size(); ++i) {
        // With firstShaped at 2 and Table8, planes 0 and 1 get the image shape and plane 2 becomes
        // 256 x 1.
        const Shape s = op.outShape && i >= op.firstShaped ? out : shape;
        // The generator goes in by reference and moves on, so the planes of one call differ from
        // each other.
        c.planes.emplace_back(s.width, s.height, op.sampleSizes[i], random);
    }
    // The three planes of a colour image share one pitch.
    const bool planar = std::string(op.name).find("RGB") != std::string::npos ||
                        std::string(op.name).find("HLS") != std::string::npos;
    for (size_t i = 0; planar && i < c.planes.size(); ++i) {
        // i / 3 * 3 is the first plane of the group: 0, 1 and 2 give 0, while 3, 4 and 5 give 3.
        // The reference stays valid because the loop adds no planes.
        const Plane& first = c.planes[i / 3 * 3];
        c.planes[i].pitch = first.pitch;
        // The block has to follow the new pitch, or its last row could end outside it. Each plane
        // keeps its own offset, so the three still start at different alignments. Bytes gained
        // this way are 0, the same in both calls. c.height fits because no colour row has an
        // outShape.
        c.planes[i].bytes.resize(static_cast<size_t>(c.planes[i].offset) +
                                 static_cast<size_t>(first.pitch) * c.height);
    }
    c.constant = std::uniform_int_distribution<int32_t>(0, 65535)(random);
    return c;
}

// The two back ends never share memory, so the order of the runs does not matter. Agreement is the
// only test: both refusing a call counts as the same result.
void ExpectSame(const std::string& what, BufferTools& plain, BufferTools& ipp, const Operation& op,
                Shape shape, unsigned seed) {
    Call a = MakeCall(op, shape, seed);
    Call b = MakeCall(op, shape, seed);
    a.result = op.run(plain, a);
    b.result = op.run(ipp, b);
    // Puts the operation, shape and seed into each failure message below, enough to repeat the
    // case.
    SCOPED_TRACE(what);
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.values, b.values);
    // Inputs are compared along with outputs, so a back end that alters its source is caught as
    // well. Comparing inside EXPECT_TRUE keeps a failure from printing whole planes.
    for (size_t i = 0; i < a.planes.size(); ++i)
        EXPECT_TRUE(a.planes[i].bytes == b.planes[i].bytes) << "plane " << i << " differs";
}

TEST(IppEquivalence, EveryReplacedOperationGivesThePlainResultOnRandomImages) {
    BufferToolsGeneric plain(false);
    BufferToolsIPP ipp;
    // Seven shapes and three seeds make 21 comparisons for each operation. Both back end objects
    // live through all of them, so anything one keeps between calls must not affect later results.
    for (const Operation& op : Operations()) {
        for (const Shape& shape : Shapes)
            for (unsigned seed = 1; seed <= 3; ++seed)
                ExpectSame(std::string(op.name) + " " + std::to_string(shape.width) + "x" +
                               std::to_string(shape.height) + " seed " + std::to_string(seed),
                           plain, ipp, op, shape, seed);
    }
}

} // namespace
