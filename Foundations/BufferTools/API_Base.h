#pragma once

#include <string>

// A table of entry points of one library domain.
class API_Base {
public:
    virtual ~API_Base() = default;
    virtual const std::string& GetSource() const = 0;
    virtual const std::string& GetLinkage() const = 0;
    // Fills the entries; false when one is missing.
    virtual bool Init() = 0;
};
