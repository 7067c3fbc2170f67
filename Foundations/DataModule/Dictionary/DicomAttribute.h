#pragma once

#include <cstdint>
#include <string>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// One entry of the DICOM dictionary: identifier, tag, name, VR code, VM code and retired flag.
// It is also the base of the data elements, which add a value to it.
class DicomAttribute {
public:
    // A copy of the dictionary's entry 0, "Unknown".
    DicomAttribute();
    // A copy of the dictionary's entry of the identifier, or of entry 0 when it has none.
    explicit DicomAttribute(const std::int32_t& id);
    // The tag is group × 65536 + element.
    DicomAttribute(const std::int32_t& id, const std::uint32_t& tag, const std::string& name,
                   const std::int32_t& vr, const std::int32_t& vm, const bool& retired);
    DicomAttribute(const DicomAttribute& other);
    DicomAttribute& operator=(const DicomAttribute& other);
    virtual ~DicomAttribute();

    // Empties the name whatever the flag; the data elements act only when the flag is true.
    virtual void Clear(bool all);

    std::uint32_t Tag() const { return (static_cast<std::uint32_t>(Group) << 16) | Element; }

    std::int32_t Id = 0;
    std::uint16_t Group = 0;
    std::uint16_t Element = 0;
    std::string Name;
    std::int32_t VR = 0;
    std::int32_t VM = 0;
    bool Retired = false;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
