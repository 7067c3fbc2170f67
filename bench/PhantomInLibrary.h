#pragma once
// What the benchmarks over a canvas share: the toolkit started under the program's name, the program's
// services for the visualization library installed (windows, render windows, views, cut planes, the
// medical objects, and the rendering model when asked), and the head phantom of a side written as a CT
// series into a folder of its own under TMPDIR, read into the registry's "Phantom" volume and loaded
// into the library (the folder goes again). Needs an X display (xvfb-run).
#include "PhantomVolume.h"
#include "ToolkitStart.h"

#include "App/Volume/VeloMedicalObject3D.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuWx/WxRenderWindows.h"
#include "VisuWx/WxWindowSystem.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/Layouts/CurrentRenderingModel.h"
#include "Visualization/Layouts/RenderingViewFactory.h"
#include "VolumeLoading/DCMReader.h"
#include "Win32/ProcessHeap.h"

#include <wx/app.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The pending events of the toolkit run until none is left (the views' deferred updates and paints).
inline void DrainToolkit() {
    for (int i = 0; i < 3; ++i) {
        wxYield();
        wxTheApp->ProcessIdle();
    }
}

class PhantomInLibrary {
public:
    PhantomInLibrary(const char* program, int side, bool renderingModel) {
        Platform::Win32::ConfigureProcessHeap();
        if (!StartToolkit(program))
            return;
        m_Tokens.Add(Visualization::CoreServices::WindowSystem().Install(&m_WindowSystem));
        m_Tokens.Add(Visualization::Services::RenderWindows().Install(&m_RenderWindows));
        m_Tokens.Add(Visualization::Services::Views().Install(&m_Views));
        if (renderingModel)
            m_Tokens.Add(Visualization::Services::RenderingModels().Install(&m_Model));
        Visualization::InstallCutPlanes(m_Tokens);
        m_Tokens.Add(VeloCore::Services::MedicalObjects().Install(&m_Registry));
        m_Ready = Load(program, side);
    }
    bool Ready() const { return m_Ready; }

private:
    bool Load(const std::string& program, int side) {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/" + program + ".XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return false;
        const PhantomVolume phantom(side, side, side);
        const std::vector<std::string> files = phantom.WriteCtSeries(pattern + "/ct", nullptr);
        auto* volume = dynamic_cast<VeloMedicalObject3D*>(m_Registry.GetOrCreate("Phantom", 1));
        const bool loaded = volume != nullptr && !files.empty() && VeloCore::DCMReader().Load(volume, files) &&
                            volume->LoadIntoVisualization(std::string());
        std::error_code error;
        std::filesystem::remove_all(pattern, error);
        return loaded;
    }

    VisuWx::WxWindowSystem m_WindowSystem;
    VisuWx::WxRenderWindows m_RenderWindows;
    RenderingViewFactory m_Views;
    CurrentRenderingModel m_Model;
    VeloMedicalObjectRegistry m_Registry{[] { return std::make_unique<VeloMedicalObject3D>(); }};
    Orvane::ServiceTokens m_Tokens;
    bool m_Ready = false;
};
