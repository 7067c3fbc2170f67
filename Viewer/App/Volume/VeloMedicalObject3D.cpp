#include "App/Volume/VeloMedicalObject3D.h"

#include "Core/MedicalObjects/MakerEquipmentTables.h"
#include "Core/Parameters/GraphicObjectRecords.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Core/Presets/VeloWindowingPresetsController.h"

#include "App/Volume/VeloDataImporter.h"
#include "DataSources/IOWrapperBase.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/ObjectDescription.h"
#include "TarvosClient/PrivateTempFolder.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "VisuCore/GraphicObjects/CImplantObjectContainer.h"
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "Volume/CVolumeBuffer.h"
#include "VolumeLoading/DCMReader.h"
#include "VolumeLoading/DCMWriter.h"
#include "VolumeLoading/DerivedVolumeRequest.h"
#include "VolumeLoading/VeloVolumeDescription.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

namespace {

wxString W(const std::string& text) {
    return wxString::FromUTF8(text);
}

std::string U(const wxString& text) {
    return std::string(text.utf8_str());
}

int BytesPerVoxel(int bits) {
    return bits <= 8 ? 1 : bits <= 16 ? 2 : 4;
}

IOWrapper::IOWrapperBase* DataSource() {
    return IOWrapperManager::Instance().GetWrapper();
}

// A folder of the process's private temporary folder that goes, with what was written into it, when
// the reformat ends.
class ReformatFolder {
public:
    ReformatFolder() {
        const std::string base = TarvosHelper::PrivateTempFolder::Path();
        if (base.empty()) {
            return;
        }
        const std::u16string uid = VeloCore::GenerateUID();
        std::string name;
        for (const char16_t c : uid) {
            name += static_cast<char>(c);
        }
        std::error_code error;
        const std::filesystem::path path = std::filesystem::u8path(base) / name;
        if (std::filesystem::create_directories(path, error) && !error) {
            m_Path = path.u8string();
        }
    }
    ~ReformatFolder() {
        std::error_code error;
        if (!m_Path.empty()) {
            std::filesystem::remove_all(std::filesystem::u8path(m_Path), error);
        }
    }
    ReformatFolder(const ReformatFolder&) = delete;
    ReformatFolder& operator=(const ReformatFolder&) = delete;

    const std::string& Path() const { return m_Path; }

    IOWrapper::FileNameList DicomFiles() const {
        IOWrapper::FileNameList files;
        std::error_code error;
        for (std::filesystem::directory_iterator entry(std::filesystem::u8path(m_Path), error), end;
             !error && entry != end; entry.increment(error)) {
            if (entry->path().extension() == ".dcm") {
                files.emplace_back(W(entry->path().u8string()));
            }
        }
        std::sort(files.begin(), files.end(),
                  [](const wxFileName& a, const wxFileName& b) { return a.GetFullPath() < b.GetFullPath(); });
        return files;
    }

private:
    std::string m_Path;
};

// Keeps the description a reader gives, nothing else.
class DescriptionReader : public VeloMedicalObject3DCallback {
public:
    bool AllocateVolume(int, int, int, int, bool) override { return true; }
    bool SetSlice(int, const void*, int64_t) override { return true; }
    bool SetDescription(const VeloVolumeDescription& value) override {
        description = value;
        return true;
    }
    bool Reset() override { return true; }

    VeloVolumeDescription description;
};

} // namespace

VeloMedicalObject3D::VeloMedicalObject3D() : m_Volume(VisuContext::Instance().GetVolume()) {}

VeloMedicalObject3D::~VeloMedicalObject3D() {
    if (m_Buffer != nullptr) {
        m_Volume.ReleaseBuffer(m_Buffer);
    }
    VisuContext::DestroyInstance();
}

bool VeloMedicalObject3D::AllocateVolume(int width, int height, int depth, int bits, bool isSigned) {
    m_Buffer = nullptr;
    m_SliceBytes = 0;
    m_Slices = 0;
    if (width <= 0 || height <= 0 || depth <= 0) {
        return false;
    }
    CVolumeBuffer* buffer = m_Volume.ResetBuffer();
    const int bytes = BytesPerVoxel(bits);
    if (buffer == nullptr || !m_Volume.AllocateBuffer(buffer, width, height, depth, bytes, bits, isSigned)) {
        return false;
    }
    m_Buffer = buffer;
    m_SliceBytes = buffer->GetSliceBytes();
    m_Slices = buffer->depth;
    return true;
}

