#include "DataTypes/PelagorFilterClass.h"

#include "DataTypes/MappedCodeTable.h"

namespace Orvane::DataModule::PelagorFilterClass {

namespace {
// Both lookups are built on first use, which may come from the volume loading thread.
const MappedCodeTable& GetTable() {
    static const MappedCodeTable table({
        {{"??"}, "Unknown filter class"},
        {{"SHARPNESS"}, "Sharpness filter class"},
        {{"DENOISING"}, "Denoising filter class"},
    });
    return table;
}

Enum Listed(const Enum& value) {
    return value > Unknown && value <= Denoising ? value : Unknown;
}
} // namespace

std::string ToCode(const Enum& value, const std::string& fallback) {
    return GetTable().ToCode(Listed(value), fallback);
}

std::string ToName(const Enum& value) {
    return GetTable().ToDescription(Listed(value));
}

std::string ToDisplay(const Enum& value, const std::string& fallback) {
    return "'" + ToCode(value, fallback) + "' (" + ToName(value) + ")";
}

Enum FromCode(const std::string& text) {
    return static_cast<Enum>(GetTable().FromCode(text));
}

} // namespace Orvane::DataModule::PelagorFilterClass
