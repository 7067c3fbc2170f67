/*
 * Keeps a voxel buffer and what is derived from it in step: the VTK image laid over the samples,
 * the geometry and the charger's 3D image. Voxels enter through ResetBuffer, AllocateBuffer,
 * CopySlice for each slice and PublishBuffer; Setup then supplies the geometry and starts the
 * charge. The buffer operations look the buffer's address up in a registry shared by the whole
 * process. The charger is cleared before samples are written or replaced, because a running charge
 * may still read them. Clear and a successful ApplyReformat reset the geometry, so a new Setup has
 * to follow before sides or world positions can be asked for.
 */
#include "Visualization/Volume/CVisuVolume.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/ProgressType.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/CutPlanes/CurvedCutSlicesManager.h"
#include "Visualization/CutPlanes/IVolumeCutPlanes.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisuFilterProgress.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Processing/Reformat.h"
#include "Visualization/Processing/ReformatPlanes.h"
#include "Visualization/Volume/AsyncVolume3DCharger.h"
#include "Visualization/Volume/IVolumeSetupClient.h"
#include "Visualization/Volume/SyncVolume3DCharger.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/Volume/VolumeEvent.h"
#include "Visualization/Volume/VolumeImport.h"
#include "Visualization/VolumeRendering/CVtkExtensionsRef.h"
#include "Volume/CVolumeBuffer.h"

#include <vtkImageData.h>
#include <vtkImageImport.h>
#include <vtkMatrix4x4.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace {

constexpr double Identity4[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// The band around x = 0 (millimetres) inside which a volume end counts for neither side.
constexpr double SideBand = 40.0;

// Buffers the volume operations accept, with the size last allocated for each. The loader's thread
// writes it while the GUI thread may read it.
struct BufferRegistry {
    // Not recursive: the methods below take it themselves, so none of them may be called while it
    // is held.
    std::mutex lock;
    std::map<const CVolumeBuffer*, std::array<int, 3>> sizes;

    // A function-local static, so the first use from either thread constructs it exactly once.
    static BufferRegistry& Instance() {
        static BufferRegistry registry;
        return registry;
    }
    bool Contains(const CVolumeBuffer* buffer) {
        const std::lock_guard<std::mutex> guard(lock);
        return buffer != nullptr && sizes.count(buffer) != 0;
    }
    // emplace leaves an existing entry alone: a buffer that is reset again keeps its last recorded
    // size until the next allocation records a new one.
    void Enter(const CVolumeBuffer* buffer) {
        const std::lock_guard<std::mutex> guard(lock);
        sizes.emplace(buffer, std::array<int, 3>{0, 0, 0});
    }
    void Record(const CVolumeBuffer* buffer, int nx, int ny, int nz) {
        const std::lock_guard<std::mutex> guard(lock);
        sizes[buffer] = {nx, ny, nz};
    }
    // Erasing an address that was never entered does nothing, so the volume's destructor can call
    // this without asking first.
    void Remove(const CVolumeBuffer* buffer) {
        const std::lock_guard<std::mutex> guard(lock);
        sizes.erase(buffer);
    }
};

void EmptyBuffer(CVolumeBuffer& buffer) {
    buffer.Initialize({0, 0, 0}, 2, 16, false, false);
}

} // namespace

class CVisuVolume::Pimpl : public VisuObject {
public:
    // Runs while the owner's m_Pimpl is still null, so the charger may keep the owner's address
    // here but must not call back into it. ResetGeometry comes before the early return because the
    // geometry arrays have no initialisers of their own. With charging off, the charger stays null
    // for the volume's whole life, which is why its users test it.
    explicit Pimpl(CVisuVolume& owner) {
        ResetGeometry();
        std::copy(Identity4, Identity4 + 16, userMatrix);
        if (Visualization::IsVolumeChargingOff())
            return;
        if (Visualization::IsAsynchronousCharging())
            charger = std::make_unique<AsyncVolume3DCharger>(&owner);
        else
            charger = std::make_unique<SyncVolume3DCharger>();
        charger->Loaded.Connect(this, &Pimpl::OnChargerLoaded);
        charger->Failed.Connect(this, &Pimpl::OnChargerFailed);
    }

    ~Pimpl() override {
        // The charger first (its job reads the buffer), then the extensions, the image, the buffer.
        charger.reset();
        extensions.reset();
        DropImport();
        curvedCutManager.reset();
    }

