#pragma once

#include "Codec/NxCodecProgress.h"
#include "CodecRegistry/NxImageCodec.h"

// Hands the percent of a load or save to the image operation's callback as rows of the buffer done.
class NxImageProgress : public NxCodecProgress {
public:
    NxImageProgress(const NxBuffer2D* buffer, NxImageProgressCallback callback, void* userValue)
        : m_Buffer(buffer), m_Callback(callback), m_UserValue(userValue) {}

    bool OnProgress(int percent) override;

private:
    const NxBuffer2D* m_Buffer;
    NxImageProgressCallback m_Callback;
    void* m_UserValue;
};
