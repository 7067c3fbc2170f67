/*
 * Moves image rows between three separate planes and interleaved triplets, exchanges the outer
 * samples of triplets, and spreads one plane over all three samples. The Simple classes copy
 * samples of one type; the serial and plain deinterlacing classes pass each sample through a
 * convertor they only borrow, which must outlive them. The Shifter classes own such a convertor
 * and choose it from a shift count. Each conversion goes row by row with a separate pitch for
 * source and destination, does nothing when width or rows is 0 or less, and returns true. Begin
 * and End, where present, are empty here.
 */
#pragma once

#include "Image/NxRowCopiers.h"

// Movers between separate planes and interleaved triplets. Pitches are in bytes; Begin and End bracket
// the rows of one conversion.

namespace NxRowDetail {
// Left by -shift when negative, right by shift when positive, a cast at 0.
template <typename S, typename D> std::unique_ptr<ConvertorTemplate<S, D>> MakeShifter(int shift) {
    // The shifter gets a positive count in both directions. Going from 12 to 8 bits takes shift 4,
    // which turns 4095 into 255; going from 8 to 12 bits takes -4.
    if (shift < 0)
        return std::make_unique<LeftShifterTemplate<S, D>>(-shift);
    if (shift > 0)
        return std::make_unique<RightShifterTemplate<S, D>>(shift);
    return std::make_unique<CastTemplate<S, D>>();
}
} // namespace NxRowDetail

// Three planes into one interleaved row: pixel k becomes samples 3k, 3k + 1, 3k + 2.
template <typename S, typename D> class InterlacerTemplateBase {
public:
    // Virtual, so that deleting an interlacer through a pointer to this base also runs the derived
    // destructor.
    virtual ~InterlacerTemplateBase() = default;
    virtual bool Interlace(const S* plane0, const S* plane1, const S* plane2, D* destination, int width,
                           int rows, int sourcePitch, int destinationPitch) const = 0;
};

template <typename S, typename D> class InterlacerTemplateSerial : public InterlacerTemplateBase<S, D> {
public:
    // The pointer is kept unchecked and dereferenced for the first sample, so it must not be null.
    explicit InterlacerTemplateSerial(const ConvertorTemplate<S, D>* convertor) : m_Convertor(convertor) {}
    bool Interlace(const S* plane0, const S* plane1, const S* plane2, D* destination, int width, int rows,
                   int sourcePitch, int destinationPitch) const override {
        for (int row = 0; row < rows; ++row) {
            const S* a = NxRowDetail::Row(plane0, row, sourcePitch);
            const S* b = NxRowDetail::Row(plane1, row, sourcePitch);
            const S* c = NxRowDetail::Row(plane2, row, sourcePitch);
            D* out = NxRowDetail::Row(destination, row, destinationPitch);
            // Planes (1, 2), (3, 4) and (5, 6) come out as 1 3 5 2 4 6. A destination row
            // therefore needs room for 3 * width samples, and its pitch must cover them.
            for (int k = 0; k < width; ++k, out += 3) {
                out[0] = m_Convertor->Convert(a + k);
                out[1] = m_Convertor->Convert(b + k);
                out[2] = m_Convertor->Convert(c + k);
            }
        }
        return true;
    }
    virtual void Begin() {}
    virtual void End() {}

private:
    const ConvertorTemplate<S, D>* m_Convertor;
};

// Samples are copied unchanged, so planes and triplets must have the same bit depth as well as the
// same type.
template <typename T> class SimpleInterlacerTemplate {
public:
    virtual ~SimpleInterlacerTemplate() = default;
    bool Interlace(const T* plane0, const T* plane1, const T* plane2, T* destination, int width, int rows,
                   int sourcePitch, int destinationPitch) const {
        for (int row = 0; row < rows; ++row) {
            const T* a = NxRowDetail::Row(plane0, row, sourcePitch);
            const T* b = NxRowDetail::Row(plane1, row, sourcePitch);
            const T* c = NxRowDetail::Row(plane2, row, sourcePitch);
            T* out = NxRowDetail::Row(destination, row, destinationPitch);
            // The destination must not be plane0 itself: pixel 0 writes out[1] over the plane's
            // second sample before pixel 1 has read it.
            for (int k = 0; k < width; ++k, out += 3) {
                out[0] = a[k];
                out[1] = b[k];
                out[2] = c[k];
            }
        }
        return true;
    }
};

