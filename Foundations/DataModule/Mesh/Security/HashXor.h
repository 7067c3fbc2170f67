#pragma once

#include "Security/HashFunction.h"

namespace Security {

// XORs the target with the key read backwards from the target's last byte: with n target bytes and
// k key bytes, target byte j meets key byte (n - 1 - j) mod k. Applying it twice restores the target.
class HashXor : public HashFunction {
public:
    void Apply(const Data& key, Data& target) const override;
    ~HashXor() override = default;
};

// The process-wide transform of the payload protection.
const HashFunction& DefaultHashFunction();

} // namespace Security
