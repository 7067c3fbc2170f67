#pragma once

#include <cstdint>

// One source sample of type S into one destination sample of type D.
template <typename S, typename D> class ConvertorTemplate {
public:
    virtual ~ConvertorTemplate() = default;
    virtual D Convert(const S* source) const = 0;
    virtual void Convert1(const S* source, D* destination) const { destination[0] = Convert(source); }
    virtual void Convert2(const S* source, D* destination) const {
        Convert1(source, destination);
        Convert1(source + 1, destination + 1);
    }
    virtual void Convert4(const S* source, D* destination) const {
        Convert2(source, destination);
        Convert2(source + 2, destination + 2);
    }
    virtual void Convert8(const S* source, D* destination) const {
        Convert4(source, destination);
        Convert4(source + 4, destination + 4);
    }
    // `count` consecutive samples; false for a null pointer.
    virtual bool ConvertRun(const S* source, D* destination, int count) const {
        if (source == nullptr || destination == nullptr)
            return false;
        for (; count >= 8; count -= 8, source += 8, destination += 8)
            Convert8(source, destination);
        if (count & 4) {
            Convert4(source, destination);
            source += 4;
            destination += 4;
        }
        if (count & 2) {
            Convert2(source, destination);
            source += 2;
            destination += 2;
        }
        if (count & 1)
            Convert1(source, destination);
        return true;
    }
};

// Widened with zeros, or cut to the low bits of D.
template <typename S, typename D> class CastTemplate : public ConvertorTemplate<S, D> {
public:
    D Convert(const S* source) const override { return static_cast<D>(*source); }
};

// Shifted left by 0 to 31 bits, then cut to D.
template <typename S, typename D> class LeftShifterTemplate : public ConvertorTemplate<S, D> {
public:
    explicit LeftShifterTemplate(int32_t shift) : m_Shift(shift) {}
    D Convert(const S* source) const override {
        return static_cast<D>(static_cast<uint32_t>(*source) << m_Shift);
    }

private:
    int32_t m_Shift;
};

// Shifted right by 0 to 31 bits with zeros coming in, then cut to D.
template <typename S, typename D> class RightShifterTemplate : public ConvertorTemplate<S, D> {
public:
    explicit RightShifterTemplate(int32_t shift) : m_Shift(shift) {}
    D Convert(const S* source) const override {
        return static_cast<D>(static_cast<uint32_t>(*source) >> m_Shift);
    }

private:
    int32_t m_Shift;
};
