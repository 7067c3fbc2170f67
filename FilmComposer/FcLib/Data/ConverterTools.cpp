/*
 * Turns a DICOM image, read from a file or from one series of a loaded data set, into the flat
 * ImageDataInfo record and the per-frame cosines. Both ways in wrap their source in a
 * SimpleAllDataSetHelper and hand it to FillImageDataInfo, which fills the record in numbered
 * steps. Later steps build on earlier ones: the slice distance needs the frame size and pixel
 * spacing, and the image type needs the orientation and frame cosines. Pixel spacing has its own
 * rule chain, since the field that holds a usable value depends on the row type, the image
 * classification and the detector model. The detector model lists come from the settings and are
 * read once per process.
 */
#include "FcLib/Data/ConverterTools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include <wx/filefn.h>
#include <wx/intl.h>

#include "Core/Config/VeloConfigPaths.h"
#include "DataSet/CrImageDataRow.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DataRowType.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataSources/ImageClassification.h"
#include "FcLib/Data/DisplayConventions.h"
#include "DicomImageLoader/InstanceClassification.h"
#include "Settings/Settings.h"
#include "VolumeLoading/EffectiveSopClass.h"
#include "Volume/ConverterHelpers.h"
#include "Volume/SimpleAllDataSetHelper.h"
#include "Mesh/MeshAcquisitionInformation.h"

namespace FcLib {

using namespace Orvane::DataModule;
using Orvane::DataModule::DataAdapterModule::SimpleAllDataSetHelper;

namespace {

// Pixel spacing used for both axes when the image gives none. m_PixelSpacingKnown is set to false
// along with it, so a reader of the record can tell this number from a stored one.
constexpr double FallbackSpacing = 0.265;
// The application whose images record quadrants as the display conventions expect from this version.
constexpr const char* ApplicationName = "Tessaly";

// Splits at semicolons and drops empty parts, so "A;;B;" gives A and B. Blanks are kept: "A; B"
// gives "A" and " B", and the second would not match a model named "B".
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::stringstream stream(text);
    std::string name;
    while (std::getline(stream, name, ';'))
        if (!name.empty())
            names.push_back(name);
    return names;
}

// The match is exact, including case and blanks.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& candidate : names)
        if (candidate == name)
            return true;
    return false;
}

// Axis 0 is the spacing between rows (vertical) and axis 1 the spacing between columns
// (horizontal). FillImageDataInfo therefore takes X from axis 1 and Y from axis 0.
double Value(const PixelSpacingDataType& spacing, int axis) {
    return spacing.GetValue(static_cast<PixelAxes::Enum>(axis)).GetValue();
}

// Makes square pixels: whatever the spacing held before is cleared, then both axes get the same
// value.
void SetBoth(PixelSpacingDataType& spacing, double value) {
    spacing.Clear();
    spacing[static_cast<PixelAxes::Enum>(0)].SetValue(value);
    spacing[static_cast<PixelAxes::Enum>(1)].SetValue(value);
}

wxString Wide(const std::string& utf8) {
    return wxString::FromUTF8(utf8);
}

// A person's name with its components joined by single blanks.
std::string JoinedName(const PersonNameDataType& name) {
    std::string joined;
    for (char ch : name.ToDisplayString()) {
        // A blank is skipped at the start and after another blank, so empty name components leave
        // no gaps: "  Ann   Lee " becomes "Ann Lee" once the loop below has cut the last blank.
        if (ch == ' ' && (joined.empty() || joined.back() == ' '))
            continue;
        joined += ch;
    }
    while (!joined.empty() && joined.back() == ' ')
        joined.pop_back();
    return joined;
}

// A stored date and time as the toolkit's, through the text form the suite has always used.
bool ToDateTime(const DateTimeDataType& value, wxDateTime& result) {
    if (value.IsNull() || !value.GetValue().IsValidDate())
        return false;
    // The text carries whole seconds only, so any fraction of a second is lost here. Both format
    // strings must stay alike, or the parse fails and the date is dropped.
    const wxString text = Wide(value.Format("%Y-%m-%d @ %H:%M:%S"));
    wxDateTime parsed;
    wxString::const_iterator end;
    if (!parsed.ParseFormat(text, wxS("%Y-%m-%d @ %H:%M:%S"), &end) || !parsed.IsValid())
        return false;
    // Written only after a successful parse. On every failure the caller's date keeps its earlier
    // value, which is why FillImageDataInfo can ignore the returned bool.
    result = parsed;
    return true;
}

