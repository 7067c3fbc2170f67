/*
 * Compares BufferToolsMMX with BufferToolsGeneric byte for byte on random images. A table
 * describes the planes each operation needs and holds a function that runs it on a given back end.
 * MakeCall turns a table entry, a size and a seed into filled planes. The test makes two equal
 * calls from one seed, runs one on each back end, then compares the return values and the whole
 * memory blocks. The processor features are forced before the SIMD back end is built, so the
 * comparison runs once with SSE and once without.
 */
#include "BufferTools/BufferToolsGeneric.h"
#include "BufferTools/BufferToolsMMX.h"
#include "BufferTools/LuminanceKernels.h"
#include "BufferTools/ProcessorFeatures.h"
#include "BufferTools/SelectionKernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// One block of random bytes per plane, exactly sized so that AddressSanitizer sees any access past
// it. The first sample sits an odd number of samples into the block (never on a vector boundary),
// and the pitch is the width plus an odd number of samples.
struct Plane {
    // The whole allocation, with the lead-in and the row padding. The test compares all of it, so
    // a stray write shows up even when it stays inside the block.
    std::vector<uint8_t> bytes;
    int32_t offset; // bytes
    int32_t pitch;  // bytes

    // Offset, pitch and contents are drawn in this order from the caller's generator, so two
    // generators in the same state build identical planes. Changing the order changes the test
    // data but keeps both sides equal.
    Plane(int32_t width, int32_t height, int32_t sampleSize, std::mt19937& random) {
        std::uniform_int_distribution<int32_t> odd(0, 3);
        // Gives 1, 3, 5 or 7 samples. Scaling by the sample size keeps 16-bit samples on even byte
        // offsets.
        offset = (2 * odd(random) + 1) * sampleSize;
        // At least one sample of padding remains, so the pitch stays above 0 even for a width of
        // 0.
        pitch = (width + 2 * odd(random) + 1) * sampleSize;
        // The last row has its padding too, and a height of 0 leaves just the lead-in. For width
        // 5, height 3, 8-bit samples and two draws of 1, the offset is 3, the pitch 5 + 3 = 8 and
        // the size 3 + 8 * 3 = 27 bytes.
        bytes.resize(static_cast<size_t>(offset) + static_cast<size_t>(pitch) * height);
        std::uniform_int_distribution<int32_t> byte(0, 255);
        for (uint8_t& b : bytes)
            b = static_cast<uint8_t>(byte(random));
    }
    // Works out the address at each call instead of storing it, so a Plane can be copied or moved
    // into a vector without keeping a pointer to the old block.
    template <class T> T* As() { return reinterpret_cast<T*>(bytes.data() + offset); }
};

// Inputs and outputs of one call: the same random planes are handed to each back end, whose
// outputs start from the same random contents.
struct Call {
    int32_t width, height;
    // Indexed in the order of Operation::sampleSizes: with two inputs, the first output is plane
    // 2.
    std::vector<Plane> planes; // inputs, then outputs
    int32_t constant = 0;      // a random 16-bit value for the constant operands
    // Filled in by the test from what run returns; both back ends must agree on it as well as on
    // the bytes.
    bool result = false;
};

// One row of the table. run must take all its data from the Call and use no other changing state,
// because the back end has to be the only difference between the two runs.
struct Operation {
    const char* name;
    int inputs;
    int outputs;
    // Bytes per sample. Entries after the last output are zero and are not read, as MakeCall stops
    // at inputs + outputs.
    int32_t sampleSizes[6]; // per plane, inputs first
    std::function<bool(BufferTools&, Call&)> run;
};

