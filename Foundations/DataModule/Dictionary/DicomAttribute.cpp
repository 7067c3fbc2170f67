/*
 * Builds dictionary records, splits a tag into group and element, and defines how a record is
 * assigned and emptied. Construction from an identifier copies what DicomDictionary::Find returns
 * and so relies on the process-wide dictionary, while the constructor that takes all fields does
 * not, which lets the dictionary use it for its own rows.
 */
#include "Dictionary/DicomAttribute.h"

#include "Dictionary/DicomDictionary.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

DicomAttribute::DicomAttribute() : DicomAttribute(DicomDictionary::Find(0)) {}

DicomAttribute::DicomAttribute(const std::int32_t& id) : DicomAttribute(DicomDictionary::Find(id)) {}

DicomAttribute::DicomAttribute(const std::int32_t& id, const std::uint32_t& tag, const std::string& name,
                               const std::int32_t& vr, const std::int32_t& vm, const bool& retired)
    : Id(id),
      Group(static_cast<std::uint16_t>(tag >> 16)),
      Element(static_cast<std::uint16_t>(tag & 0xFFFFu)),
      Name(name),
      VR(vr),
      VM(vm),
      Retired(retired) {}

DicomAttribute::DicomAttribute(const DicomAttribute& other) = default;

DicomAttribute& DicomAttribute::operator=(const DicomAttribute& other) {
    // Clear would empty the name before it is copied from the same object, so self-assignment
    // leaves first.
    if (this == &other)
        return *this;
    // The call is virtual: a derived element's override runs while the old fields are still in
    // place.
    Clear(true);
    Id = other.Id;
    Group = other.Group;
    Element = other.Element;
    Name = other.Name;
    VR = other.VR;
    VM = other.VM;
    Retired = other.Retired;
    return *this;
}

DicomAttribute::~DicomAttribute() {
    // This class's own Clear: a derived element's part is gone by now.
    DicomAttribute::Clear(false);
}

void DicomAttribute::Clear(bool) {
    Name.clear();
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
