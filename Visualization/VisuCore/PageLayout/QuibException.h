#pragma once

#include <exception>
#include <string>

namespace Quib {

// The one failure of the page-layout code: an inconsistent call, with a fixed message.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    ~Exception() override;
    const char* what() const noexcept override;

private:
    std::string m_Message;
};

} // namespace Quib
