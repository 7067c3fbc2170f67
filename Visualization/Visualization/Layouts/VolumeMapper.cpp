/*
 * Picks a volume mapper that can run in the window's OpenGL context and installs it on a volume.
 * The setters only store input, gradients, kind and settings in the Pimpl; AttachMapper reads
 * them, tries the kinds in order and puts the volume back with the first mapper that serves.
 * Texture mappers come from a process-wide pool, so AttachMapper and the destructor hand mappers
 * back to it. GetVolumeMapperKind answers from the installed mapper, not from the request.
 */
#include "Visualization/Layouts/VolumeMapper.h"

#include "Visualization/VolumeRendering/RayCastGradients.h"
#include "Visualization/VolumeRendering/VolumeRenderingSupport.h"
#include "Visualization/VolumeRendering/VolumeTextureMapper3DProvider.h"
#include "Visualization/VolumeRendering/vtkFixedPointVolumeRayCastMapperEx.h"
#include "Visualization/VolumeRendering/vtkOpenGLVolumeTextureMapper3DEx.h"

#include <vtkGPUVolumeRayCastMapper.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkRenderer.h>
#include <vtkSphericalDirectionEncoder.h>
#include <vtkSmartPointer.h>
#include <vtkVolume.h>

#include <map>

namespace Visualization {
namespace {

// Callers pass these numbers to SetKind and SetSettings, and they are the keys of the settings
// map, so they must keep their values.
enum Kind { Gpu = 0, FixedPoint = 1, Texture = 2 };

// The ray casters share these settings.
template <class RayCaster> void ApplyDistances(RayCaster& mapper, const VolumeMapperSettings& settings) {
    // A template, because vtkVolumeMapper, the base both ray casters share, lacks these setters.
    mapper.SetImageSampleDistance(static_cast<float>(settings.ImageSampleDistance));
    mapper.SetSampleDistance(static_cast<float>(settings.SampleDistance));
    mapper.SetAutoAdjustSampleDistances(settings.AutoAdjustSampleDistances ? 1 : 0);
    mapper.SetMinimumImageSampleDistance(static_cast<float>(settings.MinimumImageSampleDistance));
    mapper.SetMaximumImageSampleDistance(static_cast<float>(settings.MaximumImageSampleDistance));
}

} // namespace

struct VolumeMapper::Pimpl {
    vtkSmartPointer<vtkVolumeMapper> mapper;
    vtkSmartPointer<vtkImageData> input;
    std::shared_ptr<const RayCastGradients> gradients;
    int kind = Gpu;
    std::map<int, VolumeMapperSettings> settings;

    Pimpl() {
        // Zeros, not the defaults of VolumeMapperSettings: those apply only once a caller hands
        // them to SetSettings for the kind.
        const VolumeMapperSettings zero{false, 0, 0.0, 0.0, false, 0.0, 0.0};
        for (int k : {Gpu, FixedPoint, Texture})
            settings[k] = zero;
    }

    // A new GPU ray caster when the context runs it; null otherwise.
    vtkSmartPointer<vtkVolumeMapper> TryGpu(vtkVolume* volume, vtkRenderer* renderer) {
        // New asks VTK's object factories and gives null when none provides a GPU mapper. Take
        // adopts the reference New returns; a plain assignment would add a second one and leak.
        auto mapper = vtkSmartPointer<vtkGPUVolumeRayCastMapper>::Take(vtkGPUVolumeRayCastMapper::New());
        if (mapper == nullptr)
            return nullptr;
        mapper->SetInputData(input);
        ApplyDistances(*mapper, settings[Gpu]);
        if (!VolumeRenderingSupport::RenderSupported(mapper, renderer->GetRenderWindow(),
                                                     volume->GetProperty()))
            return nullptr;
        return mapper;
    }

    // A pooled texture mapper when the context runs it; otherwise it goes back to the pool at once.
    vtkSmartPointer<vtkVolumeMapper> TryTexture(vtkVolume* volume, vtkRenderer* renderer) {
        VolumeTextureMapper3DProvider& pool = VolumeTextureMapper3DProvider::Instance();
        vtkSmartPointer<vtkVolumeMapper> mapper = pool.Acquire();
        mapper->SetInputData(input);
        if (auto* limited = vtkOpenGLVolumeTextureMapper3DEx::SafeDownCast(mapper)) {
            // Set on each attach, as a pooled mapper may still hold the limits of an earlier use.
            limited->SetLimitTextureSize(settings[Texture].LimitTextureSize);
            limited->SetMaximumTextureVoxels(settings[Texture].MaximumTextureVoxels);
        }
        if (!VolumeRenderingSupport::RenderSupported(mapper, renderer->GetRenderWindow(),
                                                     volume->GetProperty())) {
            pool.Release(mapper);
            return nullptr;
        }
        return mapper;
    }