template <typename S, typename D> class InterlacerShifterTemplate {
public:
    // The interlacer takes the raw pointer of the convertor made just before it. Members are
    // initialised in the order of their declaration, whatever the order written here, so
    // m_Convertor has to stay declared first.
    explicit InterlacerShifterTemplate(int shift)
        : m_Convertor(NxRowDetail::MakeShifter<S, D>(shift)), m_Interlacer(m_Convertor.get()) {}
    virtual ~InterlacerShifterTemplate() = default;
    bool Interlace(const S* plane0, const S* plane1, const S* plane2, D* destination, int width, int rows,
                   int sourcePitch, int destinationPitch) const {
        return m_Interlacer.Interlace(plane0, plane1, plane2, destination, width, rows, sourcePitch,
                                      destinationPitch);
    }

private:
    // Sole owner of the convertor that m_Interlacer points to. The unique_ptr also rules out
    // copying, which would otherwise leave a copy using another object's convertor.
    std::unique_ptr<ConvertorTemplate<S, D>> m_Convertor;
    InterlacerTemplateSerial<S, D> m_Interlacer;
};

// One interleaved row into three planes: samples 3k, 3k + 1, 3k + 2 become pixel k.
template <typename S, typename D> class DeinterlacerTemplate {
public:
    explicit DeinterlacerTemplate(const ConvertorTemplate<S, D>* convertor) : m_Convertor(convertor) {}
    virtual ~DeinterlacerTemplate() = default;
    virtual void Begin() {}
    virtual void End() {}
    // The three planes share one destinationPitch, so they must be laid out alike; the source
    // pitch has to cover 3 * width samples.
    bool Deinterlace(const S* source, D* plane0, D* plane1, D* plane2, int width, int rows, int sourcePitch,
                     int destinationPitch) const {
        for (int row = 0; row < rows; ++row) {
            const S* in = NxRowDetail::Row(source, row, sourcePitch);
            D* a = NxRowDetail::Row(plane0, row, destinationPitch);
            D* b = NxRowDetail::Row(plane1, row, destinationPitch);
            D* c = NxRowDetail::Row(plane2, row, destinationPitch);
            // The row 1 3 5 2 4 6 with width 2 gives planes (1, 2), (3, 4) and (5, 6), the reverse
            // of interlacing.
            for (int k = 0; k < width; ++k, in += 3) {
                a[k] = m_Convertor->Convert(in);
                b[k] = m_Convertor->Convert(in + 1);
                c[k] = m_Convertor->Convert(in + 2);
            }
        }
        return true;
    }

private:
    const ConvertorTemplate<S, D>* m_Convertor;
};

// The variant without a convertor: the sample type and bit depth are the same on both sides.
template <typename T> class SimpleDeinterlacerTemplate {
public:
    virtual ~SimpleDeinterlacerTemplate() = default;
    virtual void Begin() {}
    virtual void End() {}
    bool Deinterlace(const T* source, T* plane0, T* plane1, T* plane2, int width, int rows, int sourcePitch,
                     int destinationPitch) const {
        for (int row = 0; row < rows; ++row) {
            const T* in = NxRowDetail::Row(source, row, sourcePitch);
            T* a = NxRowDetail::Row(plane0, row, destinationPitch);
            T* b = NxRowDetail::Row(plane1, row, destinationPitch);
            T* c = NxRowDetail::Row(plane2, row, destinationPitch);
            for (int k = 0; k < width; ++k, in += 3) {
                a[k] = in[0];
                b[k] = in[1];
                c[k] = in[2];
            }
        }
        return true;
    }
};

