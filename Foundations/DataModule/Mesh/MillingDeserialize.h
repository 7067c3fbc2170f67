#pragma once

#include <string>

namespace MillingInformation {

class Parameters;

// Reads the milling document into a record: the items the document's version requires must all be
// there, else the document is refused (values read before the missing one stay in the record).
class Deserialize {
public:
    explicit Deserialize(Parameters& parameters);
    virtual ~Deserialize();

    bool Read(const std::string& text);

private:
    Parameters& m_Parameters;
};

} // namespace MillingInformation
