#pragma once

#include "Image/NxInterlacers.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

class NxBuffer2D;

// Image planes (one per channel) into rows of interleaved samples, each converted by a signed shift
// (positive: low bits dropped; negative: zero bits added below). One or three channels only.
class NxInterlacer {
public:
    virtual ~NxInterlacer() = default;
    // Rows [row, row + rowCount) into `destination`, whose rows are `destinationRowSize` bytes apart.
    virtual bool Interlace(int row, void* destination, int destinationRowSize, int rowCount) = 0;

protected:
    std::vector<void*> m_Planes;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_Bits = 0;
    int32_t m_Pitch = 0;
    int32_t m_Shift = 0;
};

// S: the plane sample type, D: the row sample type.
template <typename S, typename D> class NxInterlacerTemplate : public NxInterlacer {
public:
    bool Interlace(int row, void* destination, int destinationRowSize, int rowCount) override {
        const size_t planeCount = m_Planes.size();
        if (planeCount == 0 || destination == nullptr || row < 0 || rowCount < 0 ||
            int64_t(row) + rowCount > m_Height)
            return false;
        if (rowCount > 0 &&
            int64_t(destinationRowSize) < int64_t(m_Width) * int64_t(planeCount) * int64_t(sizeof(D)))
            return false;
        const ptrdiff_t offset = ptrdiff_t(row) * m_Pitch;
        auto plane = [&](size_t i) {
            return reinterpret_cast<const S*>(static_cast<const unsigned char*>(m_Planes[i]) + offset);
        };
        D* out = static_cast<D*>(destination);
        if (planeCount == 1) {
            if (!m_Copier)
                m_Copier = std::make_unique<CopierShifterTemplate<S, D>>(m_Shift);
            return m_Copier->Copy(plane(0), out, m_Width, rowCount, m_Pitch, destinationRowSize);
        }
        if (planeCount == 3) {
            if constexpr (std::is_same_v<S, D>) {
                // Samples that keep their value need no convertor at all.
                if (m_Shift == 0)
                    return SimpleInterlacerTemplate<S>().Interlace(plane(0), plane(1), plane(2), out, m_Width,
                                                                   rowCount, m_Pitch, destinationRowSize);
            }
            if (!m_Interlacer)
                m_Interlacer = std::make_unique<InterlacerShifterTemplate<S, D>>(m_Shift);
            return m_Interlacer->Interlace(plane(0), plane(1), plane(2), out, m_Width, rowCount, m_Pitch,
                                           destinationRowSize);
        }
        return false;
    }

private:
    std::unique_ptr<CopierShifterTemplate<S, D>> m_Copier;
    std::unique_ptr<InterlacerShifterTemplate<S, D>> m_Interlacer;
};

// The interlacer over the planes of a buffer, which must outlive it.
template <typename S, typename D> class NxImageInterlacerTemplate : public NxInterlacerTemplate<S, D> {
public:
    NxImageInterlacerTemplate(const NxBuffer2D& buffer, int shift);
};

// 8- or 16-bit planes by the buffer's storage size; 8-bit rows when the significant bits less the shift
// are at most 8, else 16-bit. Null for any other storage size. The caller owns the result.
NxInterlacer* CreateImageInterlacer(const NxBuffer2D& buffer, int shift);
