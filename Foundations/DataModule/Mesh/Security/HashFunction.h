#pragma once

#include "Security/IHashFunction.h"

namespace Security {

// Base of the transforms the hasher and the payload protection take.
class HashFunction : public IHashFunction {
public:
    void Apply(const Data& key, Data& target) const override = 0;
    virtual ~HashFunction() = default;
};

} // namespace Security
