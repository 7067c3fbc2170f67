#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"

#include <iterator>

#include "DataSet/ExternalVRCode.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {

DcmAcc32Functions& Table() {
    static DcmAcc32Functions table;
    return table;
}

} // namespace

EtiamDcmAcc32Wrapper& EtiamDcmAcc32Wrapper::Instance() {
    static EtiamDcmAcc32Wrapper wrapper;
    return wrapper;
}

bool EtiamDcmAcc32Wrapper::BindFunctions() {
    DcmAcc32Functions& table = Table();
    const ExportSlot slots[] = {
#define ORVANE_DCMACC32_SLOT(name) {#name, &table.name},
        DCMACC32_EXPORTS(ORVANE_DCMACC32_SLOT)
#undef ORVANE_DCMACC32_SLOT
    };
    return ResolveInOrder(slots, std::size(slots));
}

const DcmAcc32Functions& DcmAcc32() {
    return Table();
}

bool EnsureDcmAcc32Loaded() {
    return EtiamDcmAcc32Wrapper::Instance().Ensure();
}

std::int32_t ToEtiamValueRepresentation(const std::int32_t& code) {
    return ToExternalVRCode(code);
}

std::int32_t FromEtiamValueRepresentation(const std::int32_t& number) {
    return FromExternalVRCode(number);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
