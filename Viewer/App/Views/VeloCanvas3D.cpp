#include "App/Views/VeloCanvas3D.h"

#include "App/Containers/VeloPlaneContainers.h"
#include "App/Views/VeloViewServices.h"
#include "App/Views/wxCanvasLayout.h"
#include "App/Volume/VeloDataImporter.h"
#include "App/Volume/VeloMedicalObject3D.h"

#include "Core/Application/AppManager.h"
#include "Core/Layouts/LayoutManager.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Vocabulary/VisuConversions.h"

#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "VisuWx/VisuGLCanvas.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/Layouts/VisuLayout.h"
#include "Visualization/Volume/CVisuVolume.h"

#include "Image/NxImage.h"
#include "Win32/FileReplace.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/sizer.h>

#include <array>

namespace {

VeloMedicalObject3D* LoadedVolume() {
    return dynamic_cast<VeloMedicalObject3D*>(MedicalObjectRegistry::Find3D());
}

} // namespace

VeloCanvas3D::VeloCanvas3D(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                           long style)
    : wxPanel(parent, id, position, size, style, "VeloCanvas3D"),
      m_CanvasLayout(std::make_unique<VeloCore::CanvasLayout::wxCanvasLayout>(this)) {
    SetBackgroundColour(wxColour(0, 0, 0));
    Bind(wxEVT_SIZE, &VeloCanvas3D::OnSize, this);
}

VeloCanvas3D::~VeloCanvas3D() {
    // The canvas layout leaves the panel's handlers before the panel goes.
    m_CanvasLayout.reset();
    // No view reaches the canvas once it starts going.
    m_SharedInstallation.Release();
    DestroyLayout();
}

VeloCanvas3D* VeloCanvas3D::CreateShared(wxWindow* parent) {
    auto* canvas = new VeloCanvas3D(parent);
    canvas->Hide();
    canvas->m_SharedInstallation = Velo::Services::SharedCanvas().Install(canvas);
    return canvas;
}

std::int64_t VeloCanvas3D::GetLayoutKey() const {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(this));
}

VeloViewContainer* VeloCanvas3D::FindContainer(int viewType) const {
    for (VeloViewContainer* container : m_Containers)
        if (container->GetViewType() == viewType)
            return container;
    return nullptr;
}

void VeloCanvas3D::SetToolBarHandler(VeloViewToolBarNotificationHandler* handler) {
    if (handler != nullptr)
        m_ToolBarHandler = handler;
}

void VeloCanvas3D::SetIntegratedToolsHandler(VeloCore::IIntegratedToolsNotificationHanlder* handler) {
    if (handler != nullptr)
        m_ToolsHandler = handler;
}

void VeloCanvas3D::SetLayoutMode(const VeloParamMode3D& mode, bool, bool, bool force) {
    if (mode.m_Mode != 0 && (force || mode.m_Mode != m_ModeCode)) {
        m_ModeCode = mode.m_Mode;
        m_Pending = true;
    }
    BuildLayout();
}

void VeloCanvas3D::ApplyPendingState() {
    BuildLayout();
}

VisuLayout* VeloCanvas3D::GetLayout() const {
    return m_HasLayout && VisuContext::HasInstance() ? VisuContext::Instance().GetLayout(GetLayoutKey())
                                                     : nullptr;
}

bool VeloCanvas3D::BuildLayout() {
    if (GetLayout() != nullptr && !m_Pending)
        return true;
    // A layout that went with the previous volume's facade leaves its containers behind.
    DestroyLayout();
    if (m_ModeCode == 0 || !CVisuManager::Exists())
        return false;
    m_Pending = false;
    const wxString description = VeloCore::CanvasLayout::LayoutManager::GetInstance().GetLayoutDescription(m_ModeCode);
    if (description.empty())
        return false;
    Freeze();
    m_HasLayout =
        VisuContext::Instance().CreateLayout(GetLayoutKey(), this, description.utf8_string(),
                                             std::string(m_LayoutContext.utf8_str()), VisuLayoutOptions());
    if (!m_HasLayout) {
        // The containers the failed layout asked for go with it.
        for (VeloViewContainer* container : m_Containers)
            container->Destroy();
        m_Containers.clear();
    }
    Thaw();
    PlaceContainers();
    UpdateColors();
    return m_HasLayout;
}

void VeloCanvas3D::DestroyLayout() {
    // The facade may already be gone with the volume, and its layouts with it.
    if (GetLayout() != nullptr)
        VisuContext::Instance().DestroyLayout(GetLayoutKey());
    m_HasLayout = false;
    // No size event may reach a container that goes.
    if (m_CanvasLayout)
        m_CanvasLayout->Clear();
    for (VeloViewContainer* container : m_Containers)
        container->Destroy();
    m_Containers.clear();
}

