#pragma once

#include "API_Base.h"

// A table bound at link time: its entries are the library's own dispatching entry points.
class API_Static : public API_Base {
public:
    const std::string& GetSource() const override;
    const std::string& GetLinkage() const override;
};
