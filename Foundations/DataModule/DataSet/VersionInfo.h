#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::DataModule {

// A software version as its numeric components in order (major, minor, revision, build, as many as
// were read).
class VersionInfo {
public:
    // Appends the numbers of the text, read as the numbers of a software-version entry: cut at "." (at
    // "," when there is no "."), each piece the decimal number it starts with, 0 when none. An empty
    // text adds nothing.
    void Parse(const std::string& text);
    // The components in decimal with the separator between two of them; empty without components.
    std::string ToString(const std::string& separator) const;
    // The component at a position from 0; 0 past the last one read.
    int32_t GetComponent(std::size_t position) const;
    int32_t GetMajor() const { return GetComponent(0); }
    int32_t GetMinor() const { return GetComponent(1); }
    int32_t GetRevision() const { return GetComponent(2); }
    int32_t GetBuild() const { return GetComponent(3); }
    std::size_t GetComponentCount() const { return m_Components.size(); }

private:
    std::vector<int32_t> m_Components;
};

// Below 2, or 2 and below 6 in the second component; a version without components counts as 0.
bool IsVersionBefore2_6(const VersionInfo& version);

} // namespace Orvane::DataModule