void VeloCanvas3D::ApplyTemplates() {
    VeloCore::CanvasLayout::LayoutManager::GetInstance().ApplyFourViewsTemplate();
}

void VeloCanvas3D::ApplyVolumeKindToLayouts() {
    const int side = CVisuManager::Exists() ? VisuContext::Instance().GetVolume().GetSideCode() : 0;
    VeloCore::CanvasLayout::LayoutManager::GetInstance().ApplySegmentLayout(side == 1 || side == 16 || side == 17 ? side
                                                                                                           : 0);
}

wxString VeloCanvas3D::GetLayoutContext() {
    VisuLayout* layout = GetLayout();
    return layout != nullptr ? wxString::FromUTF8(layout->GetContext()) : m_LayoutContext;
}

bool VeloCanvas3D::CreateViewWindow(VisuViewInfo view, int) {
    VeloViewContainerCreation creation;
    // The 3D view of the oriented, panoramic and segment layouts is a 3D view of their own.
    creation.viewType = GetTemplate3DViewType(view.GetPipelineType(), m_ModeCode);
    creation.viewMode = m_ModeCode;
    creation.toolBarHandler = m_ToolBarHandler;
    creation.toolsHandler = m_ToolsHandler;
    creation.parent = this;
    creation.controlMask = m_ViewOption;
    const wxSize size = GetClientSize();
    creation.x = static_cast<int>(view.GetPositionX() * size.x);
    creation.y = static_cast<int>(view.GetPositionY() * size.y);
    creation.width = static_cast<int>(view.GetSizeX() * size.x);
    creation.height = static_cast<int>(view.GetSizeY() * size.y);
    VeloViewContainer* container = CreateViewContainer(creation);
    if (container == nullptr)
        return false;
    double left = view.GetPositionX(), top = view.GetPositionY();
    double right = left + view.GetSizeX(), bottom = top + view.GetSizeY();
    container->SetViewport(left, top, right, bottom);
    wxPanel* panel = container->GetViewPanel();
    auto* glCanvas = new VisuWx::VisuGLCanvas(panel);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(glCanvas, 1, wxEXPAND);
    panel->SetSizer(sizer);
    GiveVolumeValues(container);
    container->ApplyColours();
    m_Containers.push_back(container);
    container->SetSize(creation.x, creation.y, creation.width, creation.height);
    container->Layout();
    view.SetWindowHandle(static_cast<wxWindow*>(glCanvas));
    return true;
}

void VeloCanvas3D::GiveVolumeValues(VeloViewContainer* container) {
    double x = m_VoxelSize[0], y = m_VoxelSize[1], z = m_VoxelSize[2];
    if (x > 0 && y > 0 && z > 0)
        container->SetPixelSpacing(x, y, z);
    if (const VeloMedicalObject3D* volume = LoadedVolume()) {
        double columns = volume->GetDimensionX(), rows = volume->GetDimensionY(),
               slices = volume->GetDimensionZ();
        container->SetVolumeDimensions(columns, rows, slices);
    }
}

void VeloCanvas3D::SetVoxelSize(double x, double y, double z) {
    m_VoxelSize[0] = x;
    m_VoxelSize[1] = y;
    m_VoxelSize[2] = z;
    for (VeloViewContainer* container : m_Containers)
        GiveVolumeValues(container);
}

void VeloCanvas3D::UpdateColors() {
    for (VeloViewContainer* container : m_Containers)
        container->ApplyColours();
}

void VeloCanvas3D::UpdateUnits() {
    for (VeloViewContainer* container : m_Containers)
        container->UpdateUnits();
}

bool VeloCanvas3D::GetBrightnessAndContrast(double& level, double& width) {
    level = 0.0;
    width = 0.0;
    return GetLayout() != nullptr &&
           VisuContext::Instance().GetBrightnessAndContrast(GetLayoutKey(), width, level);
}

void VeloCanvas3D::CreateImplant(const ImplantInfo& implant) {
    VeloDataImporter importer;
    // The library places a new implant on the arch line itself.
    constexpr std::array<double, 16> Identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    if (!VisuContext::Instance().CreateImplant(implant, Identity, &importer)) {
        VeloCore::AppManager::GetInstance().Log(1, "VeloCanvas3D::CreateImplant failed for %s",
                                                implant.modelName.c_str());
    }
}

