/*
 * Turns a collection of pictures into DICOM data sets, one record per run of pictures with the
 * same group number, and can write them out as files. BuildDicomsAndOverlays gathers each run into
 * a Group; AddImageGroup turns its pictures for storage, describes it in a request and, for
 * cross-section output, adds a companion with the overlays burned in. Once all groups are in, the
 * records are numbered and tied to their localizers, the writer creates the data sets, and
 * MakeOutputRecords moves them out. These steps share the member lists, so their order matters.
 * Wherever pixels are mirrored, origins and directions change with them.
 */
#include "Core/Images/ImageCollectionBuilder.h"
#include "Core/Images/StoredRowOrder.h"
#include "Core/Images/TemporaryFolders.h"

#include "Core/Application/AppManager.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "Core/Overlays/OverlaySideFile.h"
#include "Core/Parameters/VeloParamViewOrientation.h"
#include "Core/Vocabulary/VisuConversions.h"

#include "Annotation/Overlays/OverlayMirror.h"
#include "Visualization/Documents/ReviewInfo.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "Common/ImageOrientation.h"
#include "DataSources/IOWrapperManager.h"
#include "DataTypes/UIDGenerator.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Image/NxBuffer2DTools.h"
#include "Image/NxImage.h"
#include "Volume/VolumeDataSetHelper.h"
#include "VisuCore/Enums/CutToolType.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <filesystem>
#include <system_error>

#include <wx/intl.h>

