#include "DataTypes/FrameContainerDataType.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace Orvane::DataModule {

namespace {
template <typename A> const A& NullAttribute() {
    static const A null;
    return null;
}
} // namespace

#define ORVANE_FRAME_ATTRIBUTE(Getter, Type, Member)                                                         \
    const Type& FrameContainerDataType::Frame::Getter() const {                                              \
        return m_Container ? m_Container->Member : NullAttribute<Type>();                                    \
    }
ORVANE_FRAME_ATTRIBUTE(GetRows, NumberDataType<unsigned int>, m_Rows)
ORVANE_FRAME_ATTRIBUTE(GetColumns, NumberDataType<unsigned int>, m_Columns)
ORVANE_FRAME_ATTRIBUTE(GetRowPitch, NumberDataType<int>, m_RowPitch)
ORVANE_FRAME_ATTRIBUTE(GetBitsAllocated, NumberDataType<unsigned int>, m_BitsAllocated)
ORVANE_FRAME_ATTRIBUTE(GetBitsStored, NumberDataType<unsigned int>, m_BitsStored)
ORVANE_FRAME_ATTRIBUTE(GetSamplesPerPixel, NumberDataType<unsigned int>, m_SamplesPerPixel)
ORVANE_FRAME_ATTRIBUTE(GetInterlacing, CoreDataType<Interlacing::Enum>, m_Interlacing)
ORVANE_FRAME_ATTRIBUTE(GetEncapsulated, CoreDataType<bool>, m_Encapsulated)
ORVANE_FRAME_ATTRIBUTE(GetSigned, CoreDataType<bool>, m_Signed)
#undef ORVANE_FRAME_ATTRIBUTE

FrameContainerDataType::Frame& FrameContainerDataType::Frame::operator=(const Frame& other) {
    if (this == &other) {
        return *this;
    }
    Clear();
    for (const auto& [index, plane] : other.m_Planes) {
        if (plane) {
            m_Planes[index] = std::make_unique<PointerDataType>(*plane);
        }
    }
    return *this;
}

const PointerDataType* FrameContainerDataType::Frame::FindPlane(uint32_t index) const {
    const CoreDataType<Interlacing::Enum>& interlacing = GetInterlacing();
    const bool planar = !interlacing.IsNull() && interlacing.GetValue() == Interlacing::Planar;
    const auto found = m_Planes.find(planar ? index : 0);
    return found != m_Planes.end() ? found->second.get() : nullptr;
}

bool FrameContainerDataType::Frame::IsShort(const PointerDataType& plane) const {
    const CoreDataType<bool>& encapsulated = GetEncapsulated();
    if (!encapsulated.IsNull() && encapsulated.GetValue()) {
        return false;
    }
    const NumberDataType<unsigned int>& rows = GetRows();
    const NumberDataType<int>& pitch = GetRowPitch();
    if (rows.IsNull() || pitch.IsNull()) {
        return false;
    }
    const int64_t needed =
        static_cast<int64_t>(rows.GetValue()) * std::llabs(static_cast<int64_t>(pitch.GetValue()));
    return static_cast<int64_t>(plane.GetSize()) < needed;
}

void* FrameContainerDataType::Frame::GetPlane(uint32_t index) {
    auto* plane = const_cast<PointerDataType*>(FindPlane(index));
    return plane && !IsShort(*plane) ? plane->GetData() : nullptr;
}

const void* FrameContainerDataType::Frame::GetPlane(uint32_t index) const {
    const PointerDataType* plane = FindPlane(index);
    return plane && !IsShort(*plane) ? plane->GetData() : nullptr;
}

const PointerDataType* FrameContainerDataType::Frame::GetPlaneEntry(uint32_t index) const {
    const auto found = m_Planes.find(index);
    return found != m_Planes.end() ? found->second.get() : nullptr;
}

int32_t FrameContainerDataType::Frame::GetPlaneSize(uint32_t index) const {
    const PointerDataType* plane = GetPlaneEntry(index);
    return plane && !plane->IsNull() ? plane->GetSize() : 0;
}

bool FrameContainerDataType::Frame::SetPlane(void* pointer, int32_t size, uint32_t index, bool owns) {
    auto& entry = m_Planes[index];
    if (!entry) {
        entry.reset(new (std::nothrow) PointerDataType());
        if (!entry) {
            m_Planes.erase(index);
            return false;
        }
    }
    entry->Set(pointer, size);
    entry->SetOwnership(owns);
    return true;
}

int64_t FrameContainerDataType::Frame::GetDataSize() const {
    int64_t total = 0;
    for (const auto& entry : m_Planes) {
        if (entry.second && !entry.second->IsNull()) {
            total += entry.second->GetSize();
        }
    }
    return total;
}

int64_t FrameContainerDataType::Frame::CopyPlanes(uint8_t* out, int64_t size) const {
    // One plane per sample, and a pixel has at most four samples.
    constexpr uint32_t maxPlanes = 4;
    int64_t at = 0;
    for (uint32_t plane = 0; at < size && plane < maxPlanes; ++plane) {
        const PointerDataType* entry = GetPlaneEntry(plane);
        if (entry == nullptr || entry->IsNull()) {
            continue;
        }
        const int64_t part = std::min<int64_t>(entry->GetSize(), size - at);
        if (part > 0) {
            std::memcpy(out + at, entry->GetData(), static_cast<std::size_t>(part));
            at += part;
        }
    }
    return at;
}