// Shorthand for the functions in the table. The macros use the name c, so a function must call its
// Call parameter that. P8 or P16 must match the sample size given for the plane, since the pointer
// is merely reinterpreted.
#define P8(i) c.planes[i].As<uint8_t>()
#define P16(i) c.planes[i].As<uint16_t>()
#define PITCH(i) c.planes[i].pitch

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Operation>& Operations() {
    static const std::vector<Operation> ops = {
        {"FilterMin8u",
         1,
         1,
         {1, 1},
         [](BufferTools& t, Call& c) {
             return t.FilterMin8u(P8(0), P8(1), c.width, c.height, 3, PITCH(0), PITCH(1));
         }},
        {"FilterMax8u",
         1,
         1,
         {1, 1},
         [](BufferTools& t, Call& c) {
             return t.FilterMax8u(P8(0), P8(1), c.width, c.height, 5, PITCH(0), PITCH(1));
         }},
        {"FilterGradient8u",
         1,
         1,
         {1, 1},
         [](BufferTools& t, Call& c) {
             return t.FilterGradient8u(P8(0), P8(1), c.width, c.height, 3, PITCH(0), PITCH(1));
         }},
        // Masks other than 3 and 5 take the mask at run time.
        {"FilterMin8u/mask4",
         1,
         1,
         {1, 1},
         [](BufferTools& t, Call& c) {
             return t.FilterMin8u(P8(0), P8(1), c.width, c.height, 4, PITCH(0), PITCH(1));
         }},
        {"FilterGradient8u/mask5",
         1,
         1,
         {1, 1},
         [](BufferTools& t, Call& c) {
             return t.FilterGradient8u(P8(0), P8(1), c.width, c.height, 5, PITCH(0), PITCH(1));
         }},
        {"FilterMax8u/mask2",
         1,
         1,
         {1, 1},
         [](BufferTools& t, Call& c) {
             return t.FilterMax8u(P8(0), P8(1), c.width, c.height, 2, PITCH(0), PITCH(1));
         }},
        // The back end keeps the plain luminance; its vector kernel object serves the others.
        {"RGB2YConversionMMX8u",
         3,
         1,
         {1, 1, 1, 1},
         [](BufferTools& t, Call& c) {
             // The three planes share one pitch; the smallest of theirs fits in every block.
             const int32_t pitch = std::min({PITCH(0), PITCH(1), PITCH(2)});
             // Reading with the smallest pitch moves the row starts of the other planes, which
             // does no harm to random data. With a width of 10 and pitches of 11, 13 and 17, all
             // three are read 11 bytes apart; the smallest pitch still exceeds the width.
             const uint8_t* src[3] = {P8(0), P8(1), P8(2)};
             // A back end of kind 1 is bypassed here and the vector kernel run directly. The other
             // branch supplies the plain result it is compared with.
             if (t.GetKind() == 1) {
                 RGB2YConversionMMX8u kernel;
                 return RunLuminance(kernel, src, P8(3), c.width, c.height, pitch, PITCH(3));
             }
             return t.RGBToGray8u(src, P8(3), c.width, c.height, pitch, PITCH(3));
         }},
        {"BlendMask8u",
         3,
         1,
         {1, 1, 1, 1},
         [](BufferTools& t, Call& c) {
             return t.BlendMask8u(P8(0), P8(1), P8(2), P8(3), c.width, c.height, PITCH(0), PITCH(1), PITCH(2),
                                  PITCH(3));
         }},
        {"BlendConstant8u",
         2,
         1,
         {1, 1, 1},
         [](BufferTools& t, Call& c) {
             // Keeps the weight within 1 to 254: a constant of 0 gives 1, 253 gives 254, and 254
             // starts again at 1.
             const uint8_t w = c.constant % 254 + 1; // neither shortcut
             return t.BlendConstant8u(P8(0), P8(1), w, P8(2), c.width, c.height, PITCH(0), PITCH(1),
                                      PITCH(2));
         }},
        {"BlendValue8u",
         2,
         1,
         {1, 1, 1},
         [](BufferTools& t, Call& c) {
             // Keeps the low byte of the 16-bit constant, so 0x1234 becomes 0x34. Unlike the
             // weight above, 0 and 255 may occur.
             const uint8_t b = static_cast<uint8_t>(c.constant);
             return t.BlendValue8u(P8(0), b, P8(1), P8(2), c.width, c.height, PITCH(0), PITCH(1), PITCH(2));
         }},
        {"BlendOnValue8u",
         2,
         1,
         {1, 1, 1},
         [](BufferTools& t, Call& c) {
             const uint8_t a = static_cast<uint8_t>(c.constant);
             return t.BlendOnValue8u(a, P8(0), P8(1), P8(2), c.width, c.height, PITCH(0), PITCH(1), PITCH(2));
         }},
        {"BlendMask16u",
         3,
         1,
         {2, 2, 1, 2},
         [](BufferTools& t, Call& c) {
             // Plane 2 has 8-bit samples beside 16-bit images, so a kernel has to step through it
             // at half the byte rate of the others. This is also why it needs a pitch of its own.
             return t.BlendMask16u(P16(0), P16(1), P8(2), P16(3), c.width, c.height, PITCH(0), PITCH(1),
                                   PITCH(2), PITCH(3));
         }},
        {"BlendConstant16u",
         2,
         1,
         {2, 2, 2},
         [](BufferTools& t, Call& c) {
             const uint8_t w = c.constant % 254 + 1;
             return t.BlendConstant16u(P16(0), P16(1), w, P16(2), c.width, c.height, PITCH(0), PITCH(1),
                                       PITCH(2));
         }},
        {"BlendValue16u",
         2,
         1,
         {2, 1, 2},
         [](BufferTools& t, Call& c) {
             // The 16-bit operand uses the full range of the constant, so values above 32767 come
             // up, where signed and unsigned arithmetic part ways.
             const uint16_t b = static_cast<uint16_t>(c.constant);
             return t.BlendValue16u(P16(0), b, P8(1), P16(2), c.width, c.height, PITCH(0), PITCH(1),
                                    PITCH(2));
         }},
        {"BlendOnValue16u",
         2,
         1,
         {2, 1, 2},
         [](BufferTools& t, Call& c) {
             const uint16_t a = static_cast<uint16_t>(c.constant);
             return t.BlendOnValue16u(a, P16(0), P8(1), P16(2), c.width, c.height, PITCH(0), PITCH(1),
                                      PITCH(2));
         }},
        {"Convert8u16u",
         1,
         1,
         {1, 2},
         [](BufferTools& t, Call& c) {
             return t.Convert8u16u(P8(0), P16(1), c.width, c.height, PITCH(0), PITCH(1));
         }},
        {"MaxOf8u",
         2,
         1,
         {1, 1, 1},
         [](BufferTools& t, Call& c) {
             return t.MaxOf8u(P8(0), P8(1), P8(2), c.width, c.height, PITCH(0), PITCH(1), PITCH(2));
         }},
        {"MinOf8u",
         2,
         1,
         {1, 1, 1},
         [](BufferTools& t, Call& c) {
             return t.MinOf8u(P8(0), P8(1), P8(2), c.width, c.height, PITCH(0), PITCH(1), PITCH(2));
         }},
        // The back end keeps the plain maximum and minimum; their vector kernel objects stay available.
        {"Max2BuffersMMX28u",
         2,
         1,
         {1, 1, 1},
         [](BufferTools& t, Call& c) {
             // The choice is made at call time from the processor features, which the test forces
             // to each state in turn. Both kernels are therefore held against the same plain
             // maximum.
             if (t.GetKind() == 1)
                 return IsSSESupported()
                            ? SelectionOperations::Select<Max2BuffersMMX28u>(
                                  P8(0), P8(1), P8(2), c.width, c.height, PITCH(0), PITCH(1), PITCH(2))
                            : SelectionOperations::Select<Max2BuffersMMX8u>(
                                  P8(0), P8(1), P8(2), c.width, c.height, PITCH(0), PITCH(1), PITCH(2));
             return t.MaxOf8u(P8(0), P8(1), P8(2), c.width, c.height, PITCH(0), PITCH(1), PITCH(2));
         }},
        {"Min2BuffersMMX28u",
         2,
         1,
         {1, 1, 1},
         [](BufferTools& t, Call& c) {
             if (t.GetKind() == 1)
                 return IsSSESupported()
                            ? SelectionOperations::Select<Min2BuffersMMX28u>(
                                  P8(0), P8(1), P8(2), c.width, c.height, PITCH(0), PITCH(1), PITCH(2))
                            : SelectionOperations::Select<Min2BuffersMMX8u>(
                                  P8(0), P8(1), P8(2), c.width, c.height, PITCH(0), PITCH(1), PITCH(2));
             return t.MinOf8u(P8(0), P8(1), P8(2), c.width, c.height, PITCH(0), PITCH(1), PITCH(2));
         }},
        {"MinMaxOf8u",
         2,
         2,
         {1, 1, 1, 1},
         [](BufferTools& t, Call& c) {
             // Planes 2 and 3 are both outputs, and the test compares each of them.
             return t.MinMaxOf8u(P8(0), P8(1), P8(2), P8(3), c.width, c.height, PITCH(0), PITCH(1), PITCH(2),
                                 PITCH(3));
         }},
        // The 8-bit transforms widen through the back end's own Convert8u16u.
        {"Transform8x8Fwd8u",
         1,
         1,
         {1, 2},
         [](BufferTools& t, Call& c) {
             // The transform takes a fixed 8 x 8 block and no size, so a smaller image would be
             // read past its end. Returning true without touching the planes leaves the two calls
             // equal, and such sizes pass.
             if (c.width < 8 || c.height < 8)
                 return true;
             // The output has no pitch argument: its 64 values follow each other from the first
             // sample. The smallest image that gets here is 8 x 9 with a pitch of at least 9
             // samples, which leaves room for 81.
             return t.Transform8x8Fwd8u(P8(0), reinterpret_cast<int16_t*>(P16(1)), PITCH(0));
         }},
    };
    return ops;
}

