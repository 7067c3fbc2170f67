#pragma once

#include <string>
#include <vector>

namespace TarvosHelper {

// The key-to-text store of a parameter document. Keys and values are narrow UTF-8 texts. A key may hold
// several values: that is how lists travel.
class ParameterTextStore {
public:
    virtual ~ParameterTextStore() = default;

    // The first value text stored under the key; empty when the parameter is missing.
    virtual std::string GetValue(const std::string& key) const = 0;
    // Every value text stored under the key, in document order.
    virtual std::vector<std::string> GetValueList(const std::string& key) const = 0;
    // Adds the text under the key, after any value it already holds; false when the parameter cannot
    // be made.
    virtual bool SetValue(const std::string& key, const std::string& text) = 0;
    // Adds the texts in order; stops at the first that cannot be added and answers false.
    virtual bool SetValueList(const std::string& key, const std::vector<std::string>& texts) = 0;

    // The whole document as the text that travels.
    virtual std::string ToString() const = 0;
    // Replaces the whole document by the one the text holds.
    virtual void FromString(const std::string& text) = 0;
};

} // namespace TarvosHelper
