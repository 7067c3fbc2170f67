#include "Security/HashXor.h"

#include "Security/Data.h"

namespace Security {

void HashXor::Apply(const Data& key, Data& target) const {
    const std::size_t n = target.GetLength();
    const std::size_t k = key.GetLength();
    if (n == 0 || k == 0) {
        return;
    }
    const std::uint8_t* keyBytes = key.GetBytes();
    std::uint8_t* bytes = target.GetBytes();
    // Walk the target backwards so the key index only counts up.
    std::size_t keyIndex = 0;
    for (std::size_t j = n; j-- > 0;) {
        bytes[j] ^= keyBytes[keyIndex];
        if (++keyIndex == k) {
            keyIndex = 0;
        }
    }
}

const HashFunction& DefaultHashFunction() {
    static const HashXor function;
    return function;
}

} // namespace Security
