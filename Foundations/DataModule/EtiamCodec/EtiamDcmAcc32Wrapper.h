#pragma once

#include <cstdint>
#include <string>

#include "DicomVendor/DcmAcc32.h"
#include "EtiamCodec/BoundLibrary.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The entry points of the DICOM access library, null until bound; bound all together or not at all.
struct DcmAcc32Functions {
#define ORVANE_DCMACC32_POINTER(name) decltype(&::name) name = nullptr;
    DCMACC32_EXPORTS(ORVANE_DCMACC32_POINTER)
#undef ORVANE_DCMACC32_POINTER
};

// The process-wide binding of the DICOM access library "dcmacc32.dll", with all its entry points
// (BoundLibrary), kept until the program ends.
class EtiamDcmAcc32Wrapper : public BoundLibrary {
public:
    static constexpr const char* LibraryName = "dcmacc32.dll";

    static EtiamDcmAcc32Wrapper& Instance();

    // Binds the entry points of the loaded library, in the order of its export table.
    bool BindFunctions() override;

private:
    EtiamDcmAcc32Wrapper() : BoundLibrary(LibraryName) {}
    ~EtiamDcmAcc32Wrapper() override = default;
};

// The entry points; only valid after an Ensure that answered true.
const DcmAcc32Functions& DcmAcc32();

// EtiamDcmAcc32Wrapper::Instance().Ensure().
bool EnsureDcmAcc32Loaded();

// The library's VR numbers for the system's VR codes and back (one table with the destinations').
std::int32_t ToEtiamValueRepresentation(const std::int32_t& code);
std::int32_t FromEtiamValueRepresentation(const std::int32_t& number);

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
