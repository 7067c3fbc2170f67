/*
 * Decides whether a listed program is older than a given version, and turns an image's side
 * letters and laterality into a display code; the two functions are independent.
 */
#include "Volume/ConverterHelpers.h"

namespace Orvane::DataModule::DataAdapterModule {

bool IsSoftwareVersionBelow(const std::string& name, int32_t major, int32_t minor, int32_t build,
                            const SoftwareVersionTable& versions) {
    const auto found = versions.find(name);
    if (found == versions.end())
        return true;
    const int32_t wanted[3] = {major, minor, build};
    for (std::size_t i = 0; i < 3; ++i) {
        const int32_t number = found->second.GetNumber(i);
        // The first differing number decides: 3.9.9 is below 4.0.0, while 4.1.0 is not below
        // 4.0.5, whatever the last number.
        if (number != wanted[i])
            return number < wanted[i];
    }
    return false;
}

int GetDisplayCode(std::map<int, std::string>& letters, const CodedStringDataType<Laterality::Enum>& laterality) {
    // Indexing adds a missing side, so when the top is not "H" the function returns before the
    // other sides are added.
    if (letters[2] != "H" || letters[3] != "F")
        return 0;
    const bool left = !laterality.IsNull() && laterality.GetValue() == Laterality::Left;
    const bool right = !laterality.IsNull() && laterality.GetValue() == Laterality::Right;
    const std::string& first = letters[0];
    const std::string& second = letters[1];
    if (first == "L" && second == "R")
        return left ? 15 : right ? 16 : 14;
    if ((first == "R" && second == "L") || (first == "A" && second == "P") || (first == "P" && second == "A"))
        return left ? 17 : right ? 18 : 13;
    return 0;
}

} // namespace Orvane::DataModule::DataAdapterModule
