/*
 * Runs a median filter over a row owned by the caller and writes the result back into it. Init
 * must succeed before Apply: it allocates the buffers and copies the input into m_Output, so the
 * edge samples are already in place. Apply then computes the medians from the still unchanged
 * input and copies the whole of m_Output over m_Data. Release frees the buffers, after which Init
 * may be called again.
 */
#include "Image/MedianFilterBuffer1D.h"

#include <algorithm>
#include <cstring>
#include <new>

MedianFilterBuffer1D::MedianFilterBuffer1D(void* data, uint32_t length, uint32_t sampleSize, uint32_t window)
    : m_Length(length), m_SampleSize(sampleSize), m_Window(window), m_Data(static_cast<unsigned char*>(data)) {}

MedianFilterBuffer1D::~MedianFilterBuffer1D() {
    Release();
}

bool MedianFilterBuffer1D::Init() {
    // An odd window has one middle element, and the test also excludes 0. A second Init without a
    // Release in between fails.
    if (m_Data == nullptr || m_Ready || m_Window % 2 == 0)
        return false;
    if (m_SampleSize != 1 && m_SampleSize != 2 && m_SampleSize != 4)
        return false;
    try {
        m_WindowBuffer.assign(size_t(m_Window) * m_SampleSize, 0);
        m_Output.assign(size_t(m_Length) * m_SampleSize, 0);
    } catch (const std::bad_alloc&) {
        Release();
        return false;
    }
    // The edges that never get a full window keep their input. A window wider than the data leaves
    // every sample an edge sample; copying the whole row covers both cases without reading past it.
    if (m_Length > 0)
        std::memcpy(m_Output.data(), m_Data, m_Output.size());
    m_Ready = true;
    return true;
}

void MedianFilterBuffer1D::Release() {
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<unsigned char>().swap(m_Output);
    std::vector<unsigned char>().swap(m_WindowBuffer);
    m_Ready = false;
}

template <class T> void MedianFilterBuffer1D::Filter() {
    const T* in = reinterpret_cast<const T*>(m_Data);
    T* out = reinterpret_cast<T*>(m_Output.data());
    T* window = reinterpret_cast<T*>(m_WindowBuffer.data());
    const uint64_t h = m_Window / 2;
    const uint32_t middle = (m_Window - 1) / 2;
    // With 7 samples and a window of 3, h is 1 and i runs from 0 to 4, giving outputs 1 to 5. The
    // 64-bit sum cannot wrap for lengths near the 32-bit limit.
    for (uint64_t i = 0; h + i + h < m_Length; ++i) {
        // Both sorts below reorder elements, so they work on a copy and the input stays intact for
        // the next windows.
        std::memcpy(window, in + i, size_t(m_Window) * sizeof(T));
        if (m_Window <= 5) {
            for (uint32_t a = 0; a + 1 < m_Window; ++a)
                for (uint32_t b = 0; b + 1 < m_Window - a; ++b)
                    if (window[b] > window[b + 1])
                        std::swap(window[b], window[b + 1]);
        } else {
            std::nth_element(window, window + middle, window + m_Window);
        }
        out[h + i] = window[middle];
    }
}

bool MedianFilterBuffer1D::Apply() {
    if (!m_Ready)
        return false;
    switch (m_SampleSize) {
    case 1:
        Filter<uint8_t>();
        break;
    case 2:
        Filter<uint16_t>();
        break;
    default:
        Filter<uint32_t>();
        break;
    }
    if (m_Length > 0)
        std::memcpy(m_Data, m_Output.data(), m_Output.size());
    return true;
}
