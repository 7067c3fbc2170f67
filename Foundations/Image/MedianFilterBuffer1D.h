#pragma once

#include <cstdint>
#include <vector>

// Smooths a row of samples (1, 2 or 4 bytes, compared unsigned) in place with an odd median window.
// The first and last window / 2 samples keep their values; every other sample gets the median of the
// window centred on it, always taken from the unfiltered input.
class MedianFilterBuffer1D {
public:
    MedianFilterBuffer1D(void* data, uint32_t length, uint32_t sampleSize, uint32_t window);
    virtual ~MedianFilterBuffer1D();
    MedianFilterBuffer1D(const MedianFilterBuffer1D&) = delete;
    MedianFilterBuffer1D& operator=(const MedianFilterBuffer1D&) = delete;

    virtual bool Init();
    virtual void Release();
    virtual double GetValue() const { return 0.0; }
    virtual bool Apply();

private:
    template <class T> void Filter();

    uint32_t m_Length;
    uint32_t m_SampleSize;
    uint32_t m_Window;
    bool m_Ready = false;
    unsigned char* m_Data;
    std::vector<unsigned char> m_Output;
    std::vector<unsigned char> m_WindowBuffer;
};
