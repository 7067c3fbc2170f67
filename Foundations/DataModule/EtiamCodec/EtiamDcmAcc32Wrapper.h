#pragma once

#include <cstdint>
#include <string>

#include "DicomVendor/DcmAcc32.h"
#include "FileUtils/ExternalLibrary.h"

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

// The process-wide binding of the DICOM access library "dcmacc32.dll": loaded on the first Ensure
// that finds it, with all its entry points, and kept until the program ends. A library that cannot
// be loaded, or lacks an entry point, leaves the binding unloaded; every later Ensure tries again.
class EtiamDcmAcc32Wrapper : public ExternalLibrary {
public:
    static constexpr const char* LibraryName = "dcmacc32.dll";

    static EtiamDcmAcc32Wrapper& Instance();

    // True when the library is loaded and bound, binding it first when it is not. Serialised: two
    // threads never bind at the same time.
    bool Ensure();
    bool IsBound() const { return GetHandle() != nullptr; }
    // Binds the entry points of the loaded library, in the order of its export table.
    bool BindFunctions() override;
    // How many entry points were looked up so far.
    std::uint64_t GetLookupCount() const { return m_Lookups; }

private:
    EtiamDcmAcc32Wrapper() = default;
    ~EtiamDcmAcc32Wrapper() override;

    std::uint64_t m_Lookups = 0;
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
