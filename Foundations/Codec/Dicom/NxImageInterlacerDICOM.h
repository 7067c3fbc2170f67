/*
 * Has the base template interleave one image row at a time into a caller-owned block, moving on by
 * the given row size after each. A null block, a failed row or a callback answering false ends the
 * run with false.
 */
#pragma once

#include "Codec/NxInterlacer.h"
#include "Image/NxBuffer2D.h"

// The planes of a buffer interleaved, unchanged, into the rows of a DICOM pixel data block.
template <typename T> class NxImageInterlacerDICOM : public NxImageInterlacerTemplate<T, T> {
public:
    NxImageInterlacerDICOM(const NxBuffer2D& buffer, unsigned char* destination, int32_t destinationRowSize)
        : NxImageInterlacerTemplate<T, T>(buffer, 0), m_Buffer(&buffer), m_Destination(destination),
          m_RowSize(destinationRowSize) {}

    bool Run(NxImageProgressCallback progress, void* progressData) {
        if (m_Destination == nullptr)
            return false;
        unsigned char* out = m_Destination;
        for (int row = 0; row < m_Buffer->height; ++row) {
            if (!this->Interlace(row, out, m_RowSize, 1))
                return false;
            // The row is already written when the callback is asked, so a cancel at row 1 leaves
            // rows 0 and 1 in the block.
            if (progress != nullptr && !progress(m_Buffer, row, progressData))
                return false;
            out += m_RowSize;
        }
        return true;
    }

private:
    const NxBuffer2D* m_Buffer;
    unsigned char* m_Destination;
    int32_t m_RowSize;
};