// The centre of a frame: its position moved half its width along the row and half its height down
// the column.
std::array<double, 3> FrameCentre(const ImageOrientationDataType& cosines, const ImagePositionDataType& position,
                                  double halfWidth, double halfHeight) {
    // Works per coordinate, with half sizes in the same unit as the position. A frame at (0, 0, 5)
    // with row (1, 0, 0), column (0, 1, 0) and half sizes 20 and 10 has its centre at (20, 10, 5).
    std::array<double, 3> centre{};
    for (int i = 0; i < 3; ++i) {
        // Cosines 0 to 2 are the direction along a row and 3 to 5 the direction down a column,
        // hence the i + 3 below.
        const double row = cosines.GetValue(static_cast<DirectionCosines::Enum>(i)).GetValue();
        const double column = cosines.GetValue(static_cast<DirectionCosines::Enum>(i + 3)).GetValue();
        centre[static_cast<std::size_t>(i)] =
            position.GetValue(static_cast<PositionCoordinates::Enum>(i)).GetValue() + row * halfWidth +
            column * halfHeight;
    }
    return centre;
}

// Relies on the image kinds standing next to each other in DataRowType, with DxImage first and
// XRay3DCraniofacialImage last. An image kind added outside that range would get the type None.
bool IsImageRowKind(int32_t type) {
    return type >= DataRowType::DxImage && type <= DataRowType::XRay3DCraniofacialImage;
}

// The joint view of a volume slice that shows the temporomandibular joint or the ear from the front or
// the side, told by the patient's sides on its edges as they are, without the user's conventions, with
// the head on top, of the image's side or of the frame's given; None for any other slice.
FcImageType TmjView(const SimpleAllDataSetHelper& source, const ImageOrientation& orientation,
                    const CodedStringDataType<Laterality::Enum>* frameSide = nullptr) {
    AnatomicElementDataType<AnatomicRegion> region;
    CodedStringDataType<Laterality::Enum> laterality;
    if (!source.GetAnatomy(region, laterality))
        return FcImageTypes::None;
    // A frame's side replaces only the laterality. Region and view still come from the whole
    // image, so an image without anatomy gives None even when a side is passed.
    if (frameSide != nullptr)
        laterality = *frameSide;
    const ImageType::Enum view =
        source.GetImageRow()->m_ImageType.GetValue(ImageTypeCharacteristics::ImplementationSpecific2).GetValue();
    const AnatomicRegion::Enum place = region.GetEnum();
    const bool namedView = view == ImageType::Anteroposterior || view == ImageType::Lateral;
    // A view stated as anteroposterior or lateral is enough, whatever the region. Without a known
    // view the region has to be the joint or the ear. Any other stated view gives None.
    const bool jointOrEar =
        (place == AnatomicRegion::TemporomandibularJoint || place == AnatomicRegion::Ear) && view == ImageType::Unknown;
    if (!namedView && !jointOrEar)
        return FcImageTypes::None;
    // The three false arguments switch the user's display conventions off, so the result depends
    // on the patient's geometry alone and does not change with how the viewer is set up.
    OrientationLabels labels = ComputeConventionLabels(orientation, false, false, false);
    if (labels[LabelPositions::Top] != "H" || labels[LabelPositions::Bottom] != "F")
        return FcImageTypes::None;
    // The two edge letters tell the viewing direction: left and right on the edges mean a view
    // from the front or back, front and back on the edges mean a view from the side. For example,
    // "R" and "L" with laterality Left give TmjEarAPLeft, while "A" and "P" with no known side
    // give TmjEarLateral.
    const std::string sides = labels[LabelPositions::Left] + labels[LabelPositions::Right];
    const bool left = laterality.GetValue() == Laterality::Left;
    const bool right = laterality.GetValue() == Laterality::Right;
    if (sides == "LR" || sides == "RL")
        return left ? FcImageTypes::TmjEarAPLeft : right ? FcImageTypes::TmjEarAPRight : FcImageTypes::TmjEarAP;
    if (sides == "AP" || sides == "PA")
        return left    ? FcImageTypes::TmjEarLateralLeft
               : right ? FcImageTypes::TmjEarLateralRight
                       : FcImageTypes::TmjEarLateral;
    return FcImageTypes::None;
}

