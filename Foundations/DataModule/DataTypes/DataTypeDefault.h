#pragma once

namespace Orvane::DataModule {

// The default value D(T) of a typed attribute value: the value a new or nulled attribute holds.
// Zero (or empty) unless an enumeration's table specialises it.
template <typename T> struct DataTypeDefault {
    static T Value() { return T(); }
};

} // namespace Orvane::DataModule