namespace VeloCore {

namespace {

using Orvane::DataModule::DataAdapterModule::VolumeDataSetHelper;

// The application's view types the builder tells apart.
enum ViewType : int {
    View3D = 0x100001,
    View3DOrient = 0x100002,
    View3DPano = 0x100004,
    View3DSeg1 = 0x100008,
    View3DSeg2 = 0x100010,
    Axial = 0x200001,
    Coronal = 0x200002,
    Sagittal = 0x200004,
    Panoramic = 0x200008,
    Oblique = 0x200010,
    Orient1 = 0x200020,
    Orient2 = 0x200040,
    Orient3 = 0x200080,
    Segment1 = 0x200100,
    Segment2 = 0x200200,
    Oblique1 = 0x200400,
    Oblique2 = 0x200800,
};

// One bit is common to the 2D values and another to the 3D ones: Oblique1, 0x200400, masked with
// 0x200000 leaves 0x200000, while View3DPano, 0x100004, leaves 0. A new view type needs the right
// one of the two bits.
bool Is2DView(int viewType) {
    return (viewType & 0x200000) == 0x200000;
}

bool Is3DView(int viewType) {
    return (viewType & 0x100000) == 0x100000;
}

// The process's image counter: record numbers go on from one request to the next.
int NextImageId() {
    // The first number handed out is 1. The counter is static, so a second builder goes on where
    // the first stopped.
    static int counter = 1;
    return counter++;
}

// With plane tool 2 the segments are obliques, with 1 the obliques are segments.
int AdjustForPlaneTool(int viewType, int planeTool) {
    // Example: tool 2 turns Segment1 into Oblique1, tool 1 turns Oblique1 back into Segment1.
    // Other views and other tools pass through unchanged.
    if (planeTool == 2 && viewType == Segment1)
        return Oblique1;
    if (planeTool == 2 && viewType == Segment2)
        return Oblique2;
    if (planeTool == 1 && viewType == Oblique1)
        return Segment1;
    if (planeTool == 1 && viewType == Oblique2)
        return Segment2;
    return viewType;
}

// The defaults 5, 11, 3 are what a view type missing from the switch below receives.
struct ImageKind {
    int kind = 5;
    int typeCode = 11;
    int planeCode = 3;
};

// The three numbers end up in the request as derivationKind, sliceKind and modifierKind. Only the
// plain Oblique view depends on the flag: type code 10 with it, 4 without.
ImageKind ViewTypeToImageKind(int viewType, bool obliqueAsSecondKind) {
    switch (viewType) {
    case View3D:
    case View3DOrient:
    case View3DPano:
    case View3DSeg1:
    case View3DSeg2: return {0, 11, 3};
    case Axial: return {1, 0, 0};
    case Coronal: return {1, 1, 1};
    case Sagittal: return {1, 2, 2};
    case Panoramic: return {4, 3, 3};
    case Oblique: return {2, obliqueAsSecondKind ? 10 : 4, 3};
    case Orient1: return {3, 7, 3};
    case Orient2: return {3, 8, 3};
    case Orient3: return {3, 9, 3};
    case Segment1:
    case Segment2: return {3, 5, 3};
    case Oblique1:
    case Oblique2: return {3, 6, 3};
    default: return {};
    }
}

// Compares the whole tool value, unlike ComputeDisplayFlips, which looks at the high part only; a
// tool not listed gives 5.
int CutToolCode(int cutTool) {
    switch (cutTool) {
    case CutToolType::e_Arch: return 1;
    case CutToolType::e_TemporalBone: return 2;
    case CutToolType::e_Tmj: return 3;
    case CutToolType::e_Ear: return 4;
    default: return 5;
    }
}

// 1 and 16 are the two side values that ComputeDisplayFlips also tells apart; any other side
// becomes 0.
int SideCode(int side) {
    return side == 1 ? 1 : side == 16 ? 2 : 0;
}

// The orientation codes 1 to 8 of a valid pair as 0 to 7; 8 for any other.
std::pair<int, int> OrientationCodes(int first, int second) {
    // Equal codes or a missing one make the whole pair invalid: (7, 0) and (7, 7) both give (8,
    // 8).
    if (first == second || first == 0 || second == 0)
        return {8, 8};
    // Here each code is checked on its own: (7, 5) gives (6, 4), while (9, 5) gives (8, 4).
    const auto code = [](int value) { return value >= 1 && value <= 8 ? value - 1 : 8; };
    return {code(first), code(second)};
}

int SampleCode(int code) {
    return code == 1 || code == 2 ? code : 0;
}

std::array<double, 3> Point(const Vector3d& v) {
    return {v.x, v.y, v.z};
}

// The loaded volume's object of that name; null for another kind of object.
VeloMedicalObject3DInfo* VolumeObject(const wxString& name) {
    // The cast gives null for an object of another class and also for a null pointer, so a name
    // without an object needs no test of its own.
    auto* object = dynamic_cast<VeloMedicalObject3DInfo*>(MedicalObjectRegistry::Find(name));
    return object != nullptr && object->HoldsVolume() ? object : nullptr;
}

// Empty when no source is open or the source has no volume file; BuildDicomsAndOverlays then skips
// its test whether the file can be read.
std::string SourceFile() {
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    wxFileName file;
    if (source == nullptr || !source->GetVolumeFileName(file))
        return std::string();
    return file.GetFullPath().utf8_string();
}

// The list holds bare pointers and owns nothing, so the caller must keep the shared pointers alive
// as long as the list is used; AddImageGroup does so through m_KeptImages. A null picture keeps
// its place, so the indices still match.
Dicom::VolumeDataSet::ImageList Frames(const std::vector<std::shared_ptr<NxImage>>& images) {
    Dicom::VolumeDataSet::ImageList frames;
    for (const std::shared_ptr<NxImage>& image : images)
        frames.push_back(image.get());
    return frames;
}

// The DICOM files a companion left in its folder: plain files ending in ".dcm" that are not hidden.
std::vector<std::string> CompanionFiles(const std::string& folder) {
    VolumeDataSetHelper::FileList listed;
    std::vector<std::string> files;
    if (!VolumeDataSetHelper::ListDicomFiles(folder, listed))
        return files;
    for (const std::string& path : listed) {
        // Taking an error code instead of letting the call throw means a file that vanished since
        // the listing is just left out.
        std::error_code error;
        const std::filesystem::path file = FileUtilsUTF8::Utf8ToPath(path);
        // symlink_status does not follow links, so a symbolic link is not taken for a regular
        // file. The search for the dot starts at position 0 and goes no further, so only a leading
        // dot excludes a name.
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error)) &&
            FileUtilsUTF8::PathToUtf8(file.filename()).rfind('.', 0) != 0)
            files.push_back(path);
    }
    return files;
}

} // namespace

