#pragma once

#include "Image/NxConvertors.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

// Row movers take row-start pointers, the row length in samples, the number of rows and the source and
// destination pitches in bytes; rows go from first to last.

namespace NxRowDetail {
template <typename T> T* Row(T* start, int row, int pitch) {
    using Byte = std::conditional_t<std::is_const_v<T>, const unsigned char, unsigned char>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(start) + ptrdiff_t(row) * pitch);
}
} // namespace NxRowDetail

// Rows copied byte for byte; one block copy when both pitches equal the row length.
template <typename T> class SimpleCopierTemplate {
public:
    virtual ~SimpleCopierTemplate() = default;
    bool Copy(const T* source, T* destination, int width, int rows, int sourcePitch,
              int destinationPitch) const {
        const size_t rowBytes = size_t(width) * sizeof(T);
        if (size_t(sourcePitch) == rowBytes && size_t(destinationPitch) == rowBytes) {
            std::memcpy(destination, source, rowBytes * size_t(rows));
            return true;
        }
        for (int row = 0; row < rows; ++row)
            std::memcpy(NxRowDetail::Row(destination, row, destinationPitch),
                        NxRowDetail::Row(source, row, sourcePitch), rowBytes);
        return true;
    }
};

// Each sample through a convertor that the copier does not own.
template <typename S, typename D> class CopierTemplate {
public:
    explicit CopierTemplate(const ConvertorTemplate<S, D>* convertor) : m_Convertor(convertor) {}
    virtual ~CopierTemplate() = default;
    virtual bool Copy(const S* source, D* destination, int width, int rows, int sourcePitch,
                      int destinationPitch) const {
        for (int row = 0; row < rows; ++row)
            m_Convertor->ConvertRun(NxRowDetail::Row(source, row, sourcePitch),
                                    NxRowDetail::Row(destination, row, destinationPitch), width);
        return true;
    }

private:
    const ConvertorTemplate<S, D>* m_Convertor;
};

// A copier with its own cast.
template <typename S, typename D> class CopierHelperBaseTemplate : public CopierTemplate<S, D> {
public:
    CopierHelperBaseTemplate() : CopierTemplate<S, D>(&m_Cast) {}

private:
    CastTemplate<S, D> m_Cast;
};

// The cast copier, a plain byte copy when nothing changes type.
template <typename S, typename D> class CopierHelperTemplate : public CopierHelperBaseTemplate<S, D> {
public:
    bool Copy(const S* source, D* destination, int width, int rows, int sourcePitch,
              int destinationPitch) const override {
        if constexpr (std::is_same_v<S, D>)
            return SimpleCopierTemplate<S>().Copy(source, destination, width, rows, sourcePitch,
                                                  destinationPitch);
        else
            return CopierHelperBaseTemplate<S, D>::Copy(source, destination, width, rows, sourcePitch,
                                                        destinationPitch);
    }
};

// A copier scaling by a signed shift: left by -shift when negative, right when positive, a cast at 0.
template <typename S, typename D> class CopierShifterTemplate {
public:
    explicit CopierShifterTemplate(int shift) {
        if (shift < 0)
            m_Convertor = std::make_unique<LeftShifterTemplate<S, D>>(-shift);
        else if (shift > 0)
            m_Convertor = std::make_unique<RightShifterTemplate<S, D>>(shift);
        if (m_Convertor)
            m_Copier = std::make_unique<CopierTemplate<S, D>>(m_Convertor.get());
        else
            m_Copier = std::make_unique<CopierHelperTemplate<S, D>>();
    }
    virtual ~CopierShifterTemplate() = default;
    bool Copy(const S* source, D* destination, int width, int rows, int sourcePitch,
              int destinationPitch) const {
        return m_Copier->Copy(source, destination, width, rows, sourcePitch, destinationPitch);
    }

private:
    std::unique_ptr<ConvertorTemplate<S, D>> m_Convertor;
    std::unique_ptr<CopierTemplate<S, D>> m_Copier;
};
