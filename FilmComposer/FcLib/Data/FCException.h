#pragma once

#include <stdexcept>
#include <string>

namespace FcLib {

// The film composer's failure of a broken precondition, carrying one message.
class FCException : public std::runtime_error {
public:
    explicit FCException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace FcLib
