#pragma once

#include <string>

#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/PointerDataType.h"

namespace Orvane::DataModule {

// The keyed custom data of an instance: byte buffers under text keys, in byte-wise key order. A
// buffer may be shared by several rows (copies share it, they do not copy the bytes). Owners
// store a text by building a PointerDataType from it and read it back with GetBytes.
class InstanceCustomDataType : public CoreMultiDataType<PointerDataType, std::string> {
public:
    // Each entry as "[" key "] [" buffer "]", the buffer's part empty for a null buffer, the
    // entries joined by the separator.
    std::string ToString(const std::string& separator) const;
};

} // namespace Orvane::DataModule