    // The charger's signals are relayed through the volume's own event, so listeners need not know
    // which charger was made, or whether there is one.
    void OnChargerLoaded() { event.EmitLoaded(); }
    void OnChargerFailed() { event.EmitChargeFailed(); }

    void ClearCharger() {
        if (charger != nullptr)
            charger->Clear();
    }

    // The samples under the image are about to be freed or replaced. Images already handed out hold a
    // share of them and stay readable; the volume just stops handing this one out.
    void DropImport() { import = nullptr; }

    // Also zeroes the size and extent that PublishBuffer writes, so a reset has to come before a
    // publication, not after it. The spacing goes back to 1 rather than 0, which keeps divisions
    // by it defined; the flags tell defaults from values that were set. The user matrix is left
    // alone.
    void ResetGeometry() {
        std::fill(dimensions, dimensions + 3, 0);
        std::fill(extent, extent + 6, 0);
        std::fill(spacing, spacing + 3, 1.0);
        spacingValid = false;
        const double identity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        std::copy(identity3, identity3 + 9, orientation);
        orientationValid = false;
        std::fill(origin, origin + 3, 0.0);
        positionValid = false;
        sideCode = 0;
    }

    // Millimetre x of a voxel column, from the x spacing, the origin and the user matrix's x
    // translation only; the image orientation and the matrix's rotation do not enter. With spacing
    // 0.5, origin -100 and translation 10, column 100 lies at 50 - 100 + 10 = -40.
    double SideX(double index) const { return spacing[0] * index + origin[0] + userMatrix[3]; }

    // Both tests are strict, so an end exactly on the band's edge gives 17. With 0.5 mm columns:
    // 360 of them from -150 end at 30, giving 1; 400 from -30 end at 170, giving 16; 400 from -100
    // end at 100, giving 17. A volume from -30 to 30 passes neither test and also gives 17.
    int ComputeSideCode() const {
        if (!spacingValid)
            return 0;
        const double a = SideX(0), b = SideX(dimensions[0]);
        const double lo = std::min(a, b), hi = std::max(a, b);
        if (lo < -SideBand && hi < SideBand)
            return 1;
        if (lo > -SideBand && hi > SideBand)
            return 16;
        return 17;
    }

    // The inverse of the volume's placement U x P (P: row, column, normal, origin as columns).
    bool InversePlacement(double inverse[16]) const {
        // Stored row by row, while orientation holds one direction after the other; entries 0, 3
        // and 6 are therefore the x components of the row, column and normal. Spacing is left out,
        // so the inverse leads to millimetres along the volume's axes, not to voxels.
        double placement[16] = {orientation[0], orientation[3], orientation[6], origin[0],
                                orientation[1], orientation[4], orientation[7], origin[1],
                                orientation[2], orientation[5], orientation[8], origin[2],
                                0,              0,              0,              1};
        double world[16];
        vtkMatrix4x4::Multiply4x4(userMatrix, placement, world);
        if (vtkMatrix4x4::Determinant(world) == 0.0)
            return false;
        vtkMatrix4x4::Invert(world, inverse);
        return true;
    }

    int dimensions[3];
    // First and last index for each axis, both inclusive: 512 columns give 0 and 511.
    int extent[6];
    double spacing[3];
    bool spacingValid = false;
    // Row, column and slice normal, three doubles each.
    double orientation[9];
    bool orientationValid = false;
    double origin[3];
    bool positionValid = false;
    // A snapshot taken by Setup; changing the spacing, position or user matrix afterwards does not
    // update it.
    int sideCode = 0;
    // Row by row, with the translation in elements 3, 7 and 11.
    double userMatrix[16];
    bool userMatrixEnabled = true;
    IVolumeSetupClient* client = nullptr;
    std::unique_ptr<CurvedCutSlicesManager> curvedCutManager;
    // Declared first of the owned parts: the samples outlive everything that points into them.
    CVolumeBuffer buffer;
    VolumeEvent event;
    vtkSmartPointer<vtkImageImport> import;
    std::unique_ptr<CVtkExtensionsRef> extensions = std::make_unique<CVtkExtensionsRef>();
    std::unique_ptr<Volume3DCharger> charger;
};

