#pragma once

#include "Core/Config/VeloParameter.h"

#include <string>

// One file path ("FilePath", notification 39): the mesh file chosen for import. A payload only.
class VeloParamFilePath : public VeloParameter {
public:
    VeloParamFilePath();
    explicit VeloParamFilePath(const std::string& path);
    // The section name of the other; its path when it is a file-path section, else empty.
    explicit VeloParamFilePath(const VeloParameter& other);

    // Empties the path.
    void SetDefaults() override;

    bool operator==(const VeloParamFilePath& other) const { return m_Path == other.m_Path; }
    bool operator!=(const VeloParamFilePath& other) const { return !(*this == other); }

    // UTF-8.
    std::string m_Path;
};
