#include "DicomFile/DataTransformer.h"

#include <cstring>

#include "Common/SmartBuffer.h"
#include "DataTypes/PointerDataType.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

DataTransformer::~DataTransformer() = default;

namespace {
thread_local DataTransformer::DecodeTarget* t_DecodeTarget = nullptr;
} // namespace

DataTransformer::DecodeTarget::DecodeTarget(void* data, std::int64_t size)
    : m_Data(data), m_Size(size), m_Outer(t_DecodeTarget) {
    t_DecodeTarget = this;
}

DataTransformer::DecodeTarget::~DecodeTarget() {
    t_DecodeTarget = m_Outer;
}

std::uint8_t* DataTransformer::NewBuffer(std::int64_t size, PointerDataType& out, bool zeroed) {
    out.Reset();
    if (size <= 0 || size > INT32_MAX) {
        return nullptr;
    }
    DecodeTarget* target = t_DecodeTarget;
    if (target != nullptr && target->m_Data != nullptr && !target->m_Taken && target->m_Size == size) {
        target->m_Taken = true;
        auto* data = static_cast<std::uint8_t*>(target->m_Data);
        if (zeroed) {
            std::memset(data, 0, static_cast<std::size_t>(size));
        }
        out.Set(data, static_cast<std::int32_t>(size));
        out.SetOwnership(false);
        return data;
    }
    SmartBuffer buffer(static_cast<std::uint32_t>(size));
    std::uint8_t* data = buffer.Resize(0);
    if (data == nullptr) {
        return nullptr;
    }
    if (zeroed) {
        std::memset(data, 0, static_cast<std::size_t>(size));
    }
    buffer.Detach();
    out.Set(data, static_cast<std::int32_t>(size));
    return data;
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