// Mirrors into a new image and leaves the given one as it was, so other holders of the shared
// picture see no change. Null when the new image cannot be created or filled.
std::shared_ptr<NxImage> ImageCollectionBuilder::RowsReversed(const NxImage& image) {
    auto turned = std::make_shared<NxImage>();
    if (!turned->Create(image) ||
        !MirrorBufferTopBottom(BufferToolsSingleton::GetInstance(3), &image, turned.get()))
        return nullptr;
    return turned;
}

// The counterpart for left and right; on null the caller keeps the old picture and records no flip
// for it.
std::shared_ptr<NxImage> ImageCollectionBuilder::ColumnsReversed(const NxImage& image) {
    auto turned = std::make_shared<NxImage>();
    if (!turned->Create(image) ||
        !MirrorBufferLeftRight(BufferToolsSingleton::GetInstance(3), &image, turned.get()))
        return nullptr;
    return turned;
}

// Mirrors the pictures left to right when the stored side of the cheek differs from the user's
// setting. Example: a group with codes 7 and 5 is turned when m_BuccalToLingual is off, because 8
// is then wanted. Groups with other codes stay as they are, as do groups where only some pictures
// have directions, since flips and directions are matched by index.
void ImageCollectionBuilder::ShowCrossSectionAsItsView(Group& group) {
    // 7 shows the cheek on the images' left, 8 on their right, 5 the head at the top.
    if ((group.firstOrientation != 7 && group.firstOrientation != 8) || group.secondOrientation != 5 ||
        (!group.directions.empty() && group.directions.size() != group.images.size()))
        return;
    VeloParamViewOrientation orientation;
    orientation.Load(wxString());
    const int shown = orientation.m_BuccalToLingual ? 7 : 8;
    if (group.firstOrientation == shown)
        return;
    // group.images is overwritten in the loop; this copy of the pointers keeps the pictures from
    // before the turn for the origin shift.
    const std::vector<std::shared_ptr<NxImage>> before = group.images;
    std::vector<DisplayFlip> flips(group.images.size());
    bool allTurned = true;
    for (std::size_t i = 0; i < group.images.size(); ++i) {
        std::shared_ptr<NxImage> turned = group.images[i] ? ColumnsReversed(*group.images[i]) : nullptr;
        if (!turned) {
            // The flip of this picture stays 0, so its origin and directions are left alone below
            // and still fit its unturned pixels.
            allTurned = false;
            continue;
        }
        flips[i].leftRight = 1;
        group.images[i] = turned;
        // The objects drawn on the image go with its pixels.
        std::string mirrored;
        if (i < group.overlays.size() && Annotation::MirrorOverlayLeftRight(group.overlays[i], turned->width, mirrored))
            group.overlays[i] = mirrored;
        if (i < group.visualizations.size() &&
            ReviewInfo::MirrorLeftRight(group.visualizations[i], turned->width, mirrored))
            group.visualizations[i] = mirrored;
    }
    // The origin must move before the directions are negated, because the way to the new first
    // pixel runs along the old row direction. The spacing is given three times because a step
    // along the row has the same length for each coordinate. Example: width 512, spacing 0.25 and
    // row (1, 0, 0) move x by 511 * 0.25 = 127.75; the row then becomes (-1, 0, 0).
    ShiftOriginsForFlips(before, flips, group.directions, {group.spacingX, group.spacingX, group.spacingX},
                         group.positions);
    FlipDirections(flips, group.directions);
    // The code speaks for the whole group, so it changes only when every picture was turned.
    if (allTurned)
        group.firstOrientation = shown;
}

