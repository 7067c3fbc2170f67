// The fuzz entry of the realistic renderer's documents from outside: colour sets, rendering presets,
// scanner profiles (with the colour sets after them) and the models element of a volume context. Reads
// the input as each; what reads is written again and must read back, and a model restored from the
// input must store a well-formed models element.
#include "Visualization/Realist/ModelManager.h"
#include "Visualization/Realist/R3DContainersXml.h"
#include "Visualization/Realist/RealistParameters.h"
#include "Visualization/Realist/ScannerProfile.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace R3D::Container;

void RequireWellFormed(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str()))
        std::abort();
}

// Whether the written copy of the set holds all of it within the comparison's tolerance: every class
// has a name to be written under, and every compared value is below 1000 in size, where six
// significant digits keep it within a thousandth (the renderer's values are percents, degrees and
// fractions).
bool WrittenWhole(const ColorSet& set) {
    const auto small = [](double value) { return value > -1000 && value < 1000; };
    for (const AnatomicClass& c : set.Classes) {
        if (c.TypeName().empty() || !small(c.H) || !small(c.S) || !small(c.V) || !small(c.Opacity))
            return false;
    }
    const LightParameters& light = set.Light;
    return small(light.Ambient) && small(light.Specular) && small(light.Diffuse) &&
           small(light.SuperSpecular);
}

void CheckColorSet(const std::string& input) {
    ColorSet set;
    if (!ColorSetFromXml(input, set))
        return;
    if (!(set == set))
        std::abort();
    std::string written;
    if (!ColorSetToXml(written, set)) {
        if (!set.Classes.empty())
            std::abort();
        return;
    }
    RequireWellFormed(written);
    ColorSet again;
    if (!ColorSetFromXml(written, again) || !(again == again))
        std::abort();
    if (WrittenWhole(set) && !(again == set && set == again))
        std::abort();
}

void CheckRendering(const std::string& input) {
    Rendering rendering;
    if (!RenderingFromXml(input, rendering))
        return;
    std::string written;
    if (RenderingToXml(written, rendering)) {
        RequireWellFormed(written);
        Rendering again;
        if (!RenderingFromXml(written, again))
            std::abort();
    }
}

void CheckModels(const std::string& input) {
    const ScannerProfile profile(input);
    if (profile.GetThresholds().size() != ScannerProfile::ThresholdCount)
        std::abort();
    FindColorSetText(input);
    RealistParameters parameters(input);
    parameters.ColorPoints();
    parameters.GradientOpacityPoints();
    R3D::ModelManager manager("", nullptr);
    manager.FromXml(input);
    RequireWellFormed(manager.ToXml());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckColorSet(input);
    CheckRendering(input);
    CheckModels(input);
    return 0;
}