CVisuVolume::CVisuVolume() : m_Pimpl(std::make_unique<Pimpl>(*this)) {}

// The registry knows buffers by address only, so the entry goes before the buffer is destroyed;
// otherwise a later buffer at the same address would pass as registered.
CVisuVolume::~CVisuVolume() {
    BufferRegistry::Instance().Remove(&m_Pimpl->buffer);
}

CVolumeBuffer* CVisuVolume::ResetBuffer() {
    m_Pimpl->ClearCharger();
    m_Pimpl->DropImport();
    EmptyBuffer(m_Pimpl->buffer);
    BufferRegistry::Instance().Enter(&m_Pimpl->buffer);
    return &m_Pimpl->buffer;
}

bool CVisuVolume::AllocateBuffer(CVolumeBuffer* buffer, int nx, int ny, int nz, int bytesPerVoxel, int bitsStored,
                                 bool isSigned) {
    m_Pimpl->ClearCharger();
    if (!BufferRegistry::Instance().Contains(buffer))
        return false;
    // A single slice is allocated as two: the toolkit's 3D filters need a depth.
    const int depth = std::max(nz, 2);
    // Emitted while the old samples and image still exist, and also when the allocation then
    // fails.
    m_Pimpl->event.EmitChanging();
    if (buffer == &m_Pimpl->buffer)
        m_Pimpl->DropImport();
    if (!buffer->Initialize({nx, ny, depth}, bytesPerVoxel, bitsStored, isSigned, true))
        return false;
    // Recorded only after success, with the allocated depth: a request for 1 slice is recorded,
    // and later published, as 2.
    BufferRegistry::Instance().Record(buffer, nx, ny, depth);
    return true;
}

bool CVisuVolume::CopySlice(CVolumeBuffer* buffer, int sliceIndex, const void* source, int64_t length) {
    m_Pimpl->ClearCharger();
    // Slices are addressed as one flat run of bytes, which holds only for contiguous, linear
    // samples.
    if (source == nullptr || !BufferRegistry::Instance().Contains(buffer) || buffer->GetData() == nullptr ||
        !buffer->IsContiguous() || !buffer->IsLinear())
        return false;
    if (sliceIndex < 0 || sliceIndex >= buffer->depth || length <= 0 || length > buffer->GetSliceBytes())
        return false;
    // The product is computed in 64 bits because length is: slice 4096 of 524288 bytes starts at
    // 2147483648, beyond a 32-bit int. The checks above keep the end, (sliceIndex + 1) x length,
    // within depth x slice bytes.
    std::memcpy(buffer->GetData() + sliceIndex * length, source, static_cast<size_t>(length));
    return true;
}

bool CVisuVolume::PublishBuffer(CVolumeBuffer* buffer) {
    m_Pimpl->ClearCharger();
    if (!BufferRegistry::Instance().Contains(buffer))
        return false;
    // Has to precede the import, which wraps the samples where they lie instead of copying them.
    buffer->EnsureLinear();
    vtkSmartPointer<vtkImageImport> import = Visualization::MakeVolumeImport(*buffer);
    if (import == nullptr)
        return false;
    // Image, size and extent change only from here on, so a refused publication leaves the
    // previous ones in place.
    m_Pimpl->import = import;
    const int size[3] = {buffer->width, buffer->height, buffer->depth};
    for (int axis = 0; axis < 3; ++axis) {
        m_Pimpl->dimensions[axis] = size[axis];
        m_Pimpl->extent[2 * axis] = 0;
        m_Pimpl->extent[2 * axis + 1] = size[axis] - 1;
    }
    return true;
}

bool CVisuVolume::ReleaseBuffer(CVolumeBuffer* buffer) {
    m_Pimpl->ClearCharger();
    if (buffer != &m_Pimpl->buffer || !BufferRegistry::Instance().Contains(buffer))
        return false;
    // The image goes first, then the samples under it, and the registration last.
    m_Pimpl->DropImport();
    EmptyBuffer(m_Pimpl->buffer);
    BufferRegistry::Instance().Remove(buffer);
    return true;
}

bool CVisuVolume::GetRegisteredDimensions(const CVolumeBuffer* buffer, int dimensions[3]) {
    BufferRegistry& registry = BufferRegistry::Instance();
    // Locks and searches directly, since calling Contains under this guard would lock the same
    // mutex twice.
    const std::lock_guard<std::mutex> guard(registry.lock);
    const auto found = registry.sizes.find(buffer);
    if (found == registry.sizes.end())
        return false;
    std::copy(found->second.begin(), found->second.end(), dimensions);
    return true;
}