template <typename S, typename D> class DeinterlacerShifterTemplate {
public:
    // Depends on the declaration order as InterlacerShifterTemplate does: m_Deinterlacer is built
    // from the pointer that m_Convertor already holds.
    explicit DeinterlacerShifterTemplate(int shift)
        : m_Convertor(NxRowDetail::MakeShifter<S, D>(shift)), m_Deinterlacer(m_Convertor.get()) {}
    virtual ~DeinterlacerShifterTemplate() = default;
    bool Deinterlace(const S* source, D* plane0, D* plane1, D* plane2, int width, int rows, int sourcePitch,
                     int destinationPitch) const {
        return m_Deinterlacer.Deinterlace(source, plane0, plane1, plane2, width, rows, sourcePitch,
                                          destinationPitch);
    }

private:
    std::unique_ptr<ConvertorTemplate<S, D>> m_Convertor;
    DeinterlacerTemplate<S, D> m_Deinterlacer;
};

// Between two interleaved rows of triplets, red and blue exchanged.
template <typename T> class SimpleReinterlacerTemplate {
public:
    virtual ~SimpleReinterlacerTemplate() = default;
    virtual void Begin() {}
    virtual void End() {}
    bool Reinterlace(const T* source, T* destination, int width, int rows, int sourcePitch,
                     int destinationPitch) const {
        for (int row = 0; row < rows; ++row) {
            const T* in = NxRowDetail::Row(source, row, sourcePitch);
            T* out = NxRowDetail::Row(destination, row, destinationPitch);
            for (int k = 0; k < width; ++k, in += 3, out += 3) {
                // Held back because out may be in: when source and destination are the same rows
                // with the same pitch, out[0] overwrites the first sample before it is needed for
                // out[2]. The triplet 10 20 30 becomes 30 20 10, and a second pass restores it.
                const T red = in[0];
                out[0] = in[2];
                out[1] = in[1];
                out[2] = red;
            }
        }
        return true;
    }
};

// One grey plane into interleaved triplets: each sample converted once, written three times.
template <typename S, typename D> class TriplerTemplateBase {
public:
    virtual ~TriplerTemplateBase() = default;
    virtual bool Triple(const S* plane, D* destination, int width, int rows, int sourcePitch,
                        int destinationPitch) const = 0;
};

template <typename S, typename D> class TriplerTemplateSerial : public TriplerTemplateBase<S, D> {
public:
    // Borrowed and unchecked, as in the serial interlacer; a null pointer fails at the first
    // sample.
    explicit TriplerTemplateSerial(const ConvertorTemplate<S, D>* convertor) : m_Convertor(convertor) {}
    bool Triple(const S* plane, D* destination, int width, int rows, int sourcePitch,
                int destinationPitch) const override {
        for (int row = 0; row < rows; ++row) {
            const S* in = NxRowDetail::Row(plane, row, sourcePitch);
            D* out = NxRowDetail::Row(destination, row, destinationPitch);
            // Width 2 with samples 7 and 9 gives 7 7 7 9 9 9. Source and destination must not be
            // the same row, since the first triplet would overwrite the second sample before it is
            // read.
            for (int k = 0; k < width; ++k, out += 3)
                out[0] = out[1] = out[2] = m_Convertor->Convert(in + k);
        }
        return true;
    }
    virtual void Begin() {}
    virtual void End() {}

private:
    const ConvertorTemplate<S, D>* m_Convertor;
};

// Repeats the samples as they are, for a grey plane that already has the type and depth of the
// triplets.
template <typename T> class SimpleTriplerTemplate {
public:
    virtual ~SimpleTriplerTemplate() = default;
    virtual void Begin() {}
    virtual void End() {}
    bool Triple(const T* plane, T* destination, int width, int rows, int sourcePitch,
                int destinationPitch) const {
        for (int row = 0; row < rows; ++row) {
            const T* in = NxRowDetail::Row(plane, row, sourcePitch);
            T* out = NxRowDetail::Row(destination, row, destinationPitch);
            for (int k = 0; k < width; ++k, out += 3)
                out[0] = out[1] = out[2] = in[k];
        }
        return true;
    }
};
