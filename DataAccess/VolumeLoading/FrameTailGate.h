#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>

// The last frames of a volume decoded by fewer workers at once. A load's memory peaks at its end,
// where each frame still decoding adds its decoder's work memory (the 16-bit JPEG decoder's table and
// the frame's compressed bytes, near a megabyte) to a volume that is almost whole. Over the last
// `workers` frames, the frames of that tail that may decode at once go down from all the workers to
// half of them, which costs a load a fraction of one frame's decoding time.
class FrameTailGate {
public:
    FrameTailGate(int items, int workers)
        : m_Workers(std::max(1, workers)), m_Half(std::max(1, m_Workers / 2)), m_Start(items - m_Workers) {}

    bool InTail(int item) const { return item >= m_Start; }

    // The most frames of the tail decoding at once, `item` among them, when it starts.
    int MostFor(int item) const {
        const int into = std::clamp(item - m_Start + 1, 1, m_Workers);
        return m_Workers - into * (m_Workers - m_Half) / m_Workers;
    }

    // Waits until the tail's frame `item` may decode; from then on it is one of those decoding, until
    // Leave.
    void Enter(int item) {
        std::unique_lock<std::mutex> lock(m_Mutex);
        ++m_Waiting;
        m_Opened.wait(lock, [&] { return m_Inside < MostFor(item); });
        --m_Waiting;
        ++m_Inside;
    }
    // As Enter, without waiting: false when `item` may not decode yet.
    bool TryEnter(int item) {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_Inside >= MostFor(item))
            return false;
        ++m_Inside;
        return true;
    }
    // The frames waiting in Enter now.
    int Waiting() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Waiting;
    }
    void Leave() {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            --m_Inside;
        }
        // Waiters for later frames may wait for fewer.
        m_Opened.notify_all();
    }

private:
    const int m_Workers;
    const int m_Half;
    const int m_Start;
    std::mutex m_Mutex;
    std::condition_variable m_Opened;
    int m_Inside = 0;
    int m_Waiting = 0;
};
