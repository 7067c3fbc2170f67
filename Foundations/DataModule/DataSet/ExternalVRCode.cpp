#include "DataSet/ExternalVRCode.h"

#include <array>
#include <cstddef>

#include "Dictionary/ValueRepresentation.h"

namespace Orvane::DataModule::DataAdapterModule {

namespace {

using namespace DicomCodecModule;

// The library's number for the VR the library calls UN; also what codes it lacks go out as.
constexpr std::int32_t kExternalUN = 29;

// The system's code of each library number, by number.
constexpr std::array<std::int32_t, 30> kFromExternal = {
    ValueRepresentation::UL,      // 0
    ValueRepresentation::UI,      // 1
    ValueRepresentation::CS,      // 2
    ValueRepresentation::US,      // 3
    ValueRepresentation::AE,      // 4
    ValueRepresentation::AT,      // 5
    ValueRepresentation::LO,      // 6
    ValueRepresentation::SH,      // 7
    ValueRepresentation::IS,      // 8
    ValueRepresentation::OB,      // 9
    ValueRepresentation::SQ,      // 10
    ValueRepresentation::DA,      // 11
    ValueRepresentation::TM,      // 12
    ValueRepresentation::LT,      // 13
    ValueRepresentation::ST,      // 14
    ValueRepresentation::PN,      // 15
    ValueRepresentation::DS,      // 16
    ValueRepresentation::AS,      // 17
    ValueRepresentation::SL,      // 18
    ValueRepresentation::FD,      // 19
    ValueRepresentation::OX,      // 20
    ValueRepresentation::SS,      // 21
    ValueRepresentation::OW,      // 22
    ValueRepresentation::FL,      // 23
    ValueRepresentation::UT,      // 24
    ValueRepresentation::DT,      // 25
    ValueRepresentation::Unknown, // 26: no VR of the system
    ValueRepresentation::Unknown, // 27: no VR of the system
    ValueRepresentation::XS,      // 28
    ValueRepresentation::UN,      // 29
};

// The library's number of each system code, by code: the inverse of the table above, with the
// codes the library lacks sent as its nearest number.
constexpr std::array<std::int32_t, ValueRepresentation::Count> MakeToExternal() {
    std::array<std::int32_t, ValueRepresentation::Count> numbers{};
    for (auto& number : numbers) {
        number = kExternalUN;
    }
    for (std::size_t external = 0; external < kFromExternal.size(); ++external) {
        if (kFromExternal[external] != ValueRepresentation::Unknown) {
            numbers[static_cast<std::size_t>(kFromExternal[external])] = static_cast<std::int32_t>(external);
        }
    }
    numbers[ValueRepresentation::SW] = numbers[ValueRepresentation::XS];
    return numbers;
}

constexpr std::array<std::int32_t, ValueRepresentation::Count> kToExternal = MakeToExternal();

static_assert(kToExternal[ValueRepresentation::OF] == kExternalUN &&
                  kToExternal[ValueRepresentation::UN] == kExternalUN &&
                  kToExternal[ValueRepresentation::Unknown] == kExternalUN,
              "OF, UN and the unknown VR go out as the library's UN");
static_assert(kToExternal[ValueRepresentation::AE] == 4 && kToExternal[ValueRepresentation::UL] == 0 &&
                  kToExternal[ValueRepresentation::SW] == 28,
              "the library's numbers");

} // namespace

std::int32_t ToExternalVRCode(const std::int32_t& code) {
    if (code < 0 || code >= ValueRepresentation::Count) {
        return kExternalUN;
    }
    return kToExternal[static_cast<std::size_t>(code)];
}

std::int32_t FromExternalVRCode(const std::int32_t& number) {
    if (number < 0 || number >= static_cast<std::int32_t>(kFromExternal.size())) {
        return ValueRepresentation::Unknown;
    }
    return kFromExternal[static_cast<std::size_t>(number)];
}

} // namespace Orvane::DataModule::DataAdapterModule
