#pragma once

#include "Image/NxInterlacers.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

class NxImage;

// Rows of interleaved samples into image planes (one per channel), each sample converted by a signed
// shift. One or three channels only.
class NxDeinterlacer {
public:
    virtual ~NxDeinterlacer() = default;
    // Rows [row, row + rowCount) from `source`, whose rows are `sourceRowSize` bytes apart.
    virtual bool Deinterlace(int row, const void* source, int sourceRowSize, int rowCount) = 0;

protected:
    std::vector<void*> m_Planes;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_Bits = 0;
    int32_t m_Pitch = 0;
    int32_t m_Shift = 0;
};

// S: the row sample type, D: the plane sample type.
template <typename S, typename D> class NxDeinterlacerTemplate : public NxDeinterlacer {
public:
    bool Deinterlace(int row, const void* source, int sourceRowSize, int rowCount) override {
        const size_t planeCount = m_Planes.size();
        if (planeCount == 0 || source == nullptr || row < 0 || rowCount < 0 ||
            int64_t(row) + rowCount > m_Height)
            return false;
        if (rowCount > 0 &&
            int64_t(sourceRowSize) < int64_t(m_Width) * int64_t(planeCount) * int64_t(sizeof(S)))
            return false;
        const ptrdiff_t offset = ptrdiff_t(row) * m_Pitch;
        auto plane = [&](size_t i) {
            return reinterpret_cast<D*>(static_cast<unsigned char*>(m_Planes[i]) + offset);
        };
        const S* in = static_cast<const S*>(source);
        if (planeCount == 1) {
            if (!m_Copier)
                m_Copier = std::make_unique<CopierShifterTemplate<S, D>>(m_Shift);
            return m_Copier->Copy(in, plane(0), m_Width, rowCount, sourceRowSize, m_Pitch);
        }
        if (planeCount == 3) {
            if constexpr (std::is_same_v<S, D>) {
                if (m_Shift == 0)
                    return SimpleDeinterlacerTemplate<S>().Deinterlace(
                        in, plane(0), plane(1), plane(2), m_Width, rowCount, sourceRowSize, m_Pitch);
            }
            if (!m_Deinterlacer)
                m_Deinterlacer = std::make_unique<DeinterlacerShifterTemplate<S, D>>(m_Shift);
            return m_Deinterlacer->Deinterlace(in, plane(0), plane(1), plane(2), m_Width, rowCount,
                                               sourceRowSize, m_Pitch);
        }
        return false;
    }

private:
    std::unique_ptr<CopierShifterTemplate<S, D>> m_Copier;
    std::unique_ptr<DeinterlacerShifterTemplate<S, D>> m_Deinterlacer;
};

// The deinterlacer into the planes of an image, which must outlive it.
template <typename S, typename D> class NxImageDeinterlacerTemplate : public NxDeinterlacerTemplate<S, D> {
public:
    NxImageDeinterlacerTemplate(NxImage& image, int shift);
};

// Rows and planes both of the image's storage size (8 or 16 bits), else null. The caller owns the result.
NxDeinterlacer* CreateImageDeinterlacer(NxImage& image, int shift);
