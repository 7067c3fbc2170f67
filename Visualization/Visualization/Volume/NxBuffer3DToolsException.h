#pragma once

#include <exception>
#include <string>

// A volume filter given arguments it cannot work with.
class NxBuffer3DToolsException : public std::exception {
public:
    explicit NxBuffer3DToolsException(std::string message);
    ~NxBuffer3DToolsException() override;
    const char* what() const noexcept override;

private:
    std::string m_Message;
};