// The same arguments give the same constant and planes, because one generator is seeded here and
// passed from plane to plane. The test relies on this to get two equal calls without copying.
Call MakeCall(const Operation& op, int32_t width, int32_t height, unsigned seed) {
    std::mt19937 random(seed);
    Call c{width, height, {}};
    c.constant = std::uniform_int_distribution<int32_t>(0, 65535)(random);
    for (int i = 0; i < op.inputs + op.outputs; ++i)
        c.planes.emplace_back(width, height, op.sampleSizes[i], random);
    return c;
}

// Every operation the SIMD back end replaces, and the vector kernel objects it offers the other
// back ends. Sizes and alignments the vector kernels must get right: below one block, across block and
// tail boundaries, empty images.
TEST(SimdBackEnd, GivesThePlainResultsBitForBitOnRandomImages) {
    BufferToolsGeneric plain(false);
    for (const bool sse : {true, false}) {
        // Has to come before the back end is constructed, so that a choice made in its constructor
        // sees the same setting as one made during a call.
        ForceProcessorFeatures(1, sse ? 1 : 0);
        BufferToolsMMX simd(false);
        for (const Operation& op : Operations()) {
            // Widths from 0 to 40 cover empty rows, rows shorter than a vector, and every
            // remainder after blocks of 8 or 16 samples.
            for (int32_t width = 0; width <= 40; ++width) {
                for (const int32_t height : {0, 1, 3, 9}) {
                    // Depends on nothing but the size and the SSE state, so a failure comes back
                    // with the same data. Width 17, height 3 with SSE gives 2227 + 21 + 1 = 2249.
                    const unsigned seed = static_cast<unsigned>(width * 131 + height * 7 + (sse ? 1 : 0));
                    // Each back end gets planes of its own, since run writes into them; shared
                    // planes would show the second run the output of the first.
                    Call expected = MakeCall(op, width, height, seed);
                    Call actual = MakeCall(op, width, height, seed);
                    expected.result = op.run(plain, expected);
                    actual.result = op.run(simd, actual);
                    const std::string where = std::string(op.name) + " width " + std::to_string(width) +
                                              " height " + std::to_string(height) +
                                              (sse ? " with" : " without") + " SSE";
                    ASSERT_EQ(actual.result, expected.result) << where;
                    // Inputs are compared along with outputs, so an operation that changes its
                    // source is caught too.
                    for (size_t i = 0; i < expected.planes.size(); ++i)
                        ASSERT_EQ(actual.planes[i].bytes, expected.planes[i].bytes)
                            << where << ", plane " << i;
                }
            }
        }
    }
    ForceProcessorFeatures(-1, -1);
}

} // namespace
