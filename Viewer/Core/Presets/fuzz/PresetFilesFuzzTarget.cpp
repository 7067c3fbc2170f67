// One fuzz entry for the preset files read at start: the bytes as the windowing presets file (read,
// written, read again), as an older copy merged into a current file, as the annotation presets file and
// as the rendering configuration.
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
    controller.SetConfigFile(input);
    if (controller.Load()) {
        const auto presets = controller.GetPresets();
        const auto associations = controller.GetAssociations();
        controller.SetConfigFile(current);
        if (!controller.Save() || !controller.Load() || controller.GetPresets().size() != presets.size() ||
            controller.GetAssociations().size() != associations.size())
            __builtin_trap();
    }
    controller.SetConfigFile(current);
    controller.MergeOldFile(input);
    VeloWindowingPresetsController::DestroyInstance();

    AnnotationPresetsManager& annotations = AnnotationPresetsManager::GetInstance();
    annotations.SetFileName(wxString::FromUTF8(input));
    annotations.Read();
    for (const AnnotationPreset& preset : annotations.GetAnnotations())
        if (!AnnotationPresetsManager::IsNameValid(preset.name) ||
            !AnnotationPresetsManager::IsCaptionValid(preset.caption))
            __builtin_trap();

    VeloRenderingManager::GetInstance().SetConfigFile(input);
    VeloRenderingManager::GetInstance().Load();
    ::unlink(current.c_str());
    return 0;
}