// The geometry is taken even when nothing is published and the answer is false. The side code
// comes after the four setters because it reads the spacing, the origin and the user matrix.
bool CVisuVolume::Setup(const VolumeSetup& setup) {
    Pimpl& p = *m_Pimpl;
    p.ClearCharger();
    SetSpacing(setup.spacing[0], setup.spacing[1], setup.spacing[2]);
    SetOrientation(setup.orientation);
    SetImagePosition(setup.origin);
    SetUserMatrix(setup.userMatrix, setup.userMatrixEnabled);
    p.sideCode = p.ComputeSideCode();
    if (p.import == nullptr || p.import->GetImportVoidPointer() == nullptr)
        return false;
    // Raises the image's modification time, so VTK filters connected to it run again on their next
    // update.
    p.import->GetOutput()->Modified();
    if (p.curvedCutManager != nullptr)
        p.curvedCutManager->SetVolume(p.import->GetOutput());
    IVolumeFilter* filterA = nullptr;
    IVolumeFilter* filterB = nullptr;
    if (p.client != nullptr)
        p.client->PrepareRenderingModel(setup.rendering.modelText, filterA, filterB);
    if (p.charger != nullptr) {
        // The answer is not needed here: whether CopyTo finds a current image decides if the
        // client gets one. With background charging that is the full-resolution image at this
        // point, not yet the reduced one.
        p.charger->Load(filterA, filterB, &p.buffer);
        // The local smart pointer gives up its reference at the end of the block, so a client that
        // keeps the image needs a reference of its own.
        auto image = vtkSmartPointer<vtkImageData>::New();
        if (p.charger->CopyTo(image) && p.client != nullptr)
            p.client->SetChargedImage(image);
    }
    if (p.client != nullptr)
        p.client->OnVolumeSetUp(setup.rendering, p.userMatrix);
    return true;
}

bool CVisuVolume::SetSpacing(double x, double y, double z) {
    // Written as a negated test so that NaN is refused too.
    if (!(x > 0.0 && y > 0.0 && z > 0.0))
        return false;
    m_Pimpl->spacing[0] = x;
    m_Pimpl->spacing[1] = y;
    m_Pimpl->spacing[2] = z;
    // Every conversion between millimetres and voxels reads the spacing from the preferences.
    CVisuPreferences::Instance().SetVoxelSpacing(x, y, z);
    m_Pimpl->spacingValid = true;
    return true;
}

bool CVisuVolume::SetOrientation(const double o[6]) {
    if ((o[0] == 0.0 && o[1] == 0.0 && o[2] == 0.0) || (o[3] == 0.0 && o[4] == 0.0 && o[5] == 0.0))
        return false;
    double* out = m_Pimpl->orientation;
    std::copy(o, o + 6, out);
    // The slice normal is row x column: row (1, 0, 0) and column (0, 1, 0) give (0, 0, 1). Nothing
    // is normalised, so its length follows from the two inputs.
    out[6] = o[1] * o[5] - o[2] * o[4];
    out[7] = o[2] * o[3] - o[0] * o[5];
    out[8] = o[0] * o[4] - o[1] * o[3];
    m_Pimpl->orientationValid = true;
    return true;
}

void CVisuVolume::SetImagePosition(const double position[3]) {
    std::copy(position, position + 3, m_Pimpl->origin);
    m_Pimpl->positionValid = true;
}

// Takes any values; a matrix that cannot be inverted only shows later, when the world origin or
// axes are asked for.
void CVisuVolume::SetUserMatrix(const double matrix[16], bool enabled) {
    std::copy(matrix, matrix + 16, m_Pimpl->userMatrix);
    m_Pimpl->userMatrixEnabled = enabled;
}

bool CVisuVolume::Clear() {
    m_Pimpl->ClearCharger();
    // The next GetCurvedCutSlicesManager builds a new manager from the panoramic surface installed
    // by then.
    m_Pimpl->curvedCutManager.reset();
    m_Pimpl->ResetGeometry();
    return true;
}

vtkImageData* CVisuVolume::GetImageData() const {
    return m_Pimpl->import != nullptr ? m_Pimpl->import->GetOutput() : nullptr;
}

