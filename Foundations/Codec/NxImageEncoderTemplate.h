#pragma once

#include "Codec/NxCodecProgress.h"
#include "Codec/NxInterlacer.h"
#include "Image/NxBuffer2D.h"

#include <memory>

// Any encoder T made into one that reads the planes of an NxBuffer2D, shifting each sample by T's
// GetSampleShift on the way. The buffer is only read.
template <typename T> class NxImageEncoderTemplate : public T {
public:
    NxImageEncoderTemplate(const NxBuffer2D* buffer, NxCodecProgress* progress)
        : T(buffer ? buffer->width : 0, buffer ? buffer->height : 0, buffer ? int(buffer->channels) : 0,
            buffer ? int(buffer->bits) : 0, buffer ? int(buffer->GetStorageBits()) : 0, progress),
          m_Buffer(buffer) {}

    bool CheckParameters() override {
        return m_Buffer != nullptr && m_Buffer->IsValid() && T::CheckParameters();
    }

    bool OnEncodeBegin() override {
        m_Interlacer.reset();
        if (m_Buffer == nullptr || !m_Buffer->IsValid())
            return false;
        m_Interlacer.reset(CreateImageInterlacer(*m_Buffer, this->GetSampleShift()));
        return m_Interlacer != nullptr;
    }

    bool GetRow(int row, void* buffer, int size) override {
        return m_Interlacer && m_Interlacer->Interlace(row, buffer, size, 1);
    }

    bool OnEncodeEnd() override {
        m_Interlacer.reset();
        return true;
    }

protected:
    const NxBuffer2D* m_Buffer;
    std::unique_ptr<NxInterlacer> m_Interlacer;
};
