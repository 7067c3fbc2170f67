#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodedNumberDataType.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/ModalityLUTType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PixelRepresentation.h"
#include "DataTypes/PointerDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// One DICOM look-up table (a modality, VOI or palette colour table): its descriptor, the
// signedness of its mapped values, its explanation, its type and its data. Copies share the data.
class LUTDataType {
public:
    LUTDataType();
    LUTDataType(const LUTDataType& other);
    LUTDataType& operator=(const LUTDataType& other);
    virtual ~LUTDataType();

    // No data buffer (or a null one); the descriptor is not looked at.
    bool IsNull() const;
    // The descriptor was read and the data is present.
    bool IsModified() const;
    void SetModified(bool modified);
    void SetDescriptorModified(bool modified) { m_DescriptorModified = modified; }
    bool IsDescriptorModified() const { return m_DescriptorModified; }
    // Everything null and a new empty data buffer; the descriptor mark stays.
    void Clear();
    std::string ToString() const { return "WIP...."; }

    // Takes a descriptor read from a file: nothing unless all three values are there. A first
    // value of 0 means 65536 entries; a third value above 8 means 16 bits allocated.
    bool SetDescriptor(const NumberDataType<int>& entries, const NumberDataType<int>& firstMapped,
                       const NumberDataType<int>& bitsStored);
    // The three values to write: 65536 entries are written as 0, the third value is the bits
    // allocated.
    void GetDescriptor(int& entries, int& firstMapped, int& bitsAllocated) const;
    // The descriptor is written signed (SS) when the pixel representation says so.
    bool IsDescriptorSigned() const;
    // After the data has been read: takes the image's pixel representation, and turns an 8-bit
    // table delivered as 16-bit words into one byte per entry (the first byte of each word).
    void FinishDataRead(const CodedNumberDataType<PixelRepresentation::Enum>& imageRepresentation);

    // Bytes per entry: 1 up to 8 bits allocated, else 2.
    int GetBytesPerEntry() const;
    // The data holds fewer bytes than the descriptor's entries need. Readers must not index past
    // GetReadableEntryCount then.
    bool IsDataShort() const;
    // The entries a reader may index: the descriptor's count, cut to what the data holds.
    int GetReadableEntryCount() const;

    bool m_DescriptorModified = false;
    NumberDataType<int> m_NumberOfEntries;
    NumberDataType<int> m_FirstMappedValue;
    NumberDataType<int> m_BitsAllocated;
    NumberDataType<int> m_BitsStored;
    NumberDataType<int> m_HighBit;
    CodedNumberDataType<PixelRepresentation::Enum> m_PixelRepresentation;
    WStringDataType m_Explanation;
    PointerDataType m_Data;
    CodedStringDataType<ModalityLUTType::Enum> m_LUTType;

private:
    void CopyMembers(const LUTDataType& other);
};

} // namespace Orvane::DataModule