FcImageType XRay3DImageType(SimpleAllDataSetHelper& source, const ImageOrientation& orientation) {
    VolumeBasedCalculationTechnique::Enum technique = VolumeBasedCalculationTechnique::Unknown;
    AnatomicModifier::Enum modifier = AnatomicModifier::Unknown;
    // Without a volume technique the answer is None at once, and the joint view is not tried
    // either.
    if (!source.GetVolumeTechnique(technique, modifier))
        return FcImageTypes::None;
    // The order of the tests decides: a joint view wins over technique and modifier, and the
    // technique wins over the modifier. A curved reconstruction marked Coronal is thus Curved, not
    // Coronal.
    if (const FcImageType view = TmjView(source, orientation); view != FcImageTypes::None)
        return view;
    if (technique == VolumeBasedCalculationTechnique::VolumeRender)
        return FcImageTypes::Volume3D;
    if (technique == VolumeBasedCalculationTechnique::CurvedMPR)
        return FcImageTypes::Curved;
    switch (modifier) {
    case AnatomicModifier::Coronal:
        return FcImageTypes::Coronal;
    case AnatomicModifier::Sagittal:
        return FcImageTypes::Sagittal;
    case AnatomicModifier::Axial:
        return FcImageTypes::Axial;
    // Every other modifier, the unknown one included, counts as an oblique slice.
    default:
        return FcImageTypes::ObliqueCoronal;
    }
}

} // namespace

// A key absent from the settings leaves its list or name empty, and SelectPixelSpacing then finds
// no match for it.
DetectorModelSets DetectorModelSets::FromSettings() {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(wxS("/FilmComposer/PixelSpacing"), false);
    const Vantel::Settings machine = paths.GetStore(false);
    DetectorModelSets sets;
    sets.m_Pano096 = SplitNames(machine.Value("Pano096Models", std::string()));
    sets.m_Pano104 = SplitNames(machine.Value("Pano104Models", std::string()));
    sets.m_ScaledPano = machine.Value("ScaledPanoModel", std::string());
    return sets;
}

const DetectorModelSets& GetDetectorModelSets() {
    // Initialised on the first call and kept until the process ends, so a later change to the
    // settings has no effect in a running program. The language makes this first initialisation
    // safe to reach from several threads at once.
    static const DetectorModelSets sets = DetectorModelSets::FromSettings();
    return sets;
}

bool IsSupportedImageSopClass(int sopClass) {
    return SimpleAllDataSetHelper::IsSupportedSopClass(static_cast<SOPClass::Enum>(sopClass));
}

