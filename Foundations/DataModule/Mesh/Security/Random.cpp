#include "Security/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <random>

namespace Security {

Random::Random() = default;
Random::~Random() = default;

Random& Random::Instance() {
    // Never destroyed: buffers held by other static objects wipe themselves with it at exit.
    static Random* const instance = new Random;
    return *instance;
}

void Random::Fill(std::uint8_t* bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = getrandom(bytes + done, count - done, 0);
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            break;
        }
    }
    if (done < count) {
        // A kernel without the call: the library's device source serves the rest.
        std::random_device device;
        for (; done < count; ++done) {
            bytes[done] = static_cast<std::uint8_t>(device());
        }
    }
}

} // namespace Security