void* VeloMedicalObject3D::GetSliceBuffer(int index, int64_t byteCount) {
    if (m_Buffer == nullptr || index < 0 || index >= m_Slices || byteCount != m_SliceBytes) {
        return nullptr;
    }
    return m_Buffer->GetData() + static_cast<int64_t>(index) * m_SliceBytes;
}

bool VeloMedicalObject3D::SetSlice(int index, const void* data, int64_t byteCount) {
    void* slice = GetSliceBuffer(index, byteCount);
    if (slice == nullptr || data == nullptr) {
        return false;
    }
    // A frame decoded into place is already there: copying it onto itself would be an overlapping copy.
    return data == slice || m_Volume.CopySlice(m_Buffer, index, data, byteCount);
}

bool VeloMedicalObject3D::SetDescription(const VeloVolumeDescription& description) {
    TakeDescription(description);
    return m_Buffer != nullptr && m_Volume.PublishBuffer(m_Buffer);
}

bool VeloMedicalObject3D::Reset() {
    if (m_Buffer != nullptr) {
        m_Volume.ReleaseBuffer(m_Buffer);
    }
    m_Buffer = nullptr;
    m_SliceBytes = 0;
    m_Slices = 0;
    m_InVisualization = false;
    return VeloMedicalObject3DInfo::Reset();
}

bool VeloMedicalObject3D::HoldsVolume() const {
    return true;
}

int VeloMedicalObject3D::GetTmjSideCode() const {
    const int kind = m_Volume.GetSideCode();
    return kind == 1 || kind == 16 || kind == 17 ? kind : 0;
}

void VeloMedicalObject3D::GetVolumeDimensions(int dimensions[3]) const {
    m_Volume.GetDimensions(dimensions);
}

int VeloMedicalObject3D::GetDimensionX() const {
    int dimensions[3] = {0, 0, 0};
    m_Volume.GetDimensions(dimensions);
    return dimensions[0];
}

int VeloMedicalObject3D::GetDimensionY() const {
    int dimensions[3] = {0, 0, 0};
    m_Volume.GetDimensions(dimensions);
    return dimensions[1];
}

int VeloMedicalObject3D::GetDimensionZ() const {
    int dimensions[3] = {0, 0, 0};
    m_Volume.GetDimensions(dimensions);
    return dimensions[2];
}

bool VeloMedicalObject3D::LoadIntoVisualization(const std::string& graphicObjects) {
    m_GraphicObjects = graphicObjects;
    VolumeSetup setup;
    GetVoxelSize(setup.spacing);
    GetOrientation(setup.orientation);
    GetPosition(setup.origin);
    std::copy(GetMatrix(), GetMatrix() + 16, setup.userMatrix);
    setup.userMatrixEnabled = IsMatrixValid();

    // The rendering catalogue learns the volume's scanner, whose colour sets the 3D panels then offer,
    // and the library gets its rendering profile: the scanner's data and default colour set. The model
    // goes first, since a scanner the catalogue does not know yet is added under the pair; an
    // equipment of no known model leaves the scanner known by its manufacturer alone, not by the
    // model of an earlier volume.
    std::string profile;
    if (VeloRenderingManager::HasInstance()) {
        VeloRenderingManager& rendering = VeloRenderingManager::GetInstance();
        const int equipment = EquipmentCode();
        rendering.SetModel(equipment != 0 && equipment != 7 ? EquipmentKey(equipment).utf8_string() : std::string());
        rendering.SetManufacturer(MakerKey(MakerCode()).utf8_string());
        if (!rendering.GetRenderingData(profile))
            profile.clear();
    }

    // The volume's own window is offered as "Preset from File" whether or not the application mode's
    // default preset is what it opens with; the adjustment applied to the previous volume is not this
    // volume's.
    double centre = WindowCenter();
    double width = WindowWidth();
    int cause = 0;
    if (VeloWindowingPresetsController::HasInstance()) {
        VeloWindowingPresetsController& presets = VeloWindowingPresetsController::GetInstance();
        presets.SetVolumeWindow(centre, width);
        std::string key;
        double presetCentre = 0.0;
        double presetWidth = 0.0;
        if (presets.GetDefaultVOILutKey(key) && presets.GetVOILutWindow(key, presetCentre, presetWidth)) {
            centre = presetCentre;
            width = presetWidth;
            cause = 3;
        }
        presets.ClearCurrentAdjustment();
    }
    VeloDataImporter importer;
    VisuContext::Instance().LoadGraphicObjects(setup.spacing, m_GraphicObjects, &importer);

    setup.rendering.level = RescaleSlope();
    setup.rendering.width = RescaleIntercept();
    setup.rendering.presetLevel = centre;
    setup.rendering.presetWidth = width;
    setup.rendering.cause = cause;
    setup.rendering.modelText = profile;
    setup.rendering.contextText = m_GraphicObjects;
    m_Rendering = setup.rendering;
    m_InVisualization = m_Volume.Setup(setup);
    return m_InVisualization;
}