    // The last resort: it runs on the processor, so no context has to support it.
    vtkSmartPointer<vtkVolumeMapper> MakeFixedPoint() {
        auto mapper = vtkSmartPointer<vtkFixedPointVolumeRayCastMapperEx>::New();
        mapper->SetInputData(input);
        mapper->SetPrecomputedGradients(gradients);
        ApplyDistances(*mapper, settings[FixedPoint]);
        return mapper;
    }
};

VolumeMapper::VolumeMapper() : m_Pimpl(std::make_unique<Pimpl>()) {}

VolumeMapper::~VolumeMapper() {
    VolumeTextureMapper3DProvider::Instance().Release(m_Pimpl->mapper);
}

VolumeMapperSettings VolumeMapper::GetDefaultSettings() {
    return VolumeMapperSettings();
}

void VolumeMapper::PrepareToolkitTables() {
    // The encoder fills its class's decoding table on its first construction.
    vtkNew<vtkSphericalDirectionEncoder> encoder;
}

void VolumeMapper::SetInput(vtkImageData* image) {
    m_Pimpl->input = image;
}

void VolumeMapper::SetPrecomputedGradients(std::shared_ptr<const RayCastGradients> gradients) {
    m_Pimpl->gradients = std::move(gradients);
}

vtkImageData* VolumeMapper::GetInput() const {
    return m_Pimpl->input;
}

vtkVolumeMapper* VolumeMapper::GetMapper() const {
    return m_Pimpl->mapper;
}

void VolumeMapper::SetKind(int kind) {
    // GetVolumeMapperKind gives -1 without a mapper, so its answer can be passed in unchanged.
    // Other values are stored unchecked; a 7 matches neither OpenGL branch of AttachMapper and
    // ends in fixed point.
    if (kind != -1)
        m_Pimpl->kind = kind;
}

void VolumeMapper::SetSettings(int kind, const VolumeMapperSettings& settings) {
    // An installed mapper keeps the settings it got; these count from the next AttachMapper.
    m_Pimpl->settings[kind] = settings;
}

void VolumeMapper::AttachMapper(vtkVolume* volume, vtkRenderer* renderer) {
    if (m_Pimpl->input == nullptr || m_Pimpl->input->GetNumberOfCells() <= 0 || volume == nullptr ||
        renderer == nullptr)
        return;
    // Given back first, so that a repeated attach of the texture kind finds the same mapper free.
    VolumeTextureMapper3DProvider::Instance().Release(volume->GetMapper());
    // Comes before SetMapper: VTK has a removed volume release its graphics resources through the
    // mapper it still holds.
    renderer->RemoveVolume(volume);

    vtkSmartPointer<vtkVolumeMapper> mapper;
    // On a software rasterizer both OpenGL kinds run on the processor, slower than its own ray caster.
    const bool hardware = !VolumeRenderingSupport::SoftwareRendering(renderer->GetRenderWindow());
    if (hardware && m_Pimpl->kind == Gpu)
        mapper = m_Pimpl->TryGpu(volume, renderer);
    // Kind 0 also comes here when TryGpu gave null. Kind 1 skips both branches and gets the
    // fixed-point mapper below.
    if (hardware && mapper == nullptr && (m_Pimpl->kind == Gpu || m_Pimpl->kind == Texture))
        mapper = m_Pimpl->TryTexture(volume, renderer);
    if (mapper == nullptr)
        mapper = m_Pimpl->MakeFixedPoint();
    volume->SetMapper(mapper);
    m_Pimpl->mapper = mapper;

    renderer->AddVolume(volume);
}

// IsA also accepts derived classes. After a request for kind 0 on a software rasterizer the answer
// is 1, the kind really installed.
int VolumeMapper::GetVolumeMapperKind() const {
    vtkVolumeMapper* mapper = m_Pimpl->mapper;
    if (mapper == nullptr)
        return -1;
    // The texture mapper is a GPU ray caster too: it is told apart first.
    if (mapper->IsA("vtkVolumeTextureMapper3D"))
        return Texture;
    if (mapper->IsA("vtkGPUVolumeRayCastMapper"))
        return Gpu;
    if (mapper->IsA("vtkFixedPointVolumeRayCastMapper"))
        return FixedPoint;
    return -1;
}

} // namespace Visualization
