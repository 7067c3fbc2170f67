/*
 * Offers two ways of finding the arch behind one interface and registers a single shared object
 * for them. The flag picks between a template object built anew for each call and a plain
 * function; both receive the same volume, point list and progress.
 */
#include "Visualization/Realist/ArchAlgorithms.h"

#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/Realist/ExtractArch.h"
#include "Visualization/Realist/TemplateArch.h"
#include "Volume/CVolumeBuffer.h"

namespace AutoArch {

ArchAlgorithms::~ArchAlgorithms() = default;

bool ArchAlgorithms::FindArch(bool second, const CVolumeBuffer& volume, std::vector<Vector2d>& points,
                              FilterProgress& progress) {
    if (second) {
        TemplateArch arch(&progress);
        return arch.Compute(&volume, points);
    }
    return ExtractArch(&volume, points, &progress);
}

Orvane::ServiceToken InstallArchAlgorithms() {
    // Outlives every token: destroyed at exit, after the program's main has dropped its tokens.
    static ArchAlgorithms algorithms;
    return Visualization::Services::ArchAlgorithms().Install(&algorithms);
}

} // namespace AutoArch