// Decides picture by picture whether the rows are reversed or, where the first row is on top
// already, only the drawn objects are mirrored. Without directions the rows of every picture are
// reversed. The caller must pass either no directions or one per picture, as they are read by the
// picture's index.
void ImageCollectionBuilder::PutFirstRowOnTop(Group& group) {
    VeloParamViewOrientation orientation;
    orientation.Load(wxString());
    // The side is looked up by the code counted from 0: a first orientation of 7 is passed as 6.
    const int side = SideOfRowOrientationCode(OrientationCodes(group.firstOrientation, group.secondOrientation).first);
    const std::vector<std::shared_ptr<NxImage>> before = group.images;
    std::vector<DisplayFlip> flips(group.images.size());
    for (std::size_t i = 0; i < group.images.size(); ++i) {
        if (!group.images[i])
            continue;
        // A picture whose view shows it turned has its first row on top already: it keeps its rows and
        // its objects are turned. Told by the rule by which the review and the gallery tell the rows of
        // a stored picture, so that they take it as it is meant.
        if (!group.directions.empty() && !StoredBottomRowFirst(group.directions[i], side, orientation)) {
            const int height = group.images[i]->height;
            std::string mirrored;
            if (i < group.overlays.size() && Annotation::MirrorOverlayTopBottom(group.overlays[i], height, mirrored))
                group.overlays[i] = mirrored;
            if (i < group.visualizations.size() && ReviewInfo::MirrorTopBottom(group.visualizations[i], height, mirrored))
                group.visualizations[i] = mirrored;
            continue;
        }
        // The first pixel moves to the old last row, the columns run the other way: the same plane.
        std::shared_ptr<NxImage> turned = RowsReversed(*group.images[i]);
        if (!turned)
            continue;
        flips[i].topBottom = 1;
        group.images[i] = turned;
    }
    // Same order as for the columns, now with the row distance and the column direction. Example:
    // height 400, spacing 0.25 and column (0, 0, -1) move z by 399 * -0.25 = -99.75; the column
    // then becomes (0, 0, 1).
    ShiftOriginsForFlips(before, flips, group.directions, {group.spacingY, group.spacingY, group.spacingY},
                         group.positions);
    FlipDirections(flips, group.directions);
}

ImageCollectionBuilder::ImageCollectionBuilder(bool crossSectionOutput) : m_CrossSectionOutput(crossSectionOutput) {}

ImageCollectionBuilder::~ImageCollectionBuilder() = default;

// Leaves m_CompanionSeriesUid alone, which BuildDicomsAndOverlays sets just before this call, and
// m_KeptImages, which owns the pictures that the items point to.
void ImageCollectionBuilder::Reset() {
    m_Records.clear();
    m_Companions.clear();
    m_CompanionOf.clear();
    m_OverlayInfo.clear();
    m_HasCrossSections = false;
}

// Pictures of one group must lie next to each other: the group numbers 1, 1, 2, 1 make three
// groups, not two.
std::vector<PrintImageRecord> ImageCollectionBuilder::BuildDicomsAndOverlays(
    const wxString& volumeName, const wxString& label, const VisuImageCollection& collection, int layoutMode,
    bool slicedImages, double spacingX, double spacingY, double spacingZ) {
    const VisuImageCollection containers = collection;
    // One UID is made for the whole request, so all burned copies share a series, while each
    // record gets a series of its own in AddImageGroup.
    m_CompanionSeriesUid =
        m_CrossSectionOutput ? Orvane::DataModule::UIDGenerator::NewUID(Orvane::DataModule::UIDGenerator::Series)
                             : std::string();
    Reset();
    const std::array<double, 3> spacing{spacingX, spacingY, spacingZ};
    Group group;
    int previous = -1;
    for (std::size_t i = 0; i < containers.size(); ++i) {
        const VisuImageContainer& image = containers[i];
        const int pipeline = image.GetViewType();
        const int viewType =
            layoutMode == 0 ? PipelineTypeToViewType(pipeline) : GetTemplate3DViewType(pipeline, layoutMode);
        // A change of number closes the group gathered so far. The test of i keeps the first
        // picture from closing a group that is still empty.
        if (image.GetGroupNumber() != previous && i != 0) {
            AddImageGroup(group, volumeName, label, slicedImages, spacing);
            group = Group();
        }
        previous = image.GetGroupNumber();
        group.viewTypes.push_back(AdjustForPlaneTool(viewType, image.GetIntegerB()));
        int side = 0, cutTool = 0;
        image.GetIntegerPair(side, cutTool);
        group.sideCodes.push_back(side);
        group.images.push_back(image.GetImage());
        group.imageNumbers.push_back(image.GetIndex());
        group.overlays.push_back(image.GetSecondName());
        group.visualizations.push_back(image.GetThirdName());
        // A picture without unit directions adds neither a position nor a direction, so these two
        // lists agree with each other but can be shorter than the images. Later steps compare the
        // counts before they index one by the other.
        if (image.HasUnitDirections()) {
            group.positions.push_back(Point(image.GetImagePosition()));
            const std::array<double, 3> row = Point(image.GetRowDirection());
            const std::array<double, 3> column = Point(image.GetColumnDirection());
            group.directions.push_back({row[0], row[1], row[2], column[0], column[1], column[2]});
        }
        // From here on the values are single ones for the group: the last picture of the run
        // decides them.
        group.cutTool = cutTool;
        group.groupNumber = image.GetGroupNumber();
        group.reference = image.IsMainImage();
        group.spacingX = image.GetPixelSpacingX();
        group.spacingY = image.GetPixelSpacingY();
        group.thirdSpacing = image.GetScale();
        group.sampleCode = image.GetIntegerA();
        group.windowWidth = image.GetWindowWidth();
        group.windowCenter = image.GetWindowLevel();
        image.GetFramePair(group.firstOrientation, group.secondOrientation);
    }
    // The loop closes a group only when the next one begins, so the last one is closed here.
    if (!containers.empty())
        AddImageGroup(group, volumeName, label, slicedImages, spacing);
    AssignImageIdsAndReferences();
    if (!m_Records.empty()) {
        bool created;
        // With companions, each of the two lists is created with the series UID of the first item
        // of the other.
        if (m_CrossSectionOutput && !m_Companions.empty()) {
            created = Dicom::DCMWriter::CreateDataSets(m_Records, m_Companions.front().seriesUid);
            // The call stands before the && so that the companions are created even when the
            // records failed.
            created = Dicom::DCMWriter::CreateDataSets(m_Companions, m_Records.front().seriesUid) && created;
        } else {
            created = Dicom::DCMWriter::CreateDataSets(m_Records, std::string());
        }
        if (!created) {
            AppManager::GetInstance().Log(1, "Fail to dicoms and overlays data ");
            // The data sets take the patient's records from the volume's file: one that cannot be read
            // is named, with the system's reason, as the work that needed it tells it.
            const std::string& source = m_Records.front().request.sourceFile;
            if (!source.empty() && ::access(source.c_str(), R_OK) != 0) {
                // Taken at once, since the calls that build the message may change errno.
                const int error = errno;
                m_WriteFailure = wxGetTranslation("A file of the open volume cannot be read").utf8_string() +
                                 "\n" + source + " could not be read: " + std::strerror(error);
                AppManager::GetInstance().Log(1, "%s", m_WriteFailure.c_str());
            }
        }
    }
    return MakeOutputRecords();
}

