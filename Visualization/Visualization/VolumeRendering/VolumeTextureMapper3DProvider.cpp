#include "Visualization/VolumeRendering/VolumeTextureMapper3DProvider.h"

#include "Visualization/VolumeRendering/vtkOpenGLVolumeTextureMapper3DEx.h"

#include <vtkObjectFactory.h>
#include <vtkVolumeMapper.h>

namespace Visualization {
namespace {

constexpr const char* TextureMapperName = "vtkVolumeTextureMapper3D";

// The toolkit's factories answer for the abstract name while the library's extensions are on; the
// library's mapper is the only 3D-texture mapper there is, so it is made directly otherwise.
vtkSmartPointer<vtkVolumeMapper> NewTextureMapper() {
    vtkObject* made = vtkObjectFactory::CreateInstance(TextureMapperName, true);
    auto mapper = vtkSmartPointer<vtkVolumeMapper>::Take(vtkVolumeMapper::SafeDownCast(made));
    if (mapper != nullptr && mapper->IsA(TextureMapperName))
        return mapper;
    if (mapper == nullptr && made != nullptr)
        made->Delete();
    return vtkSmartPointer<vtkVolumeMapper>::Take(vtkOpenGLVolumeTextureMapper3DEx::New());
}

} // namespace

VolumeTextureMapper3DProvider::VolumeTextureMapper3DProvider() = default;

VolumeTextureMapper3DProvider::~VolumeTextureMapper3DProvider() = default;

vtkSmartPointer<vtkVolumeMapper> VolumeTextureMapper3DProvider::Acquire() {
    for (auto& [mapper, inUse] : m_Mappers) {
        if (!inUse) {
            inUse = true;
            return mapper;
        }
    }
    vtkSmartPointer<vtkVolumeMapper> mapper = NewTextureMapper();
    m_Mappers.emplace(mapper, true);
    return mapper;
}

void VolumeTextureMapper3DProvider::Release(vtkObject* object) {
    if (object == nullptr || !object->IsA(TextureMapperName))
        return;
    const auto found =
        m_Mappers.find(vtkSmartPointer<vtkVolumeMapper>(vtkVolumeMapper::SafeDownCast(object)));
    if (found != m_Mappers.end())
        found->second = false;
}

} // namespace Visualization