void FrameContainerDataType::Frame::SetOwnership(bool owns) {
    for (auto& entry : m_Planes) {
        if (entry.second) {
            entry.second->SetOwnership(owns);
        }
    }
}

bool FrameContainerDataType::Frame::IsIncomplete() const {
    if (m_Planes.empty()) {
        return true;
    }
    const CoreDataType<Interlacing::Enum>& interlacing = GetInterlacing();
    if (!interlacing.IsNull() && interlacing.GetValue() == Interlacing::Planar) {
        const NumberDataType<unsigned int>& samples = GetSamplesPerPixel();
        if (samples.IsNull() || samples.GetValue() != m_Planes.size()) {
            return true;
        }
    }
    for (const auto& entry : m_Planes) {
        if (!entry.second || entry.second->IsNull() || IsShort(*entry.second)) {
            return true;
        }
    }
    return false;
}

void FrameContainerDataType::Frame::Clear() {
    m_Planes.clear();
}

FrameContainerDataType::FrameContainerDataType(const FrameContainerDataType& other) {
    CopyFrom(other, -1);
}

FrameContainerDataType& FrameContainerDataType::operator=(const FrameContainerDataType& other) {
    if (this != &other) {
        SetNull();
        CopyFrom(other, -1);
    }
    return *this;
}

void FrameContainerDataType::SetNull() {
    m_Present = false;
    Clear();
    m_Rows.SetNull();
    m_Columns.SetNull();
    m_RowPitch.SetNull();
    m_BitsAllocated.SetNull();
    m_BitsStored.SetNull();
    m_SamplesPerPixel.SetNull();
    m_Interlacing.SetNull();
    m_Encapsulated.SetNull();
    m_Signed.SetNull();
}

void FrameContainerDataType::Clear() {
    m_Frames.clear();
}

FrameContainerDataType::Frame* FrameContainerDataType::AddFrame(uint32_t number) {
    RemoveFrame(number);
    std::unique_ptr<Frame> frame(new (std::nothrow) Frame(number, this));
    if (!frame) {
        return nullptr;
    }
    Frame* added = frame.get();
    m_Frames.emplace(number, std::move(frame));
    return added;
}

bool FrameContainerDataType::RemoveFrame(uint32_t number) {
    return m_Frames.erase(number) != 0;
}

const FrameContainerDataType::Frame* FrameContainerDataType::GetFrame(uint32_t number) const {
    const auto found = m_Frames.find(number);
    return found != m_Frames.end() ? found->second.get() : nullptr;
}

FrameContainerDataType::Frame* FrameContainerDataType::FindFrame(uint32_t number) {
    const auto found = m_Frames.find(number);
    return found != m_Frames.end() ? found->second.get() : nullptr;
}

uint32_t FrameContainerDataType::GetFrameBound() const {
    return m_Frames.empty() ? 0 : m_Frames.rbegin()->first + 1;
}

std::vector<uint32_t> FrameContainerDataType::GetFrameNumbers() const {
    std::vector<uint32_t> numbers;
    numbers.reserve(m_Frames.size());
    for (const auto& entry : m_Frames) {
        numbers.push_back(entry.first);
    }
    return numbers;
}

bool FrameContainerDataType::IsIncomplete() const {
    bool incomplete = m_Frames.empty();
    // Walks the stored frames in order: a gap in the numbers or an incomplete frame is enough.
    uint32_t expected = 0;
    for (const auto& [number, frame] : m_Frames) {
        if (incomplete) {
            break;
        }
        if (number != expected || frame->IsIncomplete()) {
            incomplete = true;
        }
        ++expected;
    }
    return incomplete || m_Rows.IsNull() || m_Columns.IsNull() || m_RowPitch.IsNull() ||
           m_BitsAllocated.IsNull() || m_SamplesPerPixel.IsNull() || m_Interlacing.IsNull();
}

void FrameContainerDataType::SetOwnership(bool owns) {
    for (auto& entry : m_Frames) {
        entry.second->SetOwnership(owns);
    }
}

void FrameContainerDataType::CopyFrom(const FrameContainerDataType& other, int frame) {
    m_Present = other.m_Present;
    if (!other.m_Frames.empty()) {
        if (frame == -1) {
            for (const auto& [number, source] : other.m_Frames) {
                if (Frame* copy = AddFrame(number)) {
                    *copy = *source;
                }
            }
        } else if (const Frame* source = other.GetFrame(static_cast<uint32_t>(frame))) {
            if (Frame* copy = AddFrame(0)) {
                *copy = *source;
            }
        }
    }
    m_Rows = other.m_Rows;
    m_Columns = other.m_Columns;
    m_RowPitch = other.m_RowPitch;
    m_BitsAllocated = other.m_BitsAllocated;
    m_BitsStored = other.m_BitsStored;
    m_SamplesPerPixel = other.m_SamplesPerPixel;
    m_Interlacing = other.m_Interlacing;
    m_Encapsulated = other.m_Encapsulated;
    m_Signed = other.m_Signed;
}

bool FrameContainerDataType::Assign(const FrameContainerDataType& other, int frame) {
    SetNull();
    if (frame != -1 && (frame < 0 || !other.HasFrame(static_cast<uint32_t>(frame)))) {
        return false;
    }
    CopyFrom(other, frame);
    return true;
}

} // namespace Orvane::DataModule