// Works on a copy, because the turns below change pixels, overlays and geometry together. The view
// type of the first picture stands for the group. The turns come first, so that the request and
// the companion both start from the pictures as they are stored.
void ImageCollectionBuilder::AddImageGroup(const Group& cut, const wxString& volumeName, const wxString& label,
                                           bool slicedImages, const std::array<double, 3>& spacing) {
    if (cut.viewTypes.empty())
        return;
    Group group = cut;
    // A picture of the 3D view is captured top row first already (it has no geometry to place its rows).
    if (m_FirstRowOnTop && !Is3DView(group.viewTypes.front()) &&
        (group.directions.empty() || group.directions.size() == group.images.size()))
        PutFirstRowOnTop(group);
    if (m_CrossSectionsAsShown && Is2DView(group.viewTypes.front()))
        ShowCrossSectionAsItsView(group);
    const int viewType = group.viewTypes.front();
    const ImageKind kind = ViewTypeToImageKind(viewType, m_ObliqueAsSecondKind);
    // Read by AssignImageIdsAndReferences, which singles out an axial localizer only when the
    // request holds such cuts.
    if (viewType == Segment1 || viewType == Segment2 || viewType == Oblique1 || viewType == Oblique2)
        m_HasCrossSections = true;
    // Dose, matrix and rescale come from the volume object, so without one the group makes no
    // record.
    VeloMedicalObject3DInfo* volume = VolumeObject(volumeName);
    if (volume == nullptr)
        return;

    Dicom::DerivedVolumeRequest description;
    description.sourceFile = SourceFile();
    description.derivationKind = kind.kind;
    description.sliceKind = kind.typeCode;
    description.modifierKind = kind.planeCode;
    description.regionKind = CutToolCode(group.cutTool);
    for (const int side : group.sideCodes)
        description.frameLateralities.push_back(SideCode(side));
    description.angular = slicedImages;
    description.spacing = {group.spacingX, group.spacingY, group.thirdSpacing};
    description.doseAreaProduct = volume->Dose();
    description.windowCenter = group.windowCenter;
    description.windowWidth = group.windowWidth;
    // The X-ray 3D image holds grey frames of 16-bit words only: a colour rendering (a 3D view) is
    // written as a secondary capture instead of stopping the creation of every record after it.
    const bool grey = !group.images.empty() && group.images.front() && group.images.front()->channels == 1 &&
                      group.images.front()->GetStorageBits() == 16;
    description.sopClassChoice = grey ? 0 : 1;
    description.localizer = group.reference;
    description.seriesDescription = label.utf8_string();
    std::copy(volume->GetMatrix(), volume->GetMatrix() + 16, description.matrix.begin());
    description.instanceNumbers = group.imageNumbers;
    description.positions = group.positions;
    description.orientations = group.directions;
    std::tie(description.sourceKind, description.sourceSubKind) =
        OrientationCodes(group.firstOrientation, group.secondOrientation);
    description.sampling = SampleCode(group.sampleCode);

    OverlayInfo info;
    info.visualizations = group.visualizations;
    info.overlays = group.overlays;
    // One entry per overlay: the window document for a 2D view, an empty text for others.
    info.processings.assign(group.overlays.size(),
                            Is2DView(viewType) ? MakeWindowDocument(group.windowWidth, group.windowCenter)
                                               : std::string());
    info.viewType = viewType;
    info.frames = group.images;

    Dicom::DerivedItem record;
    record.request = description;
    record.images = Frames(group.images);
    record.seriesUid = Orvane::DataModule::UIDGenerator::NewUID(Orvane::DataModule::UIDGenerator::Series);
    // The record holds bare pointers; this list keeps the pictures alive after the local group is
    // gone.
    m_KeptImages.insert(m_KeptImages.end(), group.images.begin(), group.images.end());
    // The series UID is the key under which the later steps find this entry, so it must not change
    // once the record is stored.
    m_OverlayInfo[record.seriesUid] = info;
    m_Records.push_back(std::move(record));
    // Runs parallel to m_Records; -1 stands for no companion and is replaced below by an index
    // into m_Companions.
    m_CompanionOf.push_back(-1);

    if (!m_CrossSectionOutput || Is3DView(viewType))
        return;
    // Worked out from the directions after the turns above, so the flips lead from the stored
    // picture to the one on screen.
    const std::vector<DisplayFlip> flips =
        ComputeDisplayFlips(group.directions, description.sourceKind, group.sideCodes, group.cutTool);
    ImageOverlayBurner burner;
    burner.SetImages(group.images);
    burner.SetFlips(flips);
    burner.SetOverlayTexts(group.overlays);
    const std::pair<double, double> rescale = volume->GetRescale();
    burner.SetWindow(static_cast<int>(group.windowWidth), static_cast<int>(group.windowCenter), rescale.first,
                     rescale.second);
    Dicom::DerivedItem companion;
    // Starts from the record's request, so geometry, window and numbers agree; only the class
    // choice and, after burning, the origins and directions differ.
    companion.request = description;
    companion.request.sopClassChoice = 1;
    if (burner.Burn()) {
        std::vector<std::shared_ptr<NxImage>> burned;
        burner.TakeImages(burned);
        companion.images = Frames(burned);
        m_KeptImages.insert(m_KeptImages.end(), burned.begin(), burned.end());
        // The burned pixels are already flipped, so the geometry follows: first the origins along
        // the old directions, then the directions.
        ShiftOriginsForFlips(group.images, flips, companion.request.orientations, spacing,
                             companion.request.positions);
        FlipDirections(flips, companion.request.orientations);
    }
    companion.seriesUid = m_CompanionSeriesUid;
    // Taken before the push, the size is the index the new companion will have.
    m_CompanionOf.back() = static_cast<int>(m_Companions.size());
    m_Companions.push_back(std::move(companion));
}

