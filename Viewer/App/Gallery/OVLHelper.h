#pragma once

#include <string>

namespace Gallery::Core {

// The reference of an overlay side file (the series UID of the images it goes with), read on
// construction; empty when the file cannot be read or has no "overlays" element with one. Any thread.
class OVLHelper {
public:
    explicit OVLHelper(const std::string& path);
    virtual ~OVLHelper() = default;
    const std::string& GetReference() const { return m_Reference; }

private:
    std::string m_Reference;
};

} // namespace Gallery::Core
