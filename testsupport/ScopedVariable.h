#pragma once

#include <optional>
#include <string>

namespace OrvaneTest {

// An environment variable of the test's process, and so of the programs it starts, set for the
// object's life (unset while the value is null); the old value comes back with the object's end.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string m_Name;
    std::optional<std::string> m_Old;
};

} // namespace OrvaneTest