bool CVisuVolume::CopyImageTo(vtkImageData* target) const {
    vtkImageData* image = GetImageData();
    if (target == nullptr || image == nullptr)
        return false;
    target->ShallowCopy(image);
    return true;
}

CurvedCutSlicesManager* CVisuVolume::GetCurvedCutSlicesManager() {
    Pimpl& p = *m_Pimpl;
    vtkImageData* image = GetImageData();
    if (image == nullptr)
        return nullptr;
    if (p.curvedCutManager == nullptr) {
        IVolumeCutPlanes* cutPlanes = IVolumeCutPlanes::GetInstalled();
        Visualization::Core::CurvedSurfaceToVtkRef geometry;
        if (cutPlanes == nullptr || !cutPlanes->GetPanoramicSurface(geometry))
            return nullptr;
        p.curvedCutManager = std::make_unique<CurvedCutSlicesManager>(geometry->GetSurface(), geometry);
        p.curvedCutManager->SetVolume(image);
    }
    return p.curvedCutManager.get();
}

vtkImageData* CVisuVolume::GetChargedImageData() const {
    return m_Pimpl->charger != nullptr ? m_Pimpl->charger->GetImageData() : nullptr;
}

vtkImageData* CVisuVolume::GetRenderedImageData() const {
    Volume3DCharger* charger = m_Pimpl->charger.get();
    // Nothing charged (no set-up since the publication): the volume's own image.
    if (charger == nullptr || charger->GetImageData() == nullptr)
        return GetImageData();
    return charger->IsReady() ? charger->GetImageData() : nullptr;
}

// Unlike the image there is no fallback: while a charge runs the answer is null, so tables are not
// paired with an image they were not made for.
std::shared_ptr<const Visualization::RayCastGradients> CVisuVolume::GetRenderedRayCastGradients() const {
    if (m_Pimpl->charger == nullptr || !m_Pimpl->charger->IsReady())
        return nullptr;
    return m_Pimpl->charger->GetRayCastGradients();
}

bool CVisuVolume::CopyChargedImageTo(vtkImageData* target) const {
    return target != nullptr && m_Pimpl->charger != nullptr && m_Pimpl->charger->CopyTo(target);
}

// The inverse's last column is the world origin in the volume's frame, in millimetres; dividing by
// the spacing gives voxels. With identity directions and user matrix, origin (-100, -100, 0) and
// spacing (0.5, 0.5, 1), the result is (200, 200, 0).
bool CVisuVolume::GetWorldOriginInVoxels(double voxels[3]) const {
    const Pimpl& p = *m_Pimpl;
    double inverse[16];
    if (!p.orientationValid || !p.spacingValid || !p.userMatrixEnabled || !p.InversePlacement(inverse))
        return false;
    for (int axis = 0; axis < 3; ++axis)
        voxels[axis] = inverse[axis * 4 + 3] / p.spacing[axis];
    return true;
}

bool CVisuVolume::GetWorldAxesInVolume(double axes[3][3]) const {
    const Pimpl& p = *m_Pimpl;
    double inverse[16];
    if (!p.orientationValid || !p.userMatrixEnabled || !p.InversePlacement(inverse))
        return false;
    try {
        for (int column = 0; column < 3; ++column) {
            // Column c of the inverse is world axis c seen from the volume. It is normalised
            // because a scaling user matrix changes its length.
            const Vector3d axis = Normalized({inverse[column], inverse[4 + column], inverse[8 + column]});
            axes[column][0] = axis.x;
            axes[column][1] = axis.y;
            axes[column][2] = axis.z;
        }
    } catch (const Visualization::CustomException&) {
        return false;
    }
    return true;
}

// Has no dead band, unlike the side code. With spacing 0.5, origin -100 and no translation, column
// 199 lies at -0.5 and gives 1, while column 200 lies at exactly 0 and gives 16.
int CVisuVolume::GetSideOfIndex(double x) const {
    if (!m_Pimpl->spacingValid)
        return 0;
    return m_Pimpl->SideX(x) < 0.0 ? 1 : 16;
}

int CVisuVolume::GetSideCode() const {
    return m_Pimpl->sideCode;
}

