#pragma once

#include <string>

namespace MillingInformation {

class Parameters;

// Writes a record as the milling document (version "1.2", every item).
class Serialize {
public:
    explicit Serialize(const Parameters& parameters);
    virtual ~Serialize();

    // False, the text unchanged, when the document cannot be made.
    bool Write(std::string& text) const;

private:
    const Parameters& m_Parameters;
};

} // namespace MillingInformation
