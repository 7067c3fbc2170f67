#pragma once

#include "Mesh/MillingParameters.h"

#include <functional>
#include <string>
#include <vector>

namespace MillingInformation {

// The items of the milling document in their written order, grouped as they are stored together (a
// dimension's three values, the two shifts), with the document version that brings them.
struct MillingItemGroup {
    std::vector<const char*> names;
    bool text;
    // Read when the document's version compares at least this high as text; "" for every version.
    const char* since;
    std::function<std::vector<double>(const Parameters&)> getNumbers;
    std::function<void(Parameters&, const std::vector<double>&)> setNumbers;
    std::function<std::string(const Parameters&)> getText;
    std::function<void(Parameters&, const std::string&)> setText;
};

const std::vector<MillingItemGroup>& MillingItemGroups();

} // namespace MillingInformation