// Picks the spacing field to believe for this kind of image. True means that a rule applied, not
// that a value was found: the spacing may still be null, so callers have to test IsNull as
// FillImageDataInfo does. Where it returns false it has not touched the caller's spacing.
bool SelectPixelSpacing(const ImageDataRow* image, const EquipmentDataRow* equipment, PixelSpacingDataType& spacing,
                        const DetectorModelSets& models) {
    if (image == nullptr || !image->IsOfCategory(DataRowCategory::Image))
        return false;
    const int code = DicomImageLoader::GetImageClassificationCode(image);
    // Null when there is no equipment row or it is of another kind. The rules below then go on
    // with empty spacings and no detector model.
    const auto* dxEquipment = dynamic_cast<const DxEquipmentDataRow*>(equipment);
    switch (image->GetRowType()) {
    case DataRowType::IoImage:
        // Cleared first, so that without a matching equipment row the caller gets a null spacing
        // rather than an old value.
        spacing.Clear();
        if (dxEquipment != nullptr)
            spacing = dxEquipment->m_ImagerPixelSpacing;
        return true;
    case DataRowType::CtImage:
        spacing = static_cast<const CtImageDataRow*>(image)->m_PixelSpacing;
        return true;
    case DataRowType::ScImage:
        spacing = static_cast<const ScImageDataRow*>(image)->m_PixelSpacing;
        return true;
    case DataRowType::XRay3DCraniofacialImage: {
        auto* volume = const_cast<XRay3DCraniofacialImageDataRow*>(static_cast<const XRay3DCraniofacialImageDataRow*>(image));
        spacing = volume->m_SharedFunctionalGroupsSequence.Item().m_PixelMeasures.Item().m_PixelSpacing;
        return true;
    }
    case DataRowType::CrImage: {
        const auto* cr = static_cast<const CrImageDataRow*>(image);
        // The image's pixel spacing is preferred, and the spacing at the detector serves when it
        // is null. Intra-oral images take the detector's spacing even if both are present.
        spacing = cr->m_PixelSpacing.IsNull() || code == VeloCore::ImageClass::CrIntraOral ? cr->m_ImagerPixelSpacing
                                                                                            : cr->m_PixelSpacing;
        return true;
    }
    case DataRowType::DxImage:
        break;
    default:
        return false;
    }
    PixelSpacingDataType pixelSpacing, imagerSpacing;
    std::string model;
    if (dxEquipment != nullptr) {
        pixelSpacing = dxEquipment->m_PixelSpacing;
        imagerSpacing = dxEquipment->m_ImagerPixelSpacing;
        model = dxEquipment->m_DetectorManufacturerModelName.GetValue(Encoding::UTF8);
    }
    const bool haveModel = dxEquipment != nullptr && !dxEquipment->m_DetectorManufacturerModelName.IsNull();
    if (VeloCore::IsCephalometricClass(code)) {
        // A pair of exactly 1.0 and 1.0 is treated as not given. If only one axis is 1.0, the
        // stored spacing is used as it stands.
        if (!pixelSpacing.IsNull() && !(Value(pixelSpacing, 0) == 1.0 && Value(pixelSpacing, 1) == 1.0)) {
            spacing = pixelSpacing;
            return true;
        }
        double horizontal = Value(imagerSpacing, 1);
        // Falls back to 0.127 when the detector's horizontal spacing is 0, and for code 3 also
        // when it is exactly 0.0195. A detector value of 0.15 passes through and becomes the
        // spacing of both axes.
        if (horizontal == 0.0 || (code == 3 && horizontal == 0.0195))
            horizontal = 0.127;
        SetBoth(spacing, horizontal);
        return true;
    }
    if (VeloCore::IsPanoramicClass(code)) {
        // Only the horizontal value is tested here, unlike the cephalometric case, which looks at
        // both axes before rejecting 1.0.
        const double given = Value(pixelSpacing, 1);
        if (given != 0.0 && given != 1.0) {
            spacing = pixelSpacing;
            return true;
        }
        double d = Value(imagerSpacing, 1);
        if (code == 5) {
            if (d == 0.0)
                d = 0.104;
            // Dividing by 1.27 scales the detector's spacing down: the default 0.104 gives about
            // 0.0819, and a stored 0.127 gives 0.1.
            SetBoth(spacing, d / 1.27);
            return true;
        }
        if (code == 6) {
            if (d != 0.0)
                return false;
            if (!haveModel)
                SetBoth(spacing, 0.0);
            else if (Contains(models.m_Pano096, model))
                SetBoth(spacing, 0.096 / 1.22);
            else if (Contains(models.m_Pano104, model))
                SetBoth(spacing, 0.104 / 1.22);
            else
                return false;
            return true;
        }
        // This is the model of the whole device, whereas the lists above are compared with the
        // detector's model name.
        const std::string equipmentModel =
            equipment != nullptr ? equipment->m_ManufacturerModelName.GetValue(Encoding::UTF8) : std::string();
        // The test for an empty setting comes first because equipmentModel is empty when there is
        // no equipment row, and two empty names would otherwise match. With a match and no
        // detector spacing the result is 0.096 / 1.27, about 0.0756. Other devices keep the
        // detector's spacing unscaled on both axes.
        if (!models.m_ScaledPano.empty() && equipmentModel == models.m_ScaledPano)
            SetBoth(spacing, (d == 0.0 ? 0.096 : d) / 1.27);
        else
            spacing = imagerSpacing;
        return true;
    }
    // All remaining DX classes use the equipment's pixel spacing unchanged, which is null when
    // there was no DX equipment row.
    spacing = pixelSpacing;
    return true;
}

