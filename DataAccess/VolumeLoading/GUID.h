#pragma once

namespace VeloCore {

// An empty type of the reader's module: it carries no data, and what derives from it is destroyed
// whole through it.
class GUID {
public:
    virtual ~GUID() = default;
};

} // namespace VeloCore
