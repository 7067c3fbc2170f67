/*
 * The old value is kept as an optional copy, so a variable that was unset is unset again, while an
 * empty one comes back empty.
 */
#include "ScopedVariable.h"

#include <cstdlib>

namespace OrvaneTest {

ScopedVariable::ScopedVariable(const char* name, const char* value) : m_Name(name) {
    if (const char* old = std::getenv(name))
        m_Old = old;
    if (value != nullptr)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

ScopedVariable::~ScopedVariable() {
    if (m_Old)
        ::setenv(m_Name.c_str(), m_Old->c_str(), 1);
    else
        ::unsetenv(m_Name.c_str());
}

} // namespace OrvaneTest
