#pragma once

#include <cstddef>

namespace Orvane::DataModule {

// A sequence attribute of exactly N items, with a flag saying that the sequence was found in the
// source (an empty sequence found there is written again).
template <typename T, std::size_t N> class FixedSizeMultiDataType {
public:
    FixedSizeMultiDataType() = default;
    FixedSizeMultiDataType(const FixedSizeMultiDataType& other) = default;
    FixedSizeMultiDataType& operator=(const FixedSizeMultiDataType& other) {
        if (this != &other) {
            for (std::size_t i = 0; i < N; ++i) {
                m_Items[i] = other.m_Items[i];
            }
            m_Present = other.m_Present;
        }
        return *this;
    }
    virtual ~FixedSizeMultiDataType() {
        for (auto& item : m_Items) {
            item.SetNull();
        }
    }

    // Items are 0 .. N-1; the index is not checked beyond that.
    T& operator[](std::size_t index) { return m_Items[index < N ? index : 0]; }
    const T& operator[](std::size_t index) const { return m_Items[index < N ? index : 0]; }
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }

private:
    T m_Items[N];
    bool m_Present = false;
};

// A sequence attribute of one item.
template <typename T> class SingleSequenceItemDataType : public FixedSizeMultiDataType<T, 1> {
public:
    T& Item() { return (*this)[0]; }
    const T& Item() const { return (*this)[0]; }
};

} // namespace Orvane::DataModule
