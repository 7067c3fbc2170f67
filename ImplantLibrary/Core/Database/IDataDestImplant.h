#pragma once

#include "Mesh/ImplantModelDescription.h"

namespace ImplantLibrary {

// Where a search of the implant database delivers its rows: the search clears the destination once,
// then adds each row's description in row order.
class IDataDestImplant {
public:
    // False refuses the row (the search goes on with the next).
    virtual bool Add(const Orvane::DataModule::ImplantModelDescription& description) = 0;
    virtual void Clear() = 0;
    virtual ~IDataDestImplant() = default;
};

} // namespace ImplantLibrary
