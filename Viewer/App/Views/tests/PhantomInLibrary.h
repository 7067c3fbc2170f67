#pragma once

#include "App/Volume/VeloMedicalObject3D.h"

#include "Core/Application/VeloCoreServices.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"

#include "DicomFile/VantelFileDataAdapter.h"
#include "PhantomVolume.h"
#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuWx/WxRenderWindows.h"
#include "VisuWx/WxWindowSystem.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/Layouts/RenderingViewFactory.h"
#include "VolumeLoading/DCMReader.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ViewTest {

// What the tests of views that render share: the program's services for the library's views (window
// system, render windows, the rendering views, the cut planes, the medical objects) installed while it
// lives, and the head phantom loaded into the library as the registry's volume "Phantom". Its objects
// go (the library's facade with them) when it goes: windows showing the library's views are destroyed
// first.
class PhantomInLibrary {
public:
    PhantomInLibrary() {
        m_Tokens.Add(Visualization::CoreServices::WindowSystem().Install(&m_WindowSystem));
        m_Tokens.Add(Visualization::Services::RenderWindows().Install(&m_RenderWindows));
        m_Tokens.Add(Visualization::Services::Views().Install(&m_Views));
        Visualization::InstallCutPlanes(m_Tokens);
        m_Tokens.Add(VeloCore::Services::MedicalObjects().Install(&m_Registry));
    }
    ~PhantomInLibrary() {
        m_Registry.Clear();
        m_Tokens.Release();
    }
    PhantomInLibrary(const PhantomInLibrary&) = delete;
    PhantomInLibrary& operator=(const PhantomInLibrary&) = delete;

    // The phantom of that side written as a CT series into the folder and read back into the
    // registry's volume, set up in the library.
    bool Load(const std::string& folder, int side) {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        const PhantomVolume phantom(side, side, side);
        std::filesystem::create_directories(folder);
        const std::vector<std::string> files = phantom.WriteCtSeries(folder + "/ct", nullptr);
        auto* volume = dynamic_cast<VeloMedicalObject3D*>(m_Registry.GetOrCreate("Phantom", 1));
        return volume != nullptr && !files.empty() && VeloCore::DCMReader().Load(volume, files) &&
               volume->LoadIntoVisualization(std::string());
    }

private:
    VisuWx::WxWindowSystem m_WindowSystem;
    VisuWx::WxRenderWindows m_RenderWindows;
    RenderingViewFactory m_Views;
    VeloMedicalObjectRegistry m_Registry{[] { return std::make_unique<VeloMedicalObject3D>(); }};
    Orvane::ServiceTokens m_Tokens;
};

} // namespace ViewTest
