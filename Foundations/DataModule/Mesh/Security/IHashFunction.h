#pragma once

namespace Security {

class Data;

// A keyed transform applied in place to a target buffer.
class IHashFunction {
public:
    virtual void Apply(const Data& key, Data& target) const = 0;

protected:
    ~IHashFunction() = default;
};

} // namespace Security
