#pragma once

#include <string>

namespace Visualization::Processing {

// The parameters of a 2D image filter, read from and written to the XML text in which the views'
// filter presets are kept.
class FilterParameters {
public:
    FilterParameters() = default;
    FilterParameters(const FilterParameters&) = delete;
    FilterParameters& operator=(const FilterParameters&) = delete;
    virtual ~FilterParameters();

    // Takes the parameters from the text; false, the parameters unchanged, when it holds none.
    virtual bool Read(const std::string& text) = 0;
    // Replaces the text with the parameters' form; false, the text unchanged, on failure.
    virtual bool Write(std::string& text) const = 0;
};

} // namespace Visualization::Processing
