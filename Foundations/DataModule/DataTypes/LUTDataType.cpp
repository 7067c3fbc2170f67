#include "DataTypes/LUTDataType.h"

#include <algorithm>

namespace Orvane::DataModule {

namespace {
constexpr int kLargestTable = 65536;
}

LUTDataType::LUTDataType() = default;

LUTDataType::LUTDataType(const LUTDataType& other) : LUTDataType() {
    CopyMembers(other);
}

LUTDataType& LUTDataType::operator=(const LUTDataType& other) {
    if (this != &other) {
        Clear();
        CopyMembers(other);
    }
    return *this;
}

LUTDataType::~LUTDataType() = default;

void LUTDataType::CopyMembers(const LUTDataType& other) {
    m_DescriptorModified = other.m_DescriptorModified;
    m_NumberOfEntries = other.m_NumberOfEntries;
    m_FirstMappedValue = other.m_FirstMappedValue;
    m_BitsAllocated = other.m_BitsAllocated;
    m_BitsStored = other.m_BitsStored;
    m_HighBit = other.m_HighBit;
    m_PixelRepresentation = other.m_PixelRepresentation;
    m_Explanation = other.m_Explanation;
    m_Data = other.m_Data;
    m_LUTType = other.m_LUTType;
}

bool LUTDataType::IsNull() const {
    return m_Data.IsNull();
}

bool LUTDataType::IsModified() const {
    return m_DescriptorModified && m_Data.IsPresent();
}

void LUTDataType::SetModified(bool modified) {
    m_DescriptorModified = modified;
    m_Data.SetPresent(modified);
}

void LUTDataType::Clear() {
    m_NumberOfEntries.SetNull();
    m_FirstMappedValue.SetNull();
    m_BitsAllocated.SetNull();
    m_BitsStored.SetNull();
    m_HighBit.SetNull();
    m_PixelRepresentation.SetNull();
    m_Explanation.SetNull();
    m_LUTType.SetNull();
    m_Data.Reset();
}

bool LUTDataType::SetDescriptor(const NumberDataType<int>& entries, const NumberDataType<int>& firstMapped,
                                const NumberDataType<int>& bitsStored) {
    if (entries.IsNull() || firstMapped.IsNull() || bitsStored.IsNull()) {
        return false;
    }
    const int count = entries.GetValue();
    m_NumberOfEntries.SetValue(count == 0 ? kLargestTable : count);
    m_FirstMappedValue = firstMapped;
    const int stored = bitsStored.GetValue();
    m_BitsAllocated.SetValue(stored < 9 ? 8 : 16);
    m_BitsStored = bitsStored;
    m_HighBit.SetValue(stored - 1);
    m_DescriptorModified = true;
    return true;
}

void LUTDataType::GetDescriptor(int& entries, int& firstMapped, int& bitsAllocated) const {
    entries = m_NumberOfEntries.GetValue();
    if (!m_NumberOfEntries.IsNull() && entries == kLargestTable) {
        entries = 0;
    }
    firstMapped = m_FirstMappedValue.GetValue();
    bitsAllocated = m_BitsAllocated.GetValue();
}

bool LUTDataType::IsDescriptorSigned() const {
    return !m_PixelRepresentation.IsNull() &&
           m_PixelRepresentation.GetValue() == PixelRepresentation::TwosComplement;
}

void LUTDataType::FinishDataRead(const CodedNumberDataType<PixelRepresentation::Enum>& imageRepresentation) {
    m_PixelRepresentation = imageRepresentation;
    if (m_Data.IsNull() || !m_Data.IsFromOW() || m_BitsAllocated.GetValue() > 8) {
        return;
    }
    const int entries = m_NumberOfEntries.GetValue();
    if (entries <= 0 || static_cast<int64_t>(m_Data.GetSize()) < 2 * static_cast<int64_t>(entries)) {
        return;
    }
    // The sharers of the word data keep it: the compacted table is a buffer of its own.
    const auto* words = static_cast<const char*>(m_Data.GetData());
    std::string bytes(static_cast<std::size_t>(entries), '\0');
    for (int i = 0; i < entries; ++i) {
        bytes[static_cast<std::size_t>(i)] = words[2 * static_cast<std::size_t>(i)];
    }
    const bool present = m_Data.IsPresent();
    m_Data.AssignBytes(bytes);
    m_Data.SetPresent(present);
    m_Data.SetFromOW(false);
}

int LUTDataType::GetBytesPerEntry() const {
    return m_BitsAllocated.GetValue() > 8 ? 2 : 1;
}

bool LUTDataType::IsDataShort() const {
    return GetReadableEntryCount() < std::max(m_NumberOfEntries.GetValue(), 0);
}

int LUTDataType::GetReadableEntryCount() const {
    if (m_Data.IsNull() || m_NumberOfEntries.IsNull()) {
        return 0;
    }
    const int available = std::max(m_Data.GetSize(), 0) / GetBytesPerEntry();
    return std::clamp(m_NumberOfEntries.GetValue(), 0, available);
}

} // namespace Orvane::DataModule
