// One fuzz entry for the preset files read at start: the bytes as the windowing presets file (read,
// written, read again), as an older copy merged into a current file, as the annotation presets file, as
// the rendering configuration (with the colour sets of a scanner it names), as the palette of a
// scanner's colour set and as a leftover older rendering configuration merged into a current one.
#include <cstddef>
#include <cstdint>
#include <string>

#include <unistd.h>

#include "Core/Presets/AnnotationPresetsManager.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Core/Presets/VeloWindowingPresetsController.h"
#include "FuzzWorkFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const OrvaneTest::FuzzWorkFolder& folder = OrvaneTest::FuzzWorkFolder::Process();
    const std::string input = folder.File("input.xml");
    const std::string current = folder.File("current.xml");
    if (!folder.Write("input.xml", data, size))
        return 0;

    VeloWindowingPresetsController& controller = VeloWindowingPresetsController::GetInstance();
    controller.SetConfigPath(input);
    if (controller.Load()) {
        const auto presets = controller.GetPresets();
        const auto associations = controller.GetAllAssociations();
        controller.SetConfigPath(current);
        if (!controller.Save() || !controller.Load() || controller.GetPresets().size() != presets.size() ||
            controller.GetAllAssociations().size() != associations.size())
            __builtin_trap();
    }
    controller.SetConfigPath(current);
    controller.MergeOldFile(input);
    VeloWindowingPresetsController::DestroyInstance();

    AnnotationPresetsManager& annotations = AnnotationPresetsManager::GetInstance();
    annotations.SetFileName(wxString::FromUTF8(input));
    annotations.Read();
    for (const AnnotationPreset& preset : annotations.GetAnnotations())
        if (!AnnotationPresetsManager::IsNameValid(preset.name) ||
            !AnnotationPresetsManager::IsCaptionValid(preset.caption))
            __builtin_trap();

    VeloRenderingManager& rendering = VeloRenderingManager::GetInstance();
    rendering.SetConfigurationPath(input);
    if (rendering.Load()) {
        rendering.SetManufacturer("Acme");
        rendering.GetColorSets(false);
        rendering.GetDefaultPalette();
    }
    VeloRenderingManager::DestroyInstance();

    // A catalogue whose scanner has the input as its colour set's palette, in the catalogue's folder.
    static const char Catalogue[] =
        "<RenderingParameters version=\"3.0\"><Directories><Directory name=\"Palettes\" value=\"\"/>"
        "</Directories><ManufacturerAkas><ManufacturerAka key=\"Acme\" idManufacturer=\"M\"/>"
        "</ManufacturerAkas><Manufacturers/><ColorSets><ColorSet key=\"C\" filename=\"input.xml\" "
        "issystem=\"0\" label=\"L\"/></ColorSets><Associations><Association keyManufacturer=\"M\" "
        "keyColorSet=\"C\" default=\"1\" favorite=\"1\"/></Associations></RenderingParameters>";
    if (!folder.Write("current.xml", Catalogue, sizeof Catalogue - 1))
        return 0;
    VeloRenderingManager& scanner = VeloRenderingManager::GetInstance();
    scanner.SetConfigurationPath(current);
    if (!scanner.Load())
        __builtin_trap();
    scanner.SetManufacturer("Acme");
    for (const ColorSetEntry& entry : scanner.GetColorSets(true))
        if (entry.GetKey() != "C" || !entry.favorite)
            __builtin_trap();
    VeloRenderingManager::DestroyInstance();

    // The input as the leftover older copy beside that catalogue: merged into it and deleted.
    const std::string old = folder.File("current.old.xml");
    if (!folder.Write("current.xml", Catalogue, sizeof Catalogue - 1) ||
        !folder.Write("current.old.xml", data, size))
        return 0;
    VeloRenderingManager& merged = VeloRenderingManager::GetInstance();
    merged.SetConfigurationPath(current);
    if (!merged.Load() || ::access(old.c_str(), F_OK) == 0)
        __builtin_trap();
    VeloRenderingManager::DestroyInstance();
    ::unlink(current.c_str());
    return 0;
}
