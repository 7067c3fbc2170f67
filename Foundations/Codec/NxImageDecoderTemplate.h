#pragma once

#include "Codec/NxCodecProgress.h"
#include "Codec/NxDeinterlacer.h"
#include "Image/NxImage.h"

#include <memory>

// Any decoder T made into one that fills an NxImage: the image is (re)allocated just before the first
// row and released again when the decode fails after that. A failure in the header leaves it as it was.
template <typename T> class NxImageDecoderTemplate : public T {
public:
    NxImageDecoderTemplate(NxImage* image, NxCodecProgress* progress) : T(progress), m_Image(image) {}

    bool OnRow(int row, void* data, int size) override {
        return m_Deinterlacer && m_Deinterlacer->Deinterlace(row, data, size, 1);
    }

    bool OnDecodeBegin() override {
        m_Deinterlacer.reset();
        if (m_Image == nullptr || this->width <= 0 || this->height <= 0 || this->channels <= 0 ||
            this->bits <= 0 ||
            !m_Image->Create(this->width, this->height, unsigned(this->channels), unsigned(this->bits)))
            return false;
        m_Deinterlacer.reset(CreateImageDeinterlacer(*m_Image, 0));
        if (!m_Deinterlacer) {
            m_Image->Reset();
            return false;
        }
        return true;
    }

    bool OnDecodeEnd() override {
        m_Deinterlacer.reset();
        return true;
    }

    bool OnDecodeFailed() override {
        if (m_Image != nullptr)
            m_Image->Reset();
        return true;
    }

protected:
    NxImage* m_Image;
    std::unique_ptr<NxDeinterlacer> m_Deinterlacer;
};