// Gives one flip per direction, so a group without directions gets none. For a segment tool the
// picture's side decides the horizontal preference: side 1 sets it, side 16 clears it, whatever
// the user's setting. In all other cases it is the opposite of m_LeftToRight.
std::vector<DisplayFlip> ImageCollectionBuilder::ComputeDisplayFlips(
    const std::vector<std::array<double, 6>>& directions, int orientationCode, const std::vector<int>& sideCodes,
    int cutTool) {
    VeloParamViewOrientation orientation;
    orientation.Load(wxString());
    const int side = SideOfRowOrientationCode(orientationCode);
    // The segment tools and their kinds (temporomandibular joint, ear) share the segment's high byte.
    const bool segmentKind = (cutTool & ~0xFF) == CutToolType::e_Segment;
    std::vector<DisplayFlip> flips;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        bool horizontal = !orientation.m_LeftToRight;
        if (segmentKind && i < sideCodes.size() && (sideCodes[i] == 1 || sideCodes[i] == 16))
            horizontal = sideCodes[i] == 1;
        const std::array<double, 6>& d = directions[i];
        const Foundations::Common::DisplayFlips display = Foundations::Common::DisplayFlipsFor(
            {d[0], d[1], d[2]}, {d[3], d[4], d[5]}, side, DisplayPreferences(horizontal, orientation),
            Foundations::Common::OriginTop | Foundations::Common::OriginLeft);
        DisplayFlip flip;
        flip.leftRight = display.horizontalFlip;
        flip.topBottom = display.verticalFlip;
        flips.push_back(flip);
    }
    return flips;
}

