#pragma once
// The head phantom of a side written as a CT series into a folder of its own under TMPDIR, read into
// the registry's "Phantom" volume and loaded into the visualization library; the folder goes again.
// False when any step failed.
#include "PhantomVolume.h"

#include "App/Volume/VeloMedicalObject3D.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "VolumeLoading/DCMReader.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

inline bool LoadPhantomIntoLibrary(VeloMedicalObjectRegistry& registry, int side, const char* folderName) {
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/" + folderName + ".XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        return false;
    const PhantomVolume phantom(side, side, side);
    const std::vector<std::string> files = phantom.WriteCtSeries(pattern + "/ct", nullptr);
    auto* volume = dynamic_cast<VeloMedicalObject3D*>(registry.GetOrCreate("Phantom", 1));
    const bool loaded = volume != nullptr && !files.empty() && VeloCore::DCMReader().Load(volume, files) &&
                        volume->LoadIntoVisualization(std::string());
    std::error_code error;
    std::filesystem::remove_all(pattern, error);
    return loaded;
}