void VeloCanvas3D::ReplaceImplant(int id, const ImplantInfo& implant) {
    VeloDataImporter importer;
    if (!VisuContext::Instance().ReplaceImplant(id, implant, &importer)) {
        VeloCore::AppManager::GetInstance().Log(1, "VeloCanvas3D::ReplaceImplant failed for implant %d", id);
    }
}

bool VeloCanvas3D::GetImplantInfo(int id, ImplantInfo& implant) {
    if (VisuContext::Instance().GetImplantInfo(id, implant)) {
        return true;
    }
    VeloCore::AppManager::GetInstance().Log(1, "VeloCanvas3D::GetImplantInfo failed for implant %d", id);
    return false;
}

bool VeloCanvas3D::CreateMesh(const wxString& identifier) {
    if (identifier.empty()) {
        return false;
    }
    VeloDataImporter importer;
    if (VisuContext::Instance().CreateMesh(std::string(identifier.utf8_str()), &importer)) {
        return true;
    }
    VeloCore::AppManager::GetInstance().Log(1, "VeloCanvas3D::CreateMesh failed for %s",
                                            static_cast<const char*>(identifier.utf8_str()));
    return false;
}

void VeloCanvas3D::PlaceContainers() {
    m_CanvasLayout->Clear();
    for (VeloViewContainer* container : m_Containers) {
        double left = 0, top = 0, right = 0, bottom = 0;
        container->GetViewport(left, top, right, bottom);
        m_CanvasLayout->AddComponent(container, left, top, right - left, bottom - top);
    }
    m_CanvasLayout->Layout();
    LayOutContainers();
}

void VeloCanvas3D::LayOutContainers() {
    for (VeloViewContainer* container : m_Containers) {
        container->Layout();
        container->GetViewPanel()->Layout();
    }
    if (!m_HasLayout)
        return;
    // The views follow their windows' new sizes once the toolkit has placed them.
    CallAfter([this] {
        if (VisuLayout* layout = GetLayout())
            layout->UpdateSize(nullptr);
    });
}

void VeloCanvas3D::OnSize(wxSizeEvent& event) {
    // The canvas layout has placed the containers already.
    LayOutContainers();
    event.Skip();
}

bool VeloCanvas3D::HasView(int viewType) {
    VisuLayout* layout = GetLayout();
    const int pipeline = ViewTypeToPipelineType(viewType);
    return layout != nullptr && pipeline != 0 && layout->GetView(pipeline) != nullptr;
}

bool VeloCanvas3D::CreateScreenShot(const wxString& path, int width, int height, int viewType) {
    VisuLayout* layout = GetLayout();
    if (layout == nullptr || width <= 0 || height <= 0)
        return false;
    NxImage captured;
    const int answer = viewType == 0 ? layout->CaptureAllViewImages(captured)
                                     : layout->CaptureViewImage(captured, ViewTypeToPipelineType(viewType));
    if (answer != 0 || captured.width <= 0 || captured.height <= 0)
        return false;
    wxImage image(captured.width, captured.height);
    for (int y = 0; y < captured.height; ++y)
        for (int x = 0; x < captured.width; ++x)
            image.SetRGB(x, y, captured.GetPlane(0)[y * captured.GetPitch() + x],
                         captured.GetPlane(1)[y * captured.GetPitch() + x],
                         captured.GetPlane(2)[y * captured.GetPitch() + x]);
    const wxString extension = wxFileName(path).GetExt().Lower();
    const wxBitmapType type = extension == "png"                          ? wxBITMAP_TYPE_PNG
                              : extension == "tif" || extension == "tiff" ? wxBITMAP_TYPE_TIFF
                              : extension == "bmp"                        ? wxBITMAP_TYPE_BMP
                                                                          : wxBITMAP_TYPE_JPEG;
    if (wxImage::FindHandler(type) == nullptr)
        wxImage::AddHandler(type == wxBITMAP_TYPE_PNG    ? static_cast<wxImageHandler*>(new wxPNGHandler)
                            : type == wxBITMAP_TYPE_TIFF ? static_cast<wxImageHandler*>(new wxTIFFHandler)
                            : type == wxBITMAP_TYPE_BMP  ? static_cast<wxImageHandler*>(new wxBMPHandler)
                                                         : static_cast<wxImageHandler*>(new wxJPEGHandler));
    wxMemoryOutputStream bytes;
    if (!image.SaveFile(bytes, type))
        return false;
    std::string data(bytes.GetSize(), '\0');
    bytes.CopyTo(data.data(), data.size());
    return Platform::Win32::ReplaceFileContents(std::string(path.utf8_str()), data);
}