bool CVisuVolume::ApplyReformat(double spacing, double matrix[16], std::vector<CVisuPoint>& positions,
                                std::vector<std::array<double, 6>>& orientations, FilterProgress* progress) {
    if (!(spacing > 0.0) || !CVisuManager::Exists() || !HasCurrentContextVolume())
        return false;
    // The frame the user set in the oblique layout, as its cut-plane manager keeps it.
    const ContextVolume& context = GetCurrentContextVolume();
    if (context.orientedPositions.active == 0)
        return false;
    ReformatPlanes planes;
    planes.matrices = context.orientedPositions.matrices;
    planes.cropBoxActive = context.cropBox.active != 0 && context.cropBox.enabled;
    for (size_t face = 0; face < planes.cropCorners.size(); ++face)
        planes.cropCorners[face] = Vector3d(context.cropBox.values[3 * face], context.cropBox.values[3 * face + 1],
                                            context.cropBox.values[3 * face + 2]);
    // A charge in progress reads the samples the reformat replaces.
    m_Pimpl->ClearCharger();
    VisuFilterProgress reported(ProgressType::PROGRESS_REFORMAT);
    Reformat reformat(*this, planes, progress != nullptr ? progress : &reported);
    // A failed run returns before the image and geometry are touched, but a charge that was
    // running has already been cancelled.
    if (!reformat.Run(m_Pimpl->buffer, spacing, matrix, positions, orientations))
        return false;
    m_Pimpl->DropImport();
    // Has to follow the run, which is handed this volume, and precede the publication, whose size
    // and extent it would otherwise wipe.
    Clear();
    m_Pimpl->event.EmitChanging();
    return PublishBuffer(&m_Pimpl->buffer);
}

VolumeEvent& CVisuVolume::GetEvent() {
    return m_Pimpl->event;
}

void CVisuVolume::SetSetupClient(IVolumeSetupClient* client) {
    m_Pimpl->client = client;
}

Volume3DCharger* CVisuVolume::GetCharger() const {
    return m_Pimpl->charger.get();
}

// Gives direct access without clearing the charger, so a caller that writes samples through it
// must first make sure no charge is reading them.
CVolumeBuffer& CVisuVolume::GetBuffer() {
    return m_Pimpl->buffer;
}

const CVolumeBuffer& CVisuVolume::GetBuffer() const {
    return m_Pimpl->buffer;
}

// All 0 after Clear until the next publication, even though the buffer and its image are still
// there.
void CVisuVolume::GetDimensions(int dimensions[3]) const {
    std::copy(m_Pimpl->dimensions, m_Pimpl->dimensions + 3, dimensions);
}

void CVisuVolume::GetExtent(int extent[6]) const {
    std::copy(m_Pimpl->extent, m_Pimpl->extent + 6, extent);
}

// Answers 1, 1, 1 while no spacing is set; IsSpacingValid tells that default from a real 1 mm
// spacing.
void CVisuVolume::GetSpacing(double spacing[3]) const {
    std::copy(m_Pimpl->spacing, m_Pimpl->spacing + 3, spacing);
}

bool CVisuVolume::IsSpacingValid() const {
    return m_Pimpl->spacingValid;
}

void CVisuVolume::GetOrientation(double orientation[9]) const {
    std::copy(m_Pimpl->orientation, m_Pimpl->orientation + 9, orientation);
}

bool CVisuVolume::IsOrientationValid() const {
    return m_Pimpl->orientationValid;
}

void CVisuVolume::GetOrigin(double origin[3]) const {
    std::copy(m_Pimpl->origin, m_Pimpl->origin + 3, origin);
}

bool CVisuVolume::GetImagePosition(double position[3]) const {
    if (!m_Pimpl->positionValid)
        return false;
    std::copy(m_Pimpl->origin, m_Pimpl->origin + 3, position);
    return true;
}

bool CVisuVolume::GetImageOrientation(double orientation[6]) const {
    if (!m_Pimpl->orientationValid)
        return false;
    std::copy(m_Pimpl->orientation, m_Pimpl->orientation + 6, orientation);
    return true;
}

void CVisuVolume::GetUserMatrix(double matrix[16]) const {
    std::copy(m_Pimpl->userMatrix, m_Pimpl->userMatrix + 16, matrix);
}

bool CVisuVolume::IsUserMatrixEnabled() const {
    return m_Pimpl->userMatrixEnabled;
}