// Moves each origin to the pixel that becomes the first one after the flip. The directions must
// still be those from before the flip, so this runs ahead of FlipDirections. The spacing is taken
// per coordinate, not per row and column; a caller with one pixel distance passes it three times.
// With both flips the two shifts add up.
void ImageCollectionBuilder::ShiftOriginsForFlips(const std::vector<std::shared_ptr<NxImage>>& sizes,
                                                  const std::vector<DisplayFlip>& flips,
                                                  const std::vector<std::array<double, 6>>& directions,
                                                  const std::array<double, 3>& spacing,
                                                  std::vector<std::array<double, 3>>& positions) {
    // Directions are read by the index of the position, so lists of different length leave all
    // origins as they are.
    if (directions.size() != positions.size())
        return;
    for (std::size_t i = 0; i < positions.size() && i < flips.size() && i < sizes.size(); ++i) {
        if (!sizes[i])
            continue;
        for (int c = 0; c < 3; ++c) {
            const std::size_t k = static_cast<std::size_t>(c);
            // The centres of the first and last column are width - 1 steps apart: 4 columns at 0.5
            // move the origin by 1.5, not 2.
            if (flips[i].leftRight != 0)
                positions[i][k] += (sizes[i]->width - 1) * spacing[k] * directions[i][k];
            if (flips[i].topBottom != 0)
                positions[i][k] += (sizes[i]->height - 1) * spacing[k] * directions[i][k + 3];
        }
    }
}

// The first three values are the row direction, the last three the column direction. A top-bottom
// flip turns (1, 0, 0, 0, 0, -1) into (1, 0, 0, 0, 0, 1). Lists of different length are left
// alone.
void ImageCollectionBuilder::FlipDirections(const std::vector<DisplayFlip>& flips,
                                            std::vector<std::array<double, 6>>& directions) {
    if (flips.size() != directions.size())
        return;
    for (std::size_t i = 0; i < directions.size(); ++i)
        for (std::size_t c = 0; c < 3; ++c) {
            if (flips[i].leftRight != 0)
                directions[i][c] = -directions[i][c];
            if (flips[i].topBottom != 0)
                directions[i][c + 3] = -directions[i][c + 3];
        }
}

