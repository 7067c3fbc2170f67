#pragma once

#include <string>

namespace TarvosHelper {

// The key-to-text store of a parameter document. Keys and values are narrow UTF-8 texts.
class ParameterTextStore {
public:
    virtual ~ParameterTextStore() = default;

    // The value text stored under the key; empty when the parameter is missing.
    virtual std::string GetValue(const std::string& key) const = 0;
    // Stores the text under the key; false when the parameter cannot be made.
    virtual bool SetValue(const std::string& key, const std::string& text) = 0;
};

} // namespace TarvosHelper