bool GetFrameSizeAndPixelSpacing(SimpleAllDataSetHelper& source, PixelSpacingDataType& spacing, int& columns,
                                 int& rows, int frame) {
    // False can mean two things to the caller: no frame size, with the spacing cleared, or a size
    // that was read but no rule for the spacing. In the second case columns and rows are already
    // filled.
    if (!source.GetFrameSize(frame, columns, rows)) {
        spacing.Clear();
        return false;
    }
    return SelectPixelSpacing(source.GetImageRow(), source.GetEquipmentRow(), spacing);
}

// Returns true on every path. Missing data shows only in the values: some fields get a stated
// default such as "Unknown", others keep what the caller's record already held, so the record
// should come in freshly constructed.
bool FillImageDataInfo(SimpleAllDataSetHelper& source, ImageDataInfo& info, FrameCosinesList& frameCosines,
                       int& columns, int& rows) {
    ImageDataRow* image = source.GetImageRow();
    const PatientDataRow* patient = source.GetPatientRow();
    const StudyDataRow* study = source.GetStudyRow();
    const EquipmentDataRow* equipment = source.GetEquipmentRow();

    // 1. Acquisition values.
    NumberDataType<double> kvp, exposure, current, dose;
    if (source.GetExposure(kvp, exposure, current, dose)) {
        if (!kvp.IsNull())
            info.m_KiloVolts = kvp.GetValue();
        // Each value is guarded by itself, so one missing number does not hold back the others.
        // The fraction is cut, not rounded: 12.9 becomes 12.
        if (!exposure.IsNull())
            info.m_ExposureTime = std::trunc(exposure.GetValue());
        if (!current.IsNull())
            info.m_TubeCurrent = current.GetValue() / 1000.0;
        if (!dose.IsNull())
            info.m_Dose = static_cast<float>(dose.GetValue() * 100.0);
    }

    // 2 to 4. Patient and study texts.
    const bool haveName = patient != nullptr && !patient->m_PatientName.IsNull();
    // Without a name both name fields get the translated word, so they vary with the user's
    // language. The id, sex and study UID fall back to the fixed English "Unknown".
    info.m_PatientDisplayName = haveName ? Wide(JoinedName(patient->m_PatientName)) : wxGetTranslation(wxS("Unknown"));
    info.m_PatientName = haveName ? patient->m_PatientName.ToString() : info.m_PatientDisplayName.utf8_string();
    info.m_PatientId = patient != nullptr && !patient->m_PatientID.IsNull()
                           ? patient->m_PatientID.GetValue(Encoding::UTF8)
                           : std::string("Unknown");
    info.m_PatientSex = patient != nullptr && !patient->m_PatientSex.IsNull() ? patient->m_PatientSex.ToString()
                                                                               : std::string("Unknown");
    info.m_StudyUid = study != nullptr && !study->m_StudyInstanceUID.IsNull() ? study->m_StudyInstanceUID.GetValue()
                                                                              : std::string("Unknown");
    // 5. Dates.
    if (patient != nullptr)
        ToDateTime(patient->m_PatientBirthDate, info.m_BirthDate);
    if (study != nullptr)
        ToDateTime(study->m_StudyDateTime, info.m_StudyDate);
    // 6. Institution, doctor, accession number.
    if (equipment != nullptr && !equipment->m_InstitutionName.IsNull())
        info.m_InstitutionName = Wide(equipment->m_InstitutionName.GetValue(Encoding::UTF8));
    if (study != nullptr && !study->m_ReferringPhysicianName.IsNull())
        info.m_DoctorName = Wide(JoinedName(study->m_ReferringPhysicianName));
    if (study != nullptr && !study->m_AccessionNumber.IsNull())
        info.m_AccessionNumber = study->m_AccessionNumber.GetValue(Encoding::UTF8);
    // 7. Frames.
    info.m_FrameCount = image != nullptr ? image->m_NumberOfFrames.GetValue() : 0;

    // 8. Frame size and pixel spacing.
    info.m_PixelSpacingX = FallbackSpacing;
    info.m_PixelSpacingY = FallbackSpacing;
    info.m_PixelSpacingKnown = false;
    PixelSpacingDataType spacing;
    int frameColumns = 0, frameRows = 0;
    if (GetFrameSizeAndPixelSpacing(source, spacing, frameColumns, frameRows, 0)) {
        // A null spacing still lets the frame size through below. The fallback numbers then stay
        // in place and m_PixelSpacingKnown stays false.
        if (!spacing.IsNull()) {
            info.m_PixelSpacingX = Value(spacing, 1);
            info.m_PixelSpacingY = Value(spacing, 0);
            info.m_PixelSpacingKnown = true;
        }
        columns = frameColumns;
        rows = frameRows;
        info.SetFrameSize(columns, rows);
    } else {
        columns = 0;
        rows = 0;
    }

    // 9. Slice thickness.
    SimpleAllDataSetHelper::VoxelSize voxel;
    // The third voxel value is preferred. The thickness in the row itself is consulted only for
    // secondary captures, and if neither exists the record's value is left alone.
    if (source.GetVoxelSize(voxel) && !voxel.GetValue(2).IsNull())
        info.m_SliceThickness = voxel.GetValue(2).GetValue();
    else if (image != nullptr && image->GetRowType() == DataRowType::ScImage &&
             !static_cast<ScImageDataRow*>(image)->m_SliceThickness.IsNull())
        info.m_SliceThickness = static_cast<ScImageDataRow*>(image)->m_SliceThickness.GetValue();

    // 10. Orientation.
    ImageOrientationDataType cosines0, cosines1;
    ImagePositionDataType position0, position1;
    PatientOrientationDataType letters;
    // Cosines take precedence. The patient orientation letters are asked for only when frame 0 has
    // no usable cosines, and with neither the orientation stays as it was.
    if (source.GetFramePlane(cosines0, position0, 0) && !cosines0.IsNull()) {
        // The distance is taken between the first two frames only, so it stands for the whole
        // stack just when the frames are evenly spaced. An image with no second frame plane leaves
        // m_SliceDistance untouched.
        if (source.GetFramePlane(cosines1, position1, 1) && !position1.IsNull()) {
            const double halfWidth = columns * info.m_PixelSpacingX / 2.0;
            const double halfHeight = rows * info.m_PixelSpacingY / 2.0;
            // Centres are compared rather than the stored corner positions because slices turned
            // against each other, as along a dental arch, have corners whose distance also depends
            // on the turn. For parallel frames of equal orientation the half sizes cancel out:
            // positions 2 apart give a distance of 2.
            const auto a = FrameCentre(cosines0, position0, halfWidth, halfHeight);
            const auto b = FrameCentre(cosines1, position1, halfWidth, halfHeight);
            info.m_SliceDistance = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                             (a[2] - b[2]) * (a[2] - b[2]));
        }
        info.m_Orientation.SetCosines(cosines0);
    } else if (source.GetPatientOrientation(letters) && !letters.IsNull()) {
        info.m_Orientation.SetPatientOrientation(letters);
    }

    // 11. The cosines of each frame.
    frameCosines.assign(static_cast<std::size_t>(std::max(info.m_FrameCount, 0)), ImageOrientationDataType());
    // The list has one entry for each frame, and a frame without a plane keeps its empty entry, so
    // index i always means frame i. A negative frame count is raised to 0 and gives an empty list.
    for (std::size_t i = 0; i < frameCosines.size(); ++i) {
        ImagePositionDataType position;
        ImageOrientationDataType frameCosinesOfI;
        if (source.GetFramePlane(frameCosinesOfI, position, static_cast<int32_t>(i)))
            frameCosines[i] = frameCosinesOfI;
    }

    // 12. Images of the application before it recorded quadrants as the conventions expect. The dental
    // quadrant code is the side a cross-section of the arch shows its cheek on, as the viewer stores it
    // in the image's scan orientation: 1 and 2 the cheek on the left (Bucco\H, Bucco\F), 3 and 4 the
    // tongue (Lingual\H, Lingual\F); its sides are lettered B and L, as the viewer letters them. Other
    // images have none.
    SoftwareVersionTable versions;
    source.GetSoftwareVersions(versions);
    const bool legacy = DataAdapterModule::IsSoftwareVersionBelow(ApplicationName, 3, 5, 4, versions);
    MeshAcquisitionInformation scan;
    const int quadrant = image != nullptr && scan.Read(*image) ? scan.GetOrientation() : 0;
    // A code outside 1 to 4 is stored as 0, meaning no quadrant. This comes after the cosines or
    // letters are set, and before step 16 reads the orientation.
    info.m_Orientation.SetQuadrant(quadrant >= 1 && quadrant <= 4 ? quadrant : 0, legacy);

    // 13. Rescale.
    info.m_RescaleIntercept = 0.0;
    // Intercept 0 and slope 1 leave samples unchanged. They are replaced one by one below, so an
    // image that states only its slope keeps the intercept 0.
    info.m_RescaleSlope = 1.0;
    if (image != nullptr) {
        const RescaleDataType* rescale = &image->m_ImagePixel.m_ModalityLUT.m_Rescale;
        // Craniofacial volumes keep their rescale in the shared functional groups, not in the
        // modality LUT of the pixel module, so the pointer is moved before either value is read.
        if (image->GetRowType() == DataRowType::XRay3DCraniofacialImage)
            rescale = &static_cast<XRay3DCraniofacialImageDataRow*>(image)
                           ->m_SharedFunctionalGroupsSequence.Item()
                           .m_PixelValueTransformation.Item();
        if (!rescale->m_Intercept.IsNull())
            info.m_RescaleIntercept = rescale->m_Intercept.GetValue();
        if (!rescale->m_Slope.IsNull())
            info.m_RescaleSlope = rescale->m_Slope.GetValue();
    }

    // 14. Window: computed radiography keeps the one of its bits stored.
    double centre = info.m_WindowCenter, width = info.m_WindowWidth;
    // The locals start from the record's own window and the result of GetWindow is not checked, so
    // if no window is found and they are left alone, SetWindow puts back the same values.
    bool isSigned = false;
    source.GetWindow(centre, width, isSigned);
    info.SetWindow(centre, width);
    info.m_SignedSamples = isSigned;

    // 15. Device information.
    const int32_t kind = image != nullptr ? image->GetRowType() : 0;
    // The code after this return dereferences the image without a null test. That holds only while
    // 0, the kind used for a missing row, lies outside the range of image kinds.
    if (!IsImageRowKind(kind)) {
        info.m_ImageType = FcImageTypes::None;
        return true;
    }
    const int code = DicomImageLoader::GetImageClassificationCode(image);
    bool acquisitionProgram = false;
    if (kind == DataRowType::DxImage) {
        const auto& program = static_cast<DxImageDataRow*>(image)->m_AcquisitionProgramNumber;
        acquisitionProgram = program.IsNull() || program.GetValue() != 0;
    }
    if (equipment != nullptr) {
        info.m_Manufacturer = Wide(equipment->m_Manufacturer.GetValue(Encoding::UTF8));
        info.m_ModelName = Wide(equipment->m_ManufacturerModelName.GetValue(Encoding::UTF8));
    }

    // 16. Image type.
    switch (kind) {
    case DataRowType::DxImage: {
        if (VeloCore::IsCephalometricClass(code)) {
            info.m_ImageType = FcImageTypes::Ceph;
        } else if (code == VeloCore::ImageClass::DxCeph) {
            info.m_ImageType = FcImageTypes::Ceph;
            // Images of this class are Ceph as well but are never flagged as made by an
            // acquisition program, so the flag is dropped before the test after the switch.
            acquisitionProgram = false;
        } else {
            info.m_ImageType = FcImageTypes::Pano;
        }
        AnatomicElementDataType<AnatomicRegion> region;
        CodedStringDataType<Laterality::Enum> laterality;
        // Tested last because the region overrides the class: a cephalometric image of this region
        // ends up as Carpus, and the Ceph test after the switch then no longer applies to it.
        if (source.GetAnatomy(region, laterality) && static_cast<int>(region.GetEnum()) == 118)
            info.m_ImageType = FcImageTypes::Carpus;
        break;
    }
    case DataRowType::IoImage:
        info.m_ImageType = FcImageTypes::IntraOral;
        break;
    case DataRowType::CtImage:
        info.m_ImageType = FcImageTypes::Axial;
        break;
    case DataRowType::ScImage:
        info.m_ImageType = FcImageTypes::SC;
        break;
    case DataRowType::VlImage:
        info.m_ImageType = FcImageTypes::VL;
        break;
    case DataRowType::CrImage:
        info.m_ComputedRadiography = 1;
        // A classification outside the ones listed gives None, although m_ComputedRadiography is
        // set all the same.
        info.m_ImageType = code == VeloCore::ImageClass::CrIntraOral || code == VeloCore::ImageClass::CrIntraOralV2
                               ? FcImageTypes::IntraOral
                           : code == VeloCore::ImageClass::CrPano ? FcImageTypes::Pano
                           : code == VeloCore::ImageClass::CrCeph ? FcImageTypes::Ceph
                                                                  : FcImageTypes::None;
        break;
    case DataRowType::XRay3DCraniofacialImage: {
        info.m_ImageType = XRay3DImageType(source, info.m_Orientation);
        // Frames on different sides (the slices of both joints) are each a joint seen from its own.
        const auto& volume = *static_cast<XRay3DCraniofacialImageDataRow*>(image);
        // Entries are appended in frame order, so entry i belongs to frame i as long as the list
        // starts empty. It stays empty when the volume does not state anatomy per frame, and the
        // single m_ImageType then covers every frame.
        for (std::size_t i = 0; volume.FramesStateTheirAnatomy() && i < frameCosines.size(); ++i) {
            const FcImageType own = TmjView(source, ImageOrientation(frameCosines[i]),
                                            &volume.GetFrameLaterality(static_cast<unsigned int>(i)));
            // A frame that is not recognised as a joint view takes the type of the whole volume,
            // which keeps the list without gaps.
            info.m_FrameImageTypes.push_back(own != FcImageTypes::None ? own : info.m_ImageType);
        }
        break;
    }
    default:
        info.m_ImageType = FcImageTypes::None;
    }
    if (info.m_ImageType == FcImageTypes::Ceph && acquisitionProgram)
        info.m_CephAcquisitionProgram = true;
    return true;
}

