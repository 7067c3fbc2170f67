#pragma once

#include <cstddef>
#include <cstdint>

namespace Security {

// The process-wide source of the random bytes that salt protected payloads and overwrite wiped
// buffers. Salts only need to differ between calls, but wiped bytes must not tell what was there:
// the bytes come from the kernel's generator, never from a clock-seeded sequence.
class Random {
public:
    static Random& Instance();
    virtual ~Random();

    void Fill(std::uint8_t* bytes, std::size_t count);

private:
    Random();
};

} // namespace Security