std::string VeloMedicalObject3D::GetVolumeFileName() {
    IOWrapper::IOWrapperBase* source = DataSource();
    wxFileName file;
    if (source == nullptr || !source->GetVolumeFileName(file)) {
        return std::string();
    }
    return U(file.GetFullPath());
}

std::string VeloMedicalObject3D::WriteVolume(const std::string& sourceFile, const std::string& folder,
                                             double voxelSize, const wxString& seriesDescription,
                                             double windowCenter, double windowWidth,
                                             const std::vector<std::array<double, 3>>& positions,
                                             const std::vector<std::array<double, 6>>& orientations) {
    if (m_Buffer == nullptr || m_Buffer->GetData() == nullptr || sourceFile.empty() || folder.empty()) {
        return std::string();
    }
    VeloCore::Dicom::DerivedVolumeRequest request;
    request.sourceFile = sourceFile;
    request.targetPath = (std::filesystem::u8path(folder) / "ReformattedSlice.dcm").u8string();
    request.spacing = {voxelSize, voxelSize, voxelSize};
    // A planar reformat of the source's SOP class, axial slices.
    request.derivationKind = 2;
    request.sliceKind = 0;
    std::copy(GetMatrix(), GetMatrix() + 16, request.matrix.begin());
    request.doseAreaProduct = Dose();
    request.windowCenter = windowCenter;
    request.windowWidth = windowWidth;
    request.orientations = orientations;
    request.positions = positions;
    request.seriesDescription = U(seriesDescription);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::u8path(folder), error);
    return VeloCore::Dicom::DCMWriter::ExportVolume(*m_Buffer, request);
}

bool VeloMedicalObject3D::Reformat(double voxelSize, const wxString& volumeName,
                                   const wxString& seriesDescription, double windowCenter, double windowWidth,
                                   wxString& volumeId, wxString& message) {
    if (!(voxelSize > 0.0) || m_Buffer == nullptr) {
        return false;
    }
    double matrix[16];
    std::copy(GetMatrix(), GetMatrix() + 16, matrix);
    std::vector<CVisuPoint> points;
    std::vector<std::array<double, 6>> orientations;
    if (!m_Volume.ApplyReformat(voxelSize, matrix, points, orientations)) {
        return false;
    }
    // The re-sampled volume replaced the buffer's samples in place; its size is the library's.
    m_Slices = m_Buffer->depth;
    m_SliceBytes = m_Buffer->GetSliceBytes();
    std::vector<std::array<double, 3>> positions;
    for (const CVisuPoint& point : points) {
        positions.push_back({point.x, point.y, point.z});
    }

    const ReformatFolder folder;
    const std::string sourceFile = GetVolumeFileName();
    if (folder.Path().empty() || WriteVolume(sourceFile, folder.Path(), voxelSize, seriesDescription,
                                             windowCenter, windowWidth, positions, orientations)
                                     .empty()) {
        return false;
    }
    IOWrapper::IOWrapperBase* source = DataSource();
    IOWrapper::ObjectDescription record;
    record.Name = volumeName;
    record.CreationDate = wxDateTime::Now();
    wxString reference;
    if (source == nullptr ||
        !source->CreateVolume(source->GetParentVolumeUID(), folder.DicomFiles(), record, reference)) {
        switch (source != nullptr ? source->GetErrorCode() : 0) {
        case IOWrapper::IOWrapperBase::PathTooLong:
            message = _("Object path too long");
            break;
        case IOWrapper::IOWrapperBase::WriteAccessDenied:
            message = _("Write access denied");
            break;
        case IOWrapper::IOWrapperBase::NotEnoughSpace:
            message = _("Not enough space");
            break;
        default:
            break;
        }
        // Where and why: the folder the new volume was to go to and the system's words.
        if (source != nullptr && !source->GetErrorText().empty())
            message += wxS("\n") + source->GetErrorText();
        return false;
    }
    // Copies: switching deletes the source that holds them.
    const wxString application = source->GetApplicationName();
    const wxString version = source->GetApplicationVersion();
    int32_t mode = IOWrapperManager::Instance().GetMode();
    IOWrapperManager::Instance().Create(mode, reference, application, version);
    IOWrapper::IOWrapperBase* switched = DataSource();
    volumeId = switched != nullptr ? switched->GetVolumeUID() : reference;

    // The new volume's own description, but the dose, which the written files carry from this one.
    const double dose = Dose();
    DescriptionReader read;
    VeloCore::DCMReader reader;
    const std::string first = GetVolumeFileName();
    if (!first.empty() && reader.LoadDicomInto(&read, {first}, nullptr)) {
        TakeDescription(read.description);
        Dose() = dose;
    }
    // The library's volume takes the new geometry; the old volume's objects and planes stay behind.
    LoadIntoVisualization(std::string());
    return true;
}

