#include "API_Static.h"

namespace {
// One string serves as both source and linkage of a table.
const std::string StaticLinkage = "Static Lib";
}

const std::string& API_Static::GetSource() const {
    return StaticLinkage;
}

const std::string& API_Static::GetLinkage() const {
    return StaticLinkage;
}