// Needs two passes: a localizer may come after the slices that refer to it, so all numbers are
// given out before any reference is set.
void ImageCollectionBuilder::AssignImageIdsAndReferences() {
    int single = 0;
    bool hasSingle = false;
    std::vector<int> references;
    for (Dicom::DerivedItem& record : m_Records) {
        record.identifier = NextImageId();
        if (!record.request.localizer)
            continue;
        // Only the first axial localizer becomes the shared one; a further axial one joins the
        // others in the list.
        if (m_HasCrossSections && !hasSingle && m_OverlayInfo[record.seriesUid].viewType == Axial) {
            single = record.identifier;
            hasSingle = true;
        } else {
            references.push_back(record.identifier);
        }
    }
    std::size_t k = 0;
    for (Dicom::DerivedItem& record : m_Records) {
        if (record.request.localizer)
            continue;
        // Example: with the axial localizer 5 and the others 6 and 7, the first slice record
        // refers to 5 and 6, the second to 5 and 7, the third to 5 alone.
        if (hasSingle) {
            // Each slice refers to the axial localizer and to its own of the others, while there are.
            record.localizers = {single};
            if (k < references.size())
                record.localizers.push_back(references[k]);
            ++k;
        } else {
            record.localizers = references;
        }
    }
    // A companion takes the number and the localizers of its record, so this must follow the loops
    // that set them.
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        if (m_CompanionOf[i] < 0)
            continue;
        Dicom::DerivedItem& companion = m_Companions[static_cast<std::size_t>(m_CompanionOf[i])];
        companion.identifier = m_Records[i].identifier;
        companion.localizers = m_Records[i].localizers;
    }
}

// Moves the data sets out of the records and companions, so it yields them once per build. The
// output keeps the order of the records.
std::vector<PrintImageRecord> ImageCollectionBuilder::MakeOutputRecords() {
    std::vector<PrintImageRecord> output;
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        Dicom::DerivedItem& record = m_Records[i];
        PrintImageRecord out;
        out.uid = record.seriesUid;
        out.dataSet = std::move(record.dataSet);
        if (m_CompanionOf[i] >= 0)
            out.companion = std::move(m_Companions[static_cast<std::size_t>(m_CompanionOf[i])].dataSet);
        const OverlayInfo& info = m_OverlayInfo[record.seriesUid];
        WriteOverlayDocument(record.seriesUid, record.frameReferences, info.overlays, info.visualizations,
                             info.processings, out.entry.overlay);
        out.entry.viewType = info.viewType;
        out.frames = info.frames;
        out.entry.reference = record.request.localizer;
        output.push_back(std::move(out));
    }
    return output;
}

// Maps the path of each written file to its entry. A record that could not be saved is missing
// from the map, and the first failure stays in m_WriteFailure.
PrintImageMap ImageCollectionBuilder::WriteImageFiles(const wxString& volumeName, const wxString& label,
                                                      const std::string& folder, const VisuImageCollection& collection,
                                                      bool angularSlicing, double spacingX, double spacingY,
                                                      double spacingZ) {
    PrintImageMap written;
    // Cleared before the build, not after, because the build itself may leave a message here that
    // a later write failure must not replace.
    m_WriteFailure.clear();
    std::vector<PrintImageRecord> records =
        BuildDicomsAndOverlays(volumeName, label, collection, 0, angularSlicing, spacingX, spacingY, spacingZ);
    // The first write that failed, with the system's reason as the writer left it.
    const auto failed = [this, &folder](int error) {
        if (m_WriteFailure.empty())
            m_WriteFailure = TemporaryFolders::WriteFailure(folder, error);
    };
    int companions = 0;
    for (PrintImageRecord& record : records) {
        if (!record.dataSet)
            continue;
        // Set to 0 so that a failure which leaves errno alone is not reported with the reason of
        // some earlier call.
        errno = 0;
        const std::string path = Dicom::DCMWriter::SaveVolumeAsDicom(record.dataSet.get(), folder + "/");
        if (path.empty()) {
            failed(errno);
        } else {
            PrintImageEntry entry = record.entry;
            entry.companionFiles.clear();
            entry.text.clear();
            // A burned copy that cannot be made leaves the picture without it, as a print or snapshot
            // without its copy is still the picture the user asked for.
            if (m_CrossSectionOutput && record.companion) {
                // Each companion gets a folder of its own, so the listing afterwards finds only
                // its files. The counter goes up even when mkdir fails, which also happens when
                // the folder exists already.
                const std::string sub = folder + "/" + record.uid + "." + std::to_string(companions++);
                if (::mkdir(sub.c_str(), 0777) == 0 &&
                    !Dicom::DCMWriter::SaveVolumeAsDicom(record.companion.get(), sub + "/").empty())
                    entry.companionFiles = CompanionFiles(sub);
            }
            written.emplace(path, entry);
        }
        // Released as soon as it is written, so that finished data sets do not take up memory
        // while the remaining records are saved.
        record.dataSet.reset();
        record.companion.reset();
    }
    return written;
}

} // namespace VeloCore