bool ReadImageInfoFromFile(const wxString& path, ImageDataInfo& info, FrameCosinesList& frameCosines, int& columns,
                           int& rows) {
    const std::string file = path.utf8_string();
    // The helper needs the SOP class when it is constructed, so the class is determined from the
    // path before the existence check and the load.
    SimpleAllDataSetHelper source(VeloCore::Dicom::GetEffectiveSopClass(file));
    if (wxFileExists(path) && source.Load(file)) {
        info.m_SourceName = path;
        return FillImageDataInfo(source, info, frameCosines, columns, rows);
    }
    info.m_PixelSpacingX = FallbackSpacing;
    info.m_PixelSpacingY = FallbackSpacing;
    info.m_PixelSpacingKnown = false;
    info.m_ImageType = FcImageTypes::None;
    info.m_FrameCount = 1;
    columns = 100;
    rows = 100;
    return false;
}

// For callers that do not need the frame cosines. They are still worked out, because the per-frame
// image types depend on them, and then thrown away.
bool ReadImageInfo(const wxString& path, ImageDataInfo& info, int& columns, int& rows) {
    FrameCosinesList discarded;
    return ReadImageInfoFromFile(path, info, discarded, columns, rows);
}

bool ReadImageInfoFromDataSet(PatientDataSet* dataSet, const std::string& seriesUid, ImageDataInfo& info,
                              FrameCosinesList& frameCosines, int& columns, int& rows) {
    SimpleAllDataSetHelper source(dataSet, seriesUid);
    info.m_SourceName = Wide(seriesUid);
    return FillImageDataInfo(source, info, frameCosines, columns, rows);
}

} // namespace FcLib
