#include "Common/DecodeTarget.h"

namespace Orvane {
namespace DataModule {

namespace {
thread_local DecodeTarget* t_DecodeTarget = nullptr;
} // namespace

DecodeTarget::DecodeTarget(void* data, std::int64_t size, std::vector<std::uint8_t>* streamBytes)
    : m_Data(data), m_Size(size), m_StreamBytes(streamBytes), m_Outer(t_DecodeTarget) {
    t_DecodeTarget = this;
}

DecodeTarget::~DecodeTarget() {
    t_DecodeTarget = m_Outer;
}

std::uint8_t* DecodeTarget::Take(std::int64_t size) {
    DecodeTarget* target = t_DecodeTarget;
    if (target == nullptr || target->m_Data == nullptr || target->m_Taken || size <= 0 || target->m_Size != size) {
        return nullptr;
    }
    target->m_Taken = true;
    return static_cast<std::uint8_t*>(target->m_Data);
}

std::uint8_t* DecodeTarget::TakeStreamBytes(std::int64_t size) {
    DecodeTarget* target = t_DecodeTarget;
    if (target == nullptr || target->m_StreamBytes == nullptr || target->m_StreamTaken || size <= 0) {
        return nullptr;
    }
    std::vector<std::uint8_t>& bytes = *target->m_StreamBytes;
    try {
        // Within the block's room the bytes of a frame larger than the ones before stay where the
        // block is, in pages the heap has not yet touched: a block made anew for each larger frame left
        // the old ones as holes in its worker's heap, resident all the same. Beyond the room, grown to
        // the frame's size exactly, the old block let go first: its bytes are not kept, and a vector's
        // own growth would double it.
        if (bytes.size() < std::size_t(size)) {
            if (bytes.capacity() < std::size_t(size)) {
                std::vector<std::uint8_t>().swap(bytes);
                bytes.reserve(std::size_t(size));
            }
            bytes.resize(std::size_t(size));
        }
    } catch (...) {
        return nullptr;
    }
    target->m_StreamTaken = true;
    return bytes.data();
}

bool DecodeTarget::HoldsTaken(const void* data) {
    const DecodeTarget* target = t_DecodeTarget;
    return target != nullptr && data != nullptr && target->m_Taken && target->m_Data == data;
}

void DecodeTarget::Give(const void* data) {
    DecodeTarget* target = t_DecodeTarget;
    if (HoldsTaken(data)) {
        target->m_Taken = false;
    }
}

} // namespace DataModule
} // namespace Orvane
