#pragma once

#include "Services/ServiceSlot.h"
#include "Visualization/Realist/IArchAlgorithms.h"

namespace AutoArch {

// The two arch algorithms of the automatic arch line: the arch traced in the volume's projection
// (ExtractArch) and, as the second, the template bent onto the arch's landmarks (TemplateArch). GUI
// thread.
class ArchAlgorithms : public IArchAlgorithms {
public:
    ~ArchAlgorithms() override;
    bool FindArch(bool second, const CVolumeBuffer& volume, std::vector<Vector2d>& points,
                  FilterProgress& progress) override;
};

// Installs the two algorithms (Visualization::Services::ArchAlgorithms()) until the token goes: the
// program's start-up calls it.
[[nodiscard]] Orvane::ServiceToken InstallArchAlgorithms();

} // namespace AutoArch