std::string VeloMedicalObject3D::GetVolumeUID() const {
    return SeriesUid();
}

void VeloMedicalObject3D::GetVolumeContext(std::string& text) {
    if (!VisuContext::Instance().GetVolumeContext(text)) {
        text.clear();
    }
}

void VeloMedicalObject3D::SetVolumeContext(const std::string& text) {
    m_GraphicObjects = text;
    // The volume is handed to the library as soon as it is read, before its analysis is opened: the
    // analysis's objects (measures, notes, canals, implants) are read into the library now, or they
    // would be neither shown nor saved again. A new analysis holds none, and leaves the library's
    // objects as they are.
    if (!m_InVisualization || text.empty())
        return;
    VolumeSetup setup;
    GetVoxelSize(setup.spacing);
    VeloDataImporter importer;
    VisuContext::Instance().LoadGraphicObjects(setup.spacing, text, &importer);
    // The rest of the analysis (plane positions, window and level, 2D filter, rendering models) is
    // applied as the volume's set-up applies a context it is given, from the set-up's own window.
    if (!CVisuManager::Exists())
        return;
    VolumeSetup::Rendering rendering = m_Rendering;
    rendering.contextText = text;
    CVisuManager::Instance()->OnVolumeSetUp(rendering);
}

bool VeloMedicalObject3D::CreateGraphicObjects(const VeloParameters& records) {
    std::vector<CMeasureObjectContainer> measures;
    ToMeasure2DContainers(records, measures);
    std::vector<CPointsBasedObjectContainer> canals;
    ToRootCanalContainers(records, canals);
    std::map<int, CPointsBasedObjectContainer> canalsInOrder;
    for (std::size_t i = 0; i < canals.size(); ++i)
        canalsInOrder[static_cast<int>(i)] = canals[i];
    std::vector<CPointsBasedObjectContainer> curves;
    ToResampleCurveContainers(records, curves);
    std::vector<CImplantObjectContainer> implants;
    ImplantParametersToContainers(records, implants);

    // Each kind is made whatever the kinds before it answered: a context without one of them loses
    // none of the others.
    VisuContext& library = VisuContext::Instance();
    const bool measured = library.ImportMeasures(measures);
    const bool canalsMade = library.ImportRootCanals(canalsInOrder);
    const bool curveMade = library.ImportPanoramicCurve(curves);
    VeloDataImporter importer;
    const bool implanted = library.ImportImplants(implants, &importer);
    return measured && canalsMade && curveMade && implanted;
}

bool VeloMedicalObject3D::ImportGraphicObjects(VeloParameters& parameters) {
    return CreateGraphicObjects(parameters);
}
