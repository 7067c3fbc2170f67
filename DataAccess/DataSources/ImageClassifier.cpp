/*
 * Works out the class code of an image from its SOP class, its equipment, its series and its
 * anatomy. ClassifyImageByEquipment reads these facts once into an Inputs value and hands it to
 * the one rule that serves the SOP class; the rules look model names up in the device tables and
 * fall back to generic codes. ClassifyImage then passes the code through the image loader's
 * KnownCodeOfKind, and InstallImageClassifier registers that function with the loader. The bare
 * numbers are the row positions of the classification table, so both must stay in step.
 */
#include "DataSources/ImageClassifier.h"

#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/IoImageDataRow.h"
#include "DataSet/OwningPatientDataSet.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/VlImageDataRow.h"
#include "DataSources/ImageClassification.h"
#include "DataTypes/AnatomicRegion.h"
#include "DataTypes/Modality.h"
#include "DataTypes/PositionerType.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/VantelImageClassification.h"
#include "DicomImageLoader/InstanceClassification.h"


namespace VeloCore {

namespace {

using namespace Orvane::DataModule;

// The maker's devices by the model name their equipment records, and the class each one gives.
struct DeviceRow {
    // Compared as a whole and case-sensitively with the model name in the equipment record.
    const char* model;
    int code;
};

// Compared exactly too, so another spelling or letter case does not count as the maker's own
// image.
constexpr const char* kMaker = "VANTEL";

// Cone-beam units: the CT units give 45 (48 on X-ray 3D craniofacial images), the panoramic unit
// with a 3D option 52.
constexpr int kCtUnit = -1;
// kCtUnit is no class code but a mark that ConeBeamRule replaces with the code its caller chose;
// -1 cannot collide with a real class.
constexpr DeviceRow kCtModels[] = {
    {"Vantel CB 100", kCtUnit},
    {"Vantel CB 200", kCtUnit},
    {"Vantel PX 3D", 52},
};
// Panoramic units, newest first: the first table that lists the model gives its class.
constexpr DeviceRow kPanoramicModels[] = {
    {"Vantel PX 700", 55}, {"Vantel PX 600", 53}, {"Vantel PX 500", 51}, {"Vantel PX 400", 49},
    {"Vantel PX 300", 7},  {"Vantel PX 200", 6},  {"Vantel PX 100", 5},
};
// The newest cephalometric unit, then the older ones whose generation the acquisition program tells.
constexpr DeviceRow kNewCephalometricModels[] = {{"Vantel CX 300", 4}};
// Only the presence of a model counts here: DxByModel takes the code from CephalometricGeneration
// instead of from the row.
constexpr DeviceRow kCephalometricModels[] = {{"Vantel CX 100", 2}, {"Vantel CX 200", 2}};
// Panoramic units with a cephalometric arm: their cephalometric images take the unit's class.
constexpr DeviceRow kCephalometricArmModels[] = {{"Vantel PX 200", 6}, {"Vantel PX 100", 5}};
// Intra-oral sensors by model name.
constexpr DeviceRow kSensorModels[] = {
    {"Sensa 1", 12},          {"Sensa 2", 13},          {"Sensa 2 Plus", 14},     {"Sensa HD", 15},
    {"Sensa 3 Size 0", 16},   {"Sensa 3 Size 1", 17},   {"Sensa 3 Size 2", 18},   {"Sensa 3 Size 3", 19},
    {"Sensa 3W Size 0", 20},  {"Sensa 3W Size 1", 21},  {"Sensa 3W Size 2", 22},  {"Sensa 3W Size 3", 23},
    {"Sensa OEM", 24},        {"Sensa 4 Size 1", 25},   {"Sensa 4 Size 2", 26},   {"Sensa 5 Size 1", 54},
    {"Sensa 5 Size 2", 56},
};
// The camera line; the second table lists the cameras sold to other makers, whose images tell
// intra-oral from extra-oral views by their modality.
constexpr DeviceRow kCameraModels[] = {{"Vantel Cam", 31}, {"Vantel Cam HD", 31}};
// The models here must also be in kCameraModels, because VisibleLightRule consults this table only
// after a hit there.
constexpr DeviceRow kResoldCameraModels[] = {{"Vantel Cam HD", 31}};
// Plate scanners for computed radiography.
constexpr DeviceRow kCrModels[] = {{"Vantel Scan IO", ImageClass::CrIntraOral},
                                   {"Vantel Scan IO 2", ImageClass::CrIntraOralV2}};
// Plate types of the series, three per kind of plate.
constexpr DeviceRow kCrPlateTypes[] = {
    {"IO SIZE 0", ImageClass::CrIntraOral}, {"IO SIZE 1", ImageClass::CrIntraOral},
    {"IO SIZE 2", ImageClass::CrIntraOral}, {"PANO 15X30", ImageClass::CrPano},
    {"PANO 12X30", ImageClass::CrPano},     {"PANO 15X33", ImageClass::CrPano},
    {"CEPH 18X24", ImageClass::CrCeph},     {"CEPH 24X30", ImageClass::CrCeph},
    {"CEPH 8X10", ImageClass::CrCeph},
};

// Returns a pointer into the static table, valid for the whole run, or null when the model is not
// listed. Should a model appear twice, the first row wins.
template <std::size_t N> const DeviceRow* FindDevice(const DeviceRow (&table)[N], const std::string& model) {
    for (const DeviceRow& row : table) {
        if (model == row.model) {
            return &row;
        }
    }
    return nullptr;
}

// Everything a rule looks at, read once.
struct Inputs {
    // Borrowed, like the series pointer below, so an Inputs value must not outlive the rows it was
    // read from.
    const InstanceDataRow* instance = nullptr;
    SOPClass::Enum sopClass = SOPClass::Unknown;
    Modality::Enum modality = Modality::Unknown;
    // Null when the instance has no series; the modality then stays Unknown.
    const SeriesDataRow* series = nullptr;
    // True only for a model name that is present and not empty; rules test it before they search
    // by model.
    bool hasModel = false;
    std::string model;
    bool ownImage = false;
    AnatomicRegion::Enum region = AnatomicRegion::Unknown;
    bool teethListed = false;
    // Filled only for visible-light and secondary-capture rows; for other images it stays Unknown.
    VantelImageClassification::Enum imageKind = VantelImageClassification::Unknown;
};

// A template, so that it serves each row type that has these two sequence members. A null region
// sequence leaves the region Unknown, which matches no case in ViewRule.
template <typename Row> void ReadAnatomy(const Row& row, Inputs& in) {
    if (!row.m_AnatomicRegionSequence.IsNull()) {
        in.region = row.m_AnatomicRegionSequence.GetEnum();
    }
    in.teethListed = row.m_PrimaryAnatomicStructureSequence.Count() > 0;
}

Inputs ReadInputs(const InstanceDataRow& instance) {
    Inputs in;
    in.instance = &instance;
    in.sopClass = instance.GetSOPClass();
    // The relation lookups only read; they take the row as a plain pointer.
    auto* row = const_cast<InstanceDataRow*>(&instance);
    in.series = GetInstanceSeries(row);
    if (in.series != nullptr && !in.series->m_Modality.IsNull()) {
        in.modality = in.series->m_Modality.GetValue();
    }
    // Without an equipment record the image counts as having no model and as not the maker's own.
    if (const EquipmentDataRow* equipment = GetInstanceEquipment(row)) {
        in.model = equipment->m_ManufacturerModelName.ToDisplayString();
        in.hasModel = !equipment->m_ManufacturerModelName.IsNull() && !in.model.empty();
        in.ownImage = equipment->m_Manufacturer.ToDisplayString() == kMaker;
    }
    if (const auto* dx = dynamic_cast<const DxImageDataRow*>(&instance)) {
        ReadAnatomy(*dx, in);
    } else if (const auto* vl = dynamic_cast<const VlImageDataRow*>(&instance)) {
        ReadAnatomy(*vl, in);
        in.imageKind = vl->m_ImageClassification.GetValue();
    } else if (const auto* sc = dynamic_cast<const ScImageDataRow*>(&instance)) {
        ReadAnatomy(*sc, in);
        in.imageKind = sc->m_ImageClassification.GetValue();
    } else if (const auto* ct = dynamic_cast<const CtImageDataRow*>(&instance)) {
        ReadAnatomy(*ct, in);
    }
    return in;
}

// Tells panoramic from cephalometric by the view alone, without the device. Modality PX decides
// before the region does, so a PX image of the skull is still DxPano. For other modalities a DX
// row with region Hand gives DxCeph and one with Mandible gives DxPano; whatever remains gets the
// caller's fallback.
int ViewRule(const Inputs& in, int fallback) {
    if (in.modality == Modality::PX) {
        return ImageClass::DxPano;
    }
    if (dynamic_cast<const DxImageDataRow*>(in.instance) != nullptr) {
        switch (in.region) {
        case AnatomicRegion::Skull:
        case AnatomicRegion::Head:
        case AnatomicRegion::Hand:
            return ImageClass::DxCeph;
        case AnatomicRegion::JawRegion:
        case AnatomicRegion::Mandible:
        case AnatomicRegion::Maxilla:
        case AnatomicRegion::MaxillaAndMandible:
            return ImageClass::DxPano;
        default:
            break;
        }
    }
    return fallback;
}

// The generation of an older cephalometric unit from the acquisition program: program 3 ran on the
// second generation, every other program on the first.
int CephalometricGeneration(const Inputs& in) {
    const auto* dx = dynamic_cast<const DxImageDataRow*>(in.instance);
    if (dx != nullptr && !dx->m_AcquisitionProgramNumber.IsNull() && dx->m_AcquisitionProgramNumber.GetValue() == 3) {
        // The 3 compared above is a program number, while this 3 is the class code of the second
        // cephalometric generation; 2 below is that of the first.
        return 3;
    }
    return 2;
}

// Returns 0 when no table lists the model for this kind of view, and DxRule reads that as "no
// answer". This works because no device table used here holds the code 0.
int DxByModel(const Inputs& in) {
    const auto* dx = dynamic_cast<const DxImageDataRow*>(in.instance);
    const bool panoramic = in.modality == Modality::PX ||
                           (dx != nullptr && !dx->m_PositionerType.IsNull() &&
                            dx->m_PositionerType.GetValue() == PositionerType::Panoramic);
    // A panoramic view never goes on to the cephalometric tables. "Vantel PX 300" gives 7 here,
    // but 0 for a view that is not panoramic, since it is not among the units with a cephalometric
    // arm.
    if (panoramic) {
        const DeviceRow* row = FindDevice(kPanoramicModels, in.model);
        return row != nullptr ? row->code : 0;
    }
    if (const DeviceRow* row = FindDevice(kNewCephalometricModels, in.model)) {
        return row->code;
    }
    if (FindDevice(kCephalometricModels, in.model) != nullptr) {
        return CephalometricGeneration(in);
    }
    const DeviceRow* row = FindDevice(kCephalometricArmModels, in.model);
    return row != nullptr ? row->code : 0;
}

int DxRule(const Inputs& in) {
    // Images for presentation are classed by view only, even when the model is known.
    if (in.sopClass == SOPClass::DigitalXRayImageStorage_ForPresentation) {
        return ViewRule(in, ImageClass::KnownDx);
    }
    if (in.hasModel) {
        if (const int code = DxByModel(in); code != 0) {
            return code;
        }
    }
    if (in.ownImage) {
        // An own image whose model gave no answer takes the first generation of its kind: 5 for
        // panoramic, 2 for cephalometric.
        return in.modality == Modality::PX ? 5 : 2;
    }
    return ViewRule(in, ImageClass::UnknownDx);
}

// The variants of the third sensor generation, told by the acquisition device's processing code.
int SensorVariant(int code, const std::string& processing) {
    // Codes 16 to 19 are sizes 0 to 3 of the third generation and 20 to 23 the same sizes in the
    // wireless version, so adding 4 switches version and keeps the size.
    const bool thirdGeneration = code >= 16 && code <= 19;
    // Code "2" suits each size: 18 becomes 22, while a sensor of another generation keeps its
    // code.
    if (processing == "2") {
        return thirdGeneration ? code + 4 : code;
    }
    constexpr struct {
        const char* text;
        int from;
    } kVariants[] = {{"9", 16}, {"10", 17}, {"11", 18}, {"12", 19}};
    for (const auto& variant : kVariants) {
        if (processing == variant.text) {
            // These processing codes belong to one size each: "10" turns 17 into 21 but leaves 16
            // as it is.
            return code == variant.from ? code + 4 : code;
        }
    }
    // "15" overrides the model altogether and gives 26, whatever sensor was looked up.
    return processing == "15" ? 26 : code;
}

int IntraOralRule(const Inputs& in) {
    if (in.sopClass == SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation) {
        return ImageClass::KnownIo;
    }
    if (!in.hasModel) {
        return ImageClass::UnknownIo;
    }
    // An unlisted model ends as UnknownIo, just like a missing one; KnownIo comes only from the
    // presentation class above.
    const DeviceRow* row = FindDevice(kSensorModels, in.model);
    if (row == nullptr) {
        return ImageClass::UnknownIo;
    }
    const auto* dx = dynamic_cast<const DxImageDataRow*>(in.instance);
    if (dx == nullptr || dx->m_AcquisitionDeviceProcessingCode.IsNull()) {
        return row->code;
    }
    return SensorVariant(row->code, dx->m_AcquisitionDeviceProcessingCode.ToDisplayString());
}

// Picks one of three codes by the recorded image kind; a kind that is neither intra-oral nor
// extra-oral takes the last one.
int ByImageKind(const Inputs& in, int intraOral, int extraOral, int other) {
    switch (in.imageKind) {
    case VantelImageClassification::IntraOral:
        return intraOral;
    case VantelImageClassification::ExtraOral:
        return extraOral;
    default:
        return other;
    }
}

// Listed cameras give 31 to 33, other models the generic codes 29, 30 and 34. In both branches
// listed teeth settle the view as intra-oral before the image kind or modality is looked at.
// Without a model nothing else is considered and the result is UnknownVl.
int VisibleLightRule(const Inputs& in) {
    if (!in.hasModel) {
        return ImageClass::UnknownVl;
    }
    if (FindDevice(kCameraModels, in.model) == nullptr) {
        if (in.teethListed) {
            return ImageClass::VlIntraOral;
        }
        return in.ownImage ? ByImageKind(in, ImageClass::VlIntraOral, ImageClass::VlExtraOral, ImageClass::KnownVl)
                           : ImageClass::KnownVl;
    }
    if (in.teethListed) {
        return 32;
    }
    if (in.ownImage) {
        return ByImageKind(in, 32, 33, 31);
    }
    if (FindDevice(kResoldCameraModels, in.model) == nullptr) {
        return 31;
    }
    // Reached only for a resold camera: "Vantel Cam HD" from another maker gives 32 with modality
    // ES, 33 with XC and 31 otherwise.
    return in.modality == Modality::ES ? 32 : in.modality == Modality::XC ? 33 : 31;
}

// Needs no model: listed teeth come first, then the image kind, which is used for the maker's own
// images only.
int SecondaryCaptureRule(const Inputs& in) {
    if (in.teethListed) {
        return ImageClass::ScIntraOral;
    }
    return in.ownImage ? ByImageKind(in, ImageClass::ScIntraOral, ImageClass::ScExtraOral, ImageClass::KnownSc)
                       : ImageClass::KnownSc;
}

int ComputedRadiographyRule(const Inputs& in) {
    const auto* series = dynamic_cast<const CrSeriesDataRow*>(in.series);
    // The cast also yields null for a missing series, so that case gets KnownCr as well.
    if (series == nullptr) {
        return ImageClass::KnownCr;
    }
    if (in.hasModel) {
        // A listed scanner outranks the plate type: "Vantel Scan IO 2" gives 50 whatever plate is
        // recorded, whereas an unlisted scanner with "PANO 12X30" gives 41.
        if (const DeviceRow* row = FindDevice(kCrModels, in.model)) {
            return row->code;
        }
    }
    const DeviceRow* plate = FindDevice(kCrPlateTypes, series->m_PlateType.ToDisplayString());
    return plate != nullptr ? plate->code : ImageClass::KnownCr;
}

// listedCtUnit is the code for a plain CT unit on this kind of image: "Vantel CB 100" gives 45 for
// CT storage and 48 for craniofacial storage, but "Vantel PX 3D" gives 52 for both.
int ConeBeamRule(const Inputs& in, int listedCtUnit) {
    const DeviceRow* row = in.hasModel ? FindDevice(kCtModels, in.model) : nullptr;
    if (row == nullptr) {
        return ImageClass::UnknownCt;
    }
    return row->code == kCtUnit ? listedCtUnit : row->code;
}

} // namespace

int ClassifyImageByEquipment(const InstanceDataRow* instance) {
    // Must come before ReadInputs, which takes the row by reference and reads its SOP class.
    if (instance == nullptr || instance->m_SOPClassUID.IsNull()) {
        return ImageClass::Unknown;
    }
    const Inputs in = ReadInputs(*instance);
    switch (in.sopClass) {
    case SOPClass::DigitalXRayImageStorage_ForPresentation:
    case SOPClass::DigitalXRayImageStorage_ForProcessing:
        return DxRule(in);
    case SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation:
    case SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing:
        return IntraOralRule(in);
    case SOPClass::VLPhotographicImageStorage:
    case SOPClass::VLEndoscopicImageStorage:
        return VisibleLightRule(in);
    case SOPClass::SecondaryCaptureImageStorage:
        return SecondaryCaptureRule(in);
    case SOPClass::ComputedRadiographyImageStorage:
        return ComputedRadiographyRule(in);
    case SOPClass::CTImageStorage:
    case SOPClass::EnhancedCTImageStorage:
        return ConeBeamRule(in, ImageClass::Ct3D);
    case SOPClass::XRay3DCraniofacialImageStorage:
        return ConeBeamRule(in, ImageClass::Craniofacial);
    default:
        return ImageClass::Unknown;
    }
}

int ClassifyImage(const InstanceDataRow* instance) {
    const int code = ClassifyImageByEquipment(instance);
    // For a null instance the code is already Unknown and is returned as it is, without asking the
    // loader.
    return instance == nullptr ? code : DicomImageLoader::KnownCodeOfKind(code);
}

// Matches the listed names exactly, so an empty or unlisted name gives false.
bool IsCaptureModeCamera(const std::string& modelName) { return FindDevice(kCameraModels, modelName) != nullptr; }

void InstallImageClassifier() {
    // The lambda captures nothing, so it stays valid however long the loader keeps it.
    DicomImageLoader::SetImageClassifier([](const InstanceDataRow& row) { return ClassifyImage(&row); });
}

} // namespace VeloCore
