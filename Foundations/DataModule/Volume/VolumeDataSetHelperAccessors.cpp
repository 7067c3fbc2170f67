// The attribute accessors of the volume helper: each reads or writes an attribute where the row
// kind of the volume keeps it (the CT image row itself, or the shared functional groups, first
// acquisition and first reconstruction of the X-ray 3D image row).
#include "Volume/VolumeDataSetHelper.h"

#include "DataTypes/UIDRoot.h"

#include <cmath>
#include <limits>
#include <utility>

#include "DataSet/CtImageDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"
#include "DataTypes/UIDGenerator.h"

namespace Orvane::DataModule::DataAdapterModule {

namespace {
using Groups = XRay3DCraniofacialImageDataRow::FunctionalGroups;

// Returns a reference into the row, so callers both read and write through it. It takes a
// non-const row, which is why SharedOrFrame, holding a const one, spells out the same access
// itself.
Groups& Shared(XRay3DCraniofacialImageDataRow& row) {
    return row.m_SharedFunctionalGroupsSequence.Item();
}
// The acquisition accessors of an X-ray 3D image all go through element 0, for writing as for
// reading. Values in later acquisitions of the sequence are neither changed nor consulted by them.
XRay3DCraniofacialAcquisitionDataType& FirstAcquisition(XRay3DCraniofacialImageDataRow& row) {
    return row.m_XRay3DAcquisitionSequence[0];
}
// The same rule as for the acquisition: the application and algorithm accessors work on element 0
// of the reconstruction sequence and leave further elements alone.
XRay3DReconstructionDataType& FirstReconstruction(XRay3DCraniofacialImageDataRow& row) {
    return row.m_XRay3DReconstructionSequence[0];
}

// One attribute of one of the volume's rows; a null row (the helper not valid) answers false.
template <typename RowT, typename T> bool PutField(RowT* row, T RowT::*field, const T& value) {
    // The test is on the row pointer, not on m_Valid, so the single-field setters built on this
    // answer by whether their row is there.
    if (row == nullptr) {
        return false;
    }
    row->*field = value;
    return true;
}
// The reading counterpart of PutField. With a null row it answers false and leaves value as the
// caller passed it, so a caller that ignores the answer sees its own old value.
template <typename RowT, typename T> bool TakeField(const RowT* row, T RowT::*field, T& value) {
    if (row == nullptr) {
        return false;
    }
    value = row->*field;
    return true;
}

// Assigns through the derived class, which plain assignment between base references would not do:
// that copies the base part alone. Both sides must really be a RowT. If either cast fails, nothing
// is written and false tells the caller to try another class.
template <typename RowT, typename BaseT> bool AssignAs(BaseT& target, const BaseT& source) {
    auto* to = dynamic_cast<RowT*>(&target);
    const auto* from = dynamic_cast<const RowT*>(&source);
    if (to == nullptr || from == nullptr) {
        return false;
    }
    *to = *from;
    return true;
}

// The Frame of Reference UID of the two series kinds that have one; null for any other.
UIDDataType* FrameOfReference(SeriesDataRow* series) {
    // Tried by dynamic cast because the series arrives as its base class. A null series also ends
    // in the final null, since dynamic_cast of a null pointer gives null.
    if (auto* ct = dynamic_cast<CtSeriesDataRow*>(series)) {
        return &ct->m_FrameOfReferenceUID;
    }
    if (auto* volume = dynamic_cast<XRay3DCraniofacialSeriesDataRow*>(series)) {
        return &volume->m_FrameOfReferenceUID;
    }
    return nullptr;
}
} // namespace

CtImageDataRow* VolumeDataSetHelper::AsCt() const {
    // The row type is compared before the static_cast, which checks nothing itself. A missing
    // image and an image of another kind both give null, so callers can use the result as the kind
    // test. m_Valid is not looked at here; callers test it first.
    return m_Image != nullptr && m_Image->GetRowType() == DataRowType::CtImage ? static_cast<CtImageDataRow*>(m_Image)
                                                                                : nullptr;
}

ScImageDataRow* VolumeDataSetHelper::AsSc() const {
    return m_Image != nullptr && m_Image->GetRowType() == DataRowType::ScImage ? static_cast<ScImageDataRow*>(m_Image)
                                                                              : nullptr;
}

XRay3DCraniofacialImageDataRow* VolumeDataSetHelper::AsXRay3D() const {
    return m_Image != nullptr && m_Image->GetRowType() == DataRowType::XRay3DCraniofacialImage
               ? static_cast<XRay3DCraniofacialImageDataRow*>(m_Image)
               : nullptr;
}

// ---- Rows ----

bool VolumeDataSetHelper::GetPatientDataSet(PatientDataSet*& dataSet) {
    // Hands out the address of the helper's own data set, not a copy, so changes made through it
    // are changes to the volume. On a helper that is not valid the output is set to null, and no
    // old pointer stays in the caller's variable.
    dataSet = m_Valid ? &m_DataSet : nullptr;
    return m_Valid;
}

bool VolumeDataSetHelper::GetPatientRow(PatientDataRow*& row) {
    row = m_Valid ? m_Patient : nullptr;
    return m_Valid;
}

bool VolumeDataSetHelper::GetStudyRow(StudyDataRow*& row) {
    row = m_Valid ? m_Study : nullptr;
    return m_Valid;
}

// The row comes back as the common series class; a caller that needs the frame of reference has to
// find the derived kind itself or use GetFrameOfReferenceUid, which does that.
bool VolumeDataSetHelper::GetSeriesRow(SeriesDataRow*& row) {
    row = m_Valid ? m_Series : nullptr;
    return m_Valid;
}

bool VolumeDataSetHelper::GetEquipmentRow(EquipmentDataRow*& row) {
    row = m_Valid ? m_Equipment : nullptr;
    return m_Valid;
}

bool VolumeDataSetHelper::GetImageRow(ImageDataRow*& row, int32_t frameIndex) {
    // Here -1 stands for the volume's image as a whole, the only index this answers. With any
    // other, such as 0, the row is set to null and the answer is false, even on a valid helper.
    row = m_Valid && frameIndex == -1 ? m_Image : nullptr;
    return m_Valid && frameIndex == -1;
}

bool VolumeDataSetHelper::SetPatientRow(const PatientDataRow& source) {
    if (!m_Valid) {
        return false;
    }
    *m_Patient = source;
    return true;
}

bool VolumeDataSetHelper::SetStudyRow(const StudyDataRow& source) {
    if (!m_Valid) {
        return false;
    }
    *m_Study = source;
    return true;
}

bool VolumeDataSetHelper::SetSeriesRow(const SeriesDataRow& source) {
    if (!m_Valid) {
        return false;
    }
    // The assignment of the target's class, so that a series of the volume's kind keeps its frame of
    // reference; a source of another class gives the values of the common base.
    if (!AssignAs<CtSeriesDataRow>(*m_Series, source) && !AssignAs<XRay3DCraniofacialSeriesDataRow>(*m_Series, source)) {
        *m_Series = source;
    }
    return true;
}

bool VolumeDataSetHelper::SetEquipmentRow(const EquipmentDataRow& source) {
    if (!m_Valid) {
        return false;
    }
    *m_Equipment = source;
    return true;
}

// ---- Patient, study, series and equipment ----

bool VolumeDataSetHelper::SetPatientInfo(const WStringDataType& id, const PersonNameDataType& name,
                                         const DateTimeDataType& birthDate, const CodedStringDataType<Sex::Enum>& sex) {
    if (!m_Valid) {
        return false;
    }
    m_Patient->m_PatientID = id;
    m_Patient->m_PatientName = name;
    m_Patient->m_PatientBirthDate = birthDate;
    m_Patient->m_PatientSex = sex;
    return true;
}

bool VolumeDataSetHelper::SetStudyInfo(const WStringDataType& id, const WStringDataType& description,
                                       const WStringDataType& accessionNumber, const UIDDataType& uid) {
    if (!m_Valid) {
        return false;
    }
    m_Study->m_StudyID = id;
    m_Study->m_StudyDescription = description;
    m_Study->m_AccessionNumber = accessionNumber;
    m_Study->m_StudyInstanceUID = uid;
    return true;
}

bool VolumeDataSetHelper::SetSeriesInfo(const UIDDataType& uid, const DateTimeDataType& date,
                                        const NumberDataType<int>& number) {
    if (!m_Valid) {
        return false;
    }
    m_Series->m_SeriesInstanceUID = uid;
    m_Series->m_SeriesDateTime = date;
    m_Series->m_SeriesNumber = number;
    return true;
}

// Unlike the overload with the date, this one leaves the series UID and date as they are. The
// frame of reference goes through SetFrameOfReferenceUid, which finds the field for the series
// kind, and its answer becomes the answer of the whole call.
bool VolumeDataSetHelper::SetSeriesInfo(const WStringDataType& description, const NumberDataType<int>& number,
                                        const UIDDataType& frameOfReference) {
    if (!m_Valid) {
        return false;
    }
    m_Series->m_SeriesDescription = description;
    m_Series->m_SeriesNumber = number;
    return SetFrameOfReferenceUid(frameOfReference);
}

bool VolumeDataSetHelper::SetSeriesDescription(const WStringDataType& description) {
    return PutField(m_Series, &SeriesDataRow::m_SeriesDescription, description);
}

// True means that the helper is valid, not that the UID was stored: for a series kind without a
// frame of reference the value is dropped and the answer is still true.
bool VolumeDataSetHelper::SetFrameOfReferenceUid(const UIDDataType& uid) {
    if (!m_Valid) {
        return false;
    }
    if (UIDDataType* target = FrameOfReference(m_Series)) {
        *target = uid;
    }
    return true;
}

bool VolumeDataSetHelper::GetFrameOfReferenceUid(UIDDataType& uid) const {
    if (!m_Valid) {
        return false;
    }
    // Cleared before the lookup, so that a series kind without a frame of reference gives a null
    // UID with the answer true instead of whatever the caller's variable held before. On a helper
    // that is not valid the variable is not touched.
    uid.SetNull();
    if (const UIDDataType* source = FrameOfReference(m_Series)) {
        uid = *source;
    }
    return true;
}

bool VolumeDataSetHelper::SetBodyPartExamined(const CodedStringDataType<BodyPart::Enum>& part) {
    return PutField(m_Series, &SeriesDataRow::m_BodyPartExamined, part);
}

bool VolumeDataSetHelper::GetBodyPartExamined(CodedStringDataType<BodyPart::Enum>& part) const {
    return TakeField<SeriesDataRow>(m_Series, &SeriesDataRow::m_BodyPartExamined, part);
}

bool VolumeDataSetHelper::SetInstitution(const WStringDataType& name, const WStringDataType& department,
                                         const WStringDataType& station) {
    if (!m_Valid) {
        return false;
    }
    m_Equipment->m_InstitutionName = name;
    m_Equipment->m_InstitutionalDepartmentName = department;
    m_Equipment->m_StationName = station;
    return true;
}

bool VolumeDataSetHelper::SetDeviceInfo(const WStringDataType& model, const WStringDataType& serialNumber) {
    if (!m_Valid) {
        return false;
    }
    m_Equipment->m_ManufacturerModelName = model;
    m_Equipment->m_DeviceSerialNumber = serialNumber;
    return true;
}

bool VolumeDataSetHelper::SetSoftwareVersions(const CoreMultiDataType<WStringDataType, unsigned int>& versions) {
    if (!m_Valid) {
        return false;
    }
    // The parameter has the plain list type, so the field is viewed as that type for the
    // assignment. What is replaced is the list of values itself.
    static_cast<CoreMultiDataType<WStringDataType, unsigned int>&>(m_Equipment->m_SoftwareVersions) = versions;
    return true;
}

bool VolumeDataSetHelper::GetSoftwareVersions(CoreMultiDataType<WStringDataType, unsigned int>& versions) const {
    if (!m_Valid) {
        return false;
    }
    versions = m_Equipment->m_SoftwareVersions;
    return true;
}

bool VolumeDataSetHelper::AddSoftwareVersion(const std::string& text) {
    if (!m_Valid) {
        return false;
    }
    // The text is turned into a list value by SoftwareVersionValue and added to the versions
    // already there; nothing is removed first. ReplaceSoftwareVersions is the call that starts
    // from an empty list.
    AppendSoftwareVersion(*m_Equipment, SoftwareVersionValue(text));
    return true;
}

bool VolumeDataSetHelper::AddSoftwareVersion(const std::string& name, const std::string& version,
                                             const std::string& description) {
    // The equipment row itself is tested here, not m_Valid as in the overload with one text. It is
    // the one row this call needs, so a helper that has it can take a version even while m_Valid
    // is false.
    if (m_Equipment == nullptr) {
        return false;
    }
    AppendSoftwareVersion(*m_Equipment, SoftwareVersionValue(name, version, description));
    return true;
}

bool VolumeDataSetHelper::ReplaceSoftwareVersions(const std::string& name, const std::string& version,
                                                  const std::string& description) {
    if (m_Equipment == nullptr) {
        return false;
    }
    // The list must be emptied before the new entry is appended; in the other order the new entry
    // would be lost too. The null test above comes first because Clear already works on the
    // equipment row.
    m_Equipment->m_SoftwareVersions.Clear();
    return AddSoftwareVersion(name, version, description);
}

bool VolumeDataSetHelper::GetSoftwareVersionTable(SoftwareVersionTable& table) const {
    // The table is emptied before anything is tested, so a false answer never leaves entries of an
    // earlier call in it. The && below keeps the parser from being called on a helper that is not
    // valid.
    table.clear();
    return m_Valid && ParseSoftwareVersions(m_Equipment, table);
}

// ---- Image attributes every image row keeps alike ----

bool VolumeDataSetHelper::GetDimensions(int& rows, int& columns) const {
    if (!m_Valid) {
        return false;
    }
    // A row outside the image category answers false with -1 for both sizes, which no real image
    // has. A helper that is not valid also answers false but leaves rows and columns unchanged, so
    // the answer, not the -1, is the test to rely on.
    if (!m_Image->IsOfCategory(DataRowCategory::Image)) {
        rows = -1;
        columns = -1;
        return false;
    }
    rows = m_Image->m_ImagePixel.m_Rows.GetValue();
    columns = m_Image->m_ImagePixel.m_Columns.GetValue();
    return true;
}

// Has no separate way to report failure: 0 covers both a helper that is not valid and a row
// outside the image category.
unsigned int VolumeDataSetHelper::GetNumberOfFrames() const {
    if (!m_Valid || !m_Image->IsOfCategory(DataRowCategory::Image)) {
        return 0;
    }
    return static_cast<unsigned int>(m_Image->m_NumberOfFrames.GetValue());
}

// The fields in this group belong to the common image class, so no choice by row kind is needed
// and a secondary capture image is served as well, unlike with the accessors built on VisitImage.
bool VolumeDataSetHelper::SetQualityControlImage(const BooleanDataType& value) {
    return PutField(m_Image, &ImageDataRow::m_QualityControlImage, value);
}

bool VolumeDataSetHelper::GetQualityControlImage(BooleanDataType& value) const {
    return TakeField<ImageDataRow>(m_Image, &ImageDataRow::m_QualityControlImage, value);
}

bool VolumeDataSetHelper::SetBurnedInAnnotation(const BooleanDataType& value) {
    return PutField(m_Image, &ImageDataRow::m_BurnedInAnnotation, value);
}

bool VolumeDataSetHelper::GetBurnedInAnnotation(BooleanDataType& value) const {
    return TakeField<ImageDataRow>(m_Image, &ImageDataRow::m_BurnedInAnnotation, value);
}

bool VolumeDataSetHelper::SetPatientOrientation(const PatientOrientationDataType& value) {
    return PutField(m_Image, &ImageDataRow::m_PatientOrientation, value);
}

bool VolumeDataSetHelper::GetPatientOrientation(PatientOrientationDataType& value) const {
    return TakeField<ImageDataRow>(m_Image, &ImageDataRow::m_PatientOrientation, value);
}

bool VolumeDataSetHelper::GetRescale(double& slope, double& intercept) const {
    ModalityLUTDataType lut;
    // The answer is not used: on a helper that is not valid, lut keeps the state it was
    // constructed with and the defaults below fill in for what is null.
    GetModalityLut(lut);
    const RescaleDataType& rescale = lut.m_Rescale;
    // A null slope reads as 1 and a null intercept as 0, the rescale that changes nothing: a
    // stored 100 stays 100. The two fall back separately, so a slope of 2 with a null intercept
    // gives 2 and 0.
    slope = rescale.m_Slope.IsNull() ? 1.0 : rescale.m_Slope.GetValue();
    intercept = rescale.m_Intercept.IsNull() ? 0.0 : rescale.m_Intercept.GetValue();
    return true;
}

// ---- Image attributes that depend on the row kind ----

namespace {
// One visitor made of several callables: the CT row's and the X-ray 3D row's.
template <typename... Visits> struct Overloaded : Visits... {
    using Visits::operator()...;
};
// The deduction guide lets a visitor be written as Overloaded{lambda, lambda} without naming the
// closure types, which have no names to write.
template <typename... Visits> Overloaded(Visits...) -> Overloaded<Visits...>;

// The X-ray 3D visitor of an attribute that only that kind keeps.
template <typename Visit> auto OnlyXRay3D(Visit visit) {
    // The empty callable for the CT row is needed because VisitImage compiles a call for both
    // kinds whichever is met at run time. On a CT volume the attribute is thus silently skipped: a
    // setter stores nothing, a getter leaves its outputs unchanged, and both answer true.
    return Overloaded{[](CtImageDataRow&) {}, std::move(visit)};
}

// Where an attribute lives in each of the two row kinds: Of(row) for the CT image row and for the X-ray
// 3D image row.
struct ImageOrientationPlace {
    // The overloads are chosen by the static type of the row, so Store and Fetch pick the right
    // field at compile time, once VisitImage has passed them a row of the concrete class.
    static ImageOrientationDataType& Of(CtImageDataRow& ct) { return ct.m_ImageOrientationPatient; }
    static ImageOrientationDataType& Of(XRay3DCraniofacialImageDataRow& volume) {
        return Shared(volume).m_PlaneOrientation.Item().m_ImageOrientation;
    }
};
// This is the place for writing. Reading the position of an X-ray 3D image goes through
// SharedOrFrame instead, because the shared group may hold none.
struct ImagePositionPlace {
    static ImagePositionDataType& Of(CtImageDataRow& ct) { return ct.m_ImagePositionPatient; }
    static ImagePositionDataType& Of(XRay3DCraniofacialImageDataRow& volume) {
        return Shared(volume).m_PlanePosition.Item().m_ImagePosition;
    }
};
// The volume's place or directions: what its frames share, or, where the shared group holds none,
// what the frame of its first slice gives. Most scanners write the places of an enhanced volume's
// frames (and often their directions) frame by frame, and the volume starts where the frame of its
// first slice lies, as a series of the same slices starts at its first.
template <typename Macro, typename Value>
const Value& SharedOrFrame(const XRay3DCraniofacialImageDataRow& volume,
                           SingleSequenceItemDataType<Macro> Groups::*macro, Value Macro::*field,
                           unsigned int frame) {
    // The result refers into the row or its groups and is not a copy, so it has to be used or
    // copied while the row lives. The two member pointers name the functional group and then the
    // field inside it, which lets position, orientation, spacing and thickness share this one
    // lookup.
    const Value& shared = (volume.m_SharedFunctionalGroupsSequence.Item().*macro).Item().*field;
    // The shared value wins whenever it is not null, and the given frame is asked only otherwise.
    // A value written by the setters to the shared group therefore hides the values of the single
    // frames from these getters.
    return shared.IsNull() ? (volume.GetPerFrameFunctionalGroups(frame).*macro).Item().*field : shared;
}
// A CT image keeps the region directly in its row; an X-ray 3D image keeps it in the frame anatomy
// of the shared group, beside the primary structures and the laterality.
struct AnatomicRegionPlace {
    static AnatomicRegionDataType& Of(CtImageDataRow& ct) { return ct.m_AnatomicRegionSequence; }
    static AnatomicRegionDataType& Of(XRay3DCraniofacialImageDataRow& volume) {
        return Shared(volume).m_FrameAnatomy.Item().m_AnatomicRegion;
    }
};
struct PrimaryStructuresPlace {
    static VolumeDataSetHelper::PrimaryStructures& Of(CtImageDataRow& ct) {
        return ct.m_PrimaryAnatomicStructureSequence;
    }
    static VolumeDataSetHelper::PrimaryStructures& Of(XRay3DCraniofacialImageDataRow& volume) {
        return Shared(volume).m_FrameAnatomy.Item().m_PrimaryAnatomicStructures;
    }
};
struct AcquisitionNumberPlace {
    static NumberDataType<int>& Of(CtImageDataRow& ct) { return ct.m_AcquisitionNumber; }
    static NumberDataType<int>& Of(XRay3DCraniofacialImageDataRow& volume) {
        return FirstAcquisition(volume).m_AcquisitionNumber;
    }
};
struct ProgramNumberPlace {
    static NumberDataType<int>& Of(CtImageDataRow& ct) { return ct.m_AcquisitionProgramNumber; }
    static NumberDataType<int>& Of(XRay3DCraniofacialImageDataRow& volume) {
        return FirstAcquisition(volume).m_AcquisitionProgramNumber;
    }
};
struct ProgramUidPlace {
    static UIDDataType& Of(CtImageDataRow& ct) { return ct.m_AcquisitionProgramUID; }
    static UIDDataType& Of(XRay3DCraniofacialImageDataRow& volume) {
        return FirstAcquisition(volume).m_AcquisitionProgramUID;
    }
};
// The dose product has a different field name in each kind, which is what this place hides from
// Fetch. Both are plain decimals and no unit is converted between them.
struct AreaDoseProductPlace {
    static NumberDataType<double>& Of(CtImageDataRow& ct) { return ct.m_ImageAndFluoroscopyAreaDoseProduct; }
    static NumberDataType<double>& Of(XRay3DCraniofacialImageDataRow& volume) {
        return FirstAcquisition(volume).m_ImageAreaDoseProduct;
    }
};
// The row that holds the detector's attributes.
struct DetectorPlace {
    // Gives back the row itself instead of one field. The detector fields have the same names in
    // the CT row and in the acquisition, so SetDetector and GetDetector can run one body on
    // either.
    static CtImageDataRow& Of(CtImageDataRow& ct) { return ct; }
    static XRay3DCraniofacialAcquisitionDataType& Of(XRay3DCraniofacialImageDataRow& volume) {
        return FirstAcquisition(volume);
    }
};
// The visitors that store a value at its place and read it back.
template <typename Place, typename T> auto Store(const T& value) {
    // The value is captured by reference to avoid a copy, so the visitor must run while the
    // caller's argument lives. The accessors here keep to that by passing it to VisitImage in the
    // same expression. The generic parameter receives the concrete row type, which selects the Of
    // overload.
    return [&value](auto& row) { Place::Of(row) = value; };
}
// The same by reading: the reference captured is the caller's output variable. When VisitImage
// finds no CT or X-ray 3D row, the visitor does not run and the variable keeps its value.
template <typename Place, typename T> auto Fetch(T& value) {
    return [&value](auto& row) { value = Place::Of(row); };
}
} // namespace

// The central choice by row kind. The visitor must accept both concrete row classes, as both calls
// are compiled. False means a helper that is not valid; true does not promise that the visitor
// ran, because an image of a third kind, such as a secondary capture, is passed over with true. An
// accessor that must serve such images has to handle them itself, as SetVoxelSpacing does.
template <typename Visit> bool VolumeDataSetHelper::VisitImage(Visit&& visit) const {
    if (!m_Valid) {
        return false;
    }
    if (auto* ct = AsCt()) {
        visit(*ct);
    } else if (auto* volume = AsXRay3D()) {
        visit(*volume);
    }
    return true;
}

bool VolumeDataSetHelper::SetPixelRepresentation(const CodedNumberDataType<PixelRepresentation::Enum>& value) {
    // One lambda taking the base class serves both kinds, since the pixel attributes sit in the
    // common image row. Going through VisitImage still limits the call to CT and X-ray 3D images;
    // a secondary capture keeps its value and the answer is true.
    return VisitImage([&value](ImageDataRow& image) { image.m_ImagePixel.m_PixelRepresentation = value; });
}

bool VolumeDataSetHelper::GetPixelRepresentation(CodedNumberDataType<PixelRepresentation::Enum>& value) const {
    return VisitImage([&value](ImageDataRow& image) { value = image.m_ImagePixel.m_PixelRepresentation; });
}

bool VolumeDataSetHelper::SetSpecificCharacterSet(const MultiCharSetDataType& value) {
    return VisitImage([&value](ImageDataRow& image) { image.m_SpecificCharacterSet = value; });
}

bool VolumeDataSetHelper::GetSpecificCharacterSet(MultiCharSetDataType& value) const {
    return VisitImage([&value](ImageDataRow& image) { value = image.m_SpecificCharacterSet; });
}

bool VolumeDataSetHelper::SetImageOrientation(const OrientationList& value) {
    return VisitImage(Store<ImageOrientationPlace>(value));
}

bool VolumeDataSetHelper::GetImageOrientation(OrientationList& value) const {
    return VisitImage(Overloaded{[&value](CtImageDataRow& ct) { value = ImageOrientationPlace::Of(ct); },
                                 [&value](XRay3DCraniofacialImageDataRow& volume) {
                                     // Fetch is not used here, because an X-ray 3D image may hold
                                     // its directions frame by frame. Frame 0 is then asked, not
                                     // the frame of the first slice as for the position.
                                     value = SharedOrFrame(volume, &Groups::m_PlaneOrientation,
                                                           &PlaneOrientationDataType::m_ImageOrientation, 0);
                                 }});
}

bool VolumeDataSetHelper::SetImagePosition(const PositionList& value) {
    return VisitImage(Store<ImagePositionPlace>(value));
}

bool VolumeDataSetHelper::GetImagePosition(PositionList& value) const {
    return VisitImage(Overloaded{[&value](CtImageDataRow& ct) { value = ImagePositionPlace::Of(ct); },
                                 [this, &value](XRay3DCraniofacialImageDataRow& volume) {
                                     // The order of the frames need not be the order of the
                                     // slices, so the frame is looked up with GetFirstSliceFrame.
                                     // If the first slice lay in frame 5, the position of frame 5
                                     // would be the volume's start whenever the shared group has
                                     // none.
                                     value = SharedOrFrame(volume, &Groups::m_PlanePosition,
                                                           &PlanePositionDataType::m_ImagePosition,
                                                           GetFirstSliceFrame());
                                 }});
}

bool VolumeDataSetHelper::SetOrientation(const OrientationList& image, const PatientOrientationDataType& patient) {
    // Both setters run before their answers are joined. Joined directly with &&, a failure of the
    // first would skip the second, and the patient orientation would not be written.
    const bool imageSet = SetImageOrientation(image);
    const bool patientSet = SetPatientOrientation(patient);
    return imageSet && patientSet;
}

bool VolumeDataSetHelper::GetOrientation(OrientationList& image, PatientOrientationDataType& patient) const {
    const bool imageRead = GetImageOrientation(image);
    const bool patientRead = GetPatientOrientation(patient);
    return imageRead && patientRead;
}

// A CT volume has one image row for the whole volume, so the places of its slices are kept in the
// helper's m_FramePositions and not in the row. An X-ray 3D image has a group for each frame and
// takes the position there. The shared position, which GetImagePosition prefers, is not changed.
bool VolumeDataSetHelper::SetFramePosition(const PositionList& position, unsigned int frameIndex) {
    return VisitImage(Overloaded{
        [&](CtImageDataRow&) { m_FramePositions[frameIndex] = position; },
        [&](XRay3DCraniofacialImageDataRow& volume) {
            volume.m_PerFrameFunctionalGroupsSequence[frameIndex].m_PlanePosition.Item().m_ImagePosition = position;
        }});
}

namespace {
// Element 0 is the column spacing (Pixel Spacing value 1), element 1 the row spacing (value 0),
// element 2 the slice thickness.
void PutSpacing(const VolumeDataSetHelper::SpacingList& spacing, PixelSpacingDataType& pixelSpacing,
                NumberDataType<double>& thickness) {
    // The two in-plane values change places on the way. A spacing of 0.2, 0.3, 0.5 gives Pixel
    // Spacing value 0 = 0.3 and value 1 = 0.2, with thickness 0.5. DICOM puts the distance between
    // rows first, while the helper's list begins with the distance between columns.
    pixelSpacing[PixelAxes::Enum(1)] = spacing.GetValue(0);
    pixelSpacing[PixelAxes::Enum(0)] = spacing.GetValue(1);
    thickness = spacing.GetValue(2);
}
void TakeSpacing(VolumeDataSetHelper::SpacingList& spacing, const PixelSpacingDataType& pixelSpacing,
                 const NumberDataType<double>& thickness) {
    // The exact reverse of PutSpacing, so what was set is read back in the same order: Pixel
    // Spacing 0.3, 0.2 with thickness 0.5 gives 0.2, 0.3, 0.5 again. A change to one of the two
    // functions needs the same change in the other.
    spacing[0] = pixelSpacing.GetValue(PixelAxes::Enum(1));
    spacing[1] = pixelSpacing.GetValue(PixelAxes::Enum(0));
    spacing[2] = thickness;
}
} // namespace

// Written out by kind instead of through VisitImage, because a secondary capture has spacing
// fields too and would be passed over there. An image of yet another kind stores nothing and still
// gives true.
bool VolumeDataSetHelper::SetVoxelSpacing(const SpacingList& spacing) {
    if (!m_Valid) {
        return false;
    }
    if (auto* ct = AsCt()) {
        PutSpacing(spacing, ct->m_PixelSpacing, ct->m_SliceThickness);
    } else if (auto* volume = AsXRay3D()) {
        PixelMeasuresDataType& measures = Shared(*volume).m_PixelMeasures.Item();
        PutSpacing(spacing, measures.m_PixelSpacing, measures.m_SliceThickness);
    } else if (auto* capture = AsSc()) {
        PutSpacing(spacing, capture->m_PixelSpacing, capture->m_SliceThickness);
    }
    return true;
}

bool VolumeDataSetHelper::GetVoxelSpacing(SpacingList& spacing) const {
    if (!m_Valid) {
        return false;
    }
    if (auto* ct = AsCt()) {
        TakeSpacing(spacing, ct->m_PixelSpacing, ct->m_SliceThickness);
    } else if (auto* volume = AsXRay3D()) {
        // Measured as the series of the same slices is: by its first slice, where the frames measure
        // their own pixels.
        const unsigned int first = GetFirstSliceFrame();
        const auto measures = &Groups::m_PixelMeasures;
        // Spacing and thickness are looked up separately, so a thickness from the shared group can
        // be combined with a pixel spacing from the frame of the first slice. Each falls back only
        // when its own shared value is null.
        TakeSpacing(spacing, SharedOrFrame(*volume, measures, &PixelMeasuresDataType::m_PixelSpacing, first),
                    SharedOrFrame(*volume, measures, &PixelMeasuresDataType::m_SliceThickness, first));
    } else if (auto* capture = AsSc()) {
        TakeSpacing(spacing, capture->m_PixelSpacing, capture->m_SliceThickness);
    }
    return true;
}

bool VolumeDataSetHelper::SetAnatomy(const AnatomicRegionDataType& region,
                                     const CodedStringDataType<Laterality::Enum>& laterality) {
    return VisitImage(Overloaded{[&](CtImageDataRow& ct) {
                                     ct.m_AnatomicRegionSequence = region;
                                     // For a CT volume the laterality lives in the series row, so
                                     // setting the anatomy of the image also changes its series.
                                     // m_Series can be used here because VisitImage has tested
                                     // m_Valid before calling.
                                     m_Series->m_Laterality = laterality;
                                 },
                                 [&](XRay3DCraniofacialImageDataRow& volume) {
                                     FrameAnatomyDataType& anatomy = Shared(volume).m_FrameAnatomy.Item();
                                     anatomy.m_AnatomicRegion = region;
                                     anatomy.m_FrameLaterality = laterality;
                                 }});
}

bool VolumeDataSetHelper::GetAnatomy(AnatomicRegionDataType& region,
                                     CodedStringDataType<Laterality::Enum>& laterality) const {
    return VisitImage(Overloaded{[&](CtImageDataRow& ct) {
                                     region = ct.m_AnatomicRegionSequence;
                                     laterality = m_Series->m_Laterality;
                                 },
                                 [&](XRay3DCraniofacialImageDataRow& volume) {
                                     // Reads the shared frame anatomy alone. Unlike position,
                                     // orientation and spacing, the anatomy has no fallback to the
                                     // group of a single frame.
                                     const FrameAnatomyDataType& anatomy = Shared(volume).m_FrameAnatomy.Item();
                                     region = anatomy.m_AnatomicRegion;
                                     laterality = anatomy.m_FrameLaterality;
                                 }});
}

bool VolumeDataSetHelper::SetAnatomy(const AnatomicRegionDataType& region, const PrimaryStructures& structures,
                                     const CodedStringDataType<Laterality::Enum>& laterality) {
    // The structures are written after region and laterality have been stored. Both parts fail in
    // the same case, a helper that is not valid, so no half-written anatomy results from the &&.
    return SetAnatomy(region, laterality) && VisitImage(Store<PrimaryStructuresPlace>(structures));
}

bool VolumeDataSetHelper::GetAnatomy(AnatomicRegionDataType& region, PrimaryStructures& structures,
                                     CodedStringDataType<Laterality::Enum>& laterality) const {
    return GetAnatomy(region, laterality) && VisitImage(Fetch<PrimaryStructuresPlace>(structures));
}

bool VolumeDataSetHelper::SetAnatomicRegionModifier(const RegionModifier& modifier) {
    // Touches the first modifier alone; the region's code and any further modifiers stay.
    // SetAnatomy assigns the whole region, modifiers included, so a modifier set before it is
    // replaced by what that region brings.
    return VisitImage([&modifier](auto& row) { AnatomicRegionPlace::Of(row).m_Modifiers[0] = modifier; });
}

bool VolumeDataSetHelper::GetAnatomicRegionModifier(RegionModifier& modifier) const {
    return VisitImage([&modifier](auto& row) { modifier = AnatomicRegionPlace::Of(row).m_Modifiers.GetValue(0); });
}

// The comments of a frame of an X-ray 3D image are its frame content's; of the whole image (frame -1) and
// of a CT slice the image's own.
bool VolumeDataSetHelper::SetImageComments(const WStringDataType& comments, int32_t frameIndex) {
    return VisitImage(Overloaded{[&](CtImageDataRow& ct) { ct.m_ImageComments = comments; },
                                 [&](XRay3DCraniofacialImageDataRow& volume) {
                                     // The whole image has to be told apart before the cast below,
                                     // which would turn -1 into 4294967295. A CT image does not
                                     // look at the index at all: its one comment is written
                                     // whatever index is given.
                                     if (frameIndex == -1) {
                                         volume.m_ImageComments = comments;
                                     } else {
                                         volume.m_PerFrameFunctionalGroupsSequence[static_cast<unsigned int>(frameIndex)]
                                             .m_FrameContent.Item()
                                             .m_FrameComments = comments;
                                     }
                                 }});
}

bool VolumeDataSetHelper::GetImageComments(WStringDataType& comments, int32_t frameIndex) const {
    return VisitImage(Overloaded{[&](CtImageDataRow& ct) { comments = ct.m_ImageComments; },
                                 [&](XRay3DCraniofacialImageDataRow& volume) {
                                     if (frameIndex == -1) {
                                         comments = volume.m_ImageComments;
                                     } else {
                                         comments = volume.m_PerFrameFunctionalGroupsSequence
                                                        [static_cast<unsigned int>(frameIndex)]
                                                            .m_FrameContent.Item()
                                                            .m_FrameComments;
                                     }
                                 }});
}

// An X-ray 3D image keeps the acquisition's start twice, and reads it from the acquisition.
bool VolumeDataSetHelper::SetAcquisitionDateTime(const DateTimeDataType& value) {
    return VisitImage(Overloaded{[&](CtImageDataRow& ct) { ct.m_AcquisitionDateTime = value; },
                                 [&](XRay3DCraniofacialImageDataRow& volume) {
                                     // Both copies are written in the same call to keep them
                                     // equal. Since GetAcquisitionDateTime reads the acquisition's
                                     // copy, code that changed the image's field alone would not
                                     // be noticed by it.
                                     volume.m_AcquisitionDateTime = value;
                                     FirstAcquisition(volume).m_StartAcquisitionDateTime = value;
                                 }});
}

bool VolumeDataSetHelper::GetAcquisitionDateTime(DateTimeDataType& value) const {
    return VisitImage(Overloaded{[&](CtImageDataRow& ct) { value = ct.m_AcquisitionDateTime; },
                                 [&](XRay3DCraniofacialImageDataRow& volume) {
                                     value = FirstAcquisition(volume).m_StartAcquisitionDateTime;
                                 }});
}

bool VolumeDataSetHelper::SetAcquisitionNumber(const NumberDataType<int>& value) {
    return VisitImage(Store<AcquisitionNumberPlace>(value));
}

bool VolumeDataSetHelper::GetAcquisitionNumber(NumberDataType<int>& value) const {
    return VisitImage(Fetch<AcquisitionNumberPlace>(value));
}

bool VolumeDataSetHelper::SetAcquisitionProgramNumber(const NumberDataType<int>& value) {
    return VisitImage(Store<ProgramNumberPlace>(value));
}

bool VolumeDataSetHelper::GetAcquisitionProgramNumber(NumberDataType<int>& value) const {
    return VisitImage(Fetch<ProgramNumberPlace>(value));
}

bool VolumeDataSetHelper::SetAcquisitionProgram(const NumberDataType<int>& number, const UIDDataType& uid) {
    return VisitImage([&](auto& row) {
        ProgramNumberPlace::Of(row) = number;
        ProgramUidPlace::Of(row) = uid;
    });
}

bool VolumeDataSetHelper::GetAcquisitionProgram(NumberDataType<int>& number, UIDDataType& uid) const {
    // The outputs are cleared first because VisitImage answers true without running the visitor
    // for an image that is neither CT nor X-ray 3D; number and UID are then null instead of old
    // values. On a helper that is not valid they are left as passed.
    if (m_Valid) {
        number.SetNull();
        uid.SetNull();
    }
    return VisitImage([&](auto& row) {
        number = ProgramNumberPlace::Of(row);
        uid = ProgramUidPlace::Of(row);
    });
}

namespace {
// A given product that is 0 (and set) keeps the stored one.
void PutDose(NumberDataType<double>& stored, const NumberDataType<double>& given) {
    // Null and 0 are treated differently. With 12.5 stored, a given 0 leaves 12.5, a given null
    // clears it, and a given 3.0 replaces it. The null test comes first so that a null value is
    // never compared as a number.
    if (given.IsNull() || given.GetValue() != 0.0) {
        stored = given;
    }
}
} // namespace

// An X-ray 3D acquisition keeps the exposure time in milliseconds as a decimal and the tube current in
// milliamperes; the parameters travel as integer milliseconds and microamperes.
bool VolumeDataSetHelper::SetAcquisitionParameters(const NumberDataType<double>& kvp,
                                                   const NumberDataType<int>& exposureTime,
                                                   const NumberDataType<double>& tubeCurrent,
                                                   const NumberDataType<double>& areaDoseProduct) {
    return VisitImage(Overloaded{[&](CtImageDataRow& ct) {
                                     ct.m_KVP = kvp;
                                     ct.m_ExposureTime = exposureTime;
                                     ct.m_XRayTubeCurrentInuA = tubeCurrent;
                                     // The dose goes through PutDose while the other parameters
                                     // are assigned as they are, so for them a 0 is stored like
                                     // any other value.
                                     PutDose(ct.m_ImageAndFluoroscopyAreaDoseProduct, areaDoseProduct);
                                 },
                                 [&](XRay3DCraniofacialImageDataRow& volume) {
                                     XRay3DCraniofacialAcquisitionDataType& acquisition = FirstAcquisition(volume);
                                     acquisition.m_KVP = kvp;
                                     acquisition.m_ExposureTimeInMs.SetValue(
                                         static_cast<double>(exposureTime.GetValue()));
                                     // From microamperes to milliamperes: 8500 becomes 8.5.
                                     // GetAcquisitionParameters multiplies by the same 1000, and
                                     // the two factors have to stay matched. The CT row keeps
                                     // microamperes, so its branch converts nothing.
                                     acquisition.m_XRayTubeCurrentInMA.SetValue(tubeCurrent.GetValue() / 1000.0);
                                     PutDose(acquisition.m_ImageAreaDoseProduct, areaDoseProduct);
                                 }});
}

// The kinds differ on null values. From a CT image a null exposure time or current is copied to
// the caller; from an X-ray 3D image it leaves the caller's variable unchanged. The tube voltage
// is copied in both cases, null or not.
bool VolumeDataSetHelper::GetAcquisitionParameters(NumberDataType<double>& kvp, NumberDataType<int>& exposureTime,
                                                   NumberDataType<double>& tubeCurrent) const {
    return VisitImage(Overloaded{[&](CtImageDataRow& ct) {
                                     kvp = ct.m_KVP;
                                     exposureTime = ct.m_ExposureTime;
                                     tubeCurrent = ct.m_XRayTubeCurrentInuA;
                                 },
                                 [&](XRay3DCraniofacialImageDataRow& volume) {
                                     const XRay3DCraniofacialAcquisitionDataType& acquisition =
                                         FirstAcquisition(volume);
                                     kvp = acquisition.m_KVP;
                                     if (!acquisition.m_ExposureTimeInMs.IsNull()) {
                                         // The decimal milliseconds lose their fraction towards
                                         // zero and are not rounded: 12.9 gives 12. A time set
                                         // through SetAcquisitionParameters was a whole number and
                                         // comes back the same.
                                         exposureTime.SetValue(
                                             static_cast<int>(std::trunc(acquisition.m_ExposureTimeInMs.GetValue())));
                                     }
                                     if (!acquisition.m_XRayTubeCurrentInMA.IsNull()) {
                                         tubeCurrent.SetValue(acquisition.m_XRayTubeCurrentInMA.GetValue() * 1000.0);
                                     }
                                 }});
}

bool VolumeDataSetHelper::GetAcquisitionParameters(NumberDataType<double>& kvp, NumberDataType<int>& exposureTime,
                                                   NumberDataType<double>& tubeCurrent,
                                                   NumberDataType<double>& areaDoseProduct) const {
    // Adds the dose stored in the image row to the three values read by the shorter overload.
    // GetAreaDoseProduct answers from a different source, the helper's own member.
    return GetAcquisitionParameters(kvp, exposureTime, tubeCurrent) &&
           VisitImage(Fetch<AreaDoseProductPlace>(areaDoseProduct));
}

bool VolumeDataSetHelper::SetDetector(const CodedStringDataType<DetectorType::Enum>& type, const WStringDataType& id,
                                      const WStringDataType& manufacturer, const WStringDataType& model,
                                      const DateTimeDataType& calibration) {
    return VisitImage([&](auto& row) {
        // Must stay a reference: target is the CT row or the first acquisition itself, and a plain
        // auto would fill a copy and leave the image unchanged.
        auto& target = DetectorPlace::Of(row);
        target.m_DetectorType = type;
        target.m_DetectorID = id;
        target.m_DetectorManufacturerName = manufacturer;
        target.m_DetectorManufacturerModelName = model;
        target.m_DateOfLastDetectorCalibration = calibration;
    });
}

bool VolumeDataSetHelper::GetDetector(CodedStringDataType<DetectorType::Enum>& type, WStringDataType& id,
                                      WStringDataType& manufacturer, WStringDataType& model,
                                      DateTimeDataType& calibration) const {
    return VisitImage([&](auto& row) {
        const auto& source = DetectorPlace::Of(row);
        type = source.m_DetectorType;
        id = source.m_DetectorID;
        manufacturer = source.m_DetectorManufacturerName;
        model = source.m_DetectorManufacturerModelName;
        calibration = source.m_DateOfLastDetectorCalibration;
    });
}

bool VolumeDataSetHelper::SetReconstructionApplication(const WStringDataType& name, const WStringDataType& version,
                                                       const WStringDataType& manufacturer) {
    // A CT volume accepts the call and stores nothing, with the answer true. The application of
    // the reconstruction can therefore not be read back from it.
    return VisitImage(OnlyXRay3D([&](XRay3DCraniofacialImageDataRow& volume) {
        XRay3DReconstructionDataType& reconstruction = FirstReconstruction(volume);
        reconstruction.m_ApplicationName = name;
        reconstruction.m_ApplicationVersion = version;
        reconstruction.m_ApplicationManufacturer = manufacturer;
    }));
}

bool VolumeDataSetHelper::GetReconstructionApplication(WStringDataType& name, WStringDataType& version,
                                                       WStringDataType& manufacturer) const {
    return VisitImage(OnlyXRay3D([&](XRay3DCraniofacialImageDataRow& volume) {
        const XRay3DReconstructionDataType& reconstruction = FirstReconstruction(volume);
        name = reconstruction.m_ApplicationName;
        version = reconstruction.m_ApplicationVersion;
        manufacturer = reconstruction.m_ApplicationManufacturer;
    }));
}

bool VolumeDataSetHelper::SetReconstructionAlgorithm(
    const CodedStringDataType<AlgorithmType::Enum>& type, const WStringDataType& description,
    const CoreMultiDataType<NumberDataType<int>, unsigned int>& acquisitionIndex) {
    return VisitImage(OnlyXRay3D([&](XRay3DCraniofacialImageDataRow& volume) {
        XRay3DReconstructionDataType& reconstruction = FirstReconstruction(volume);
        reconstruction.m_AlgorithmType = type;
        reconstruction.m_AlgorithmDescription = description;
        // As with the software versions, the field is viewed as the plain list type to match the
        // parameter, and the whole list of indices is replaced, not extended.
        static_cast<CoreMultiDataType<NumberDataType<int>, unsigned int>&>(reconstruction.m_AcquisitionIndex) =
            acquisitionIndex;
    }));
}

bool VolumeDataSetHelper::GetReconstructionAlgorithm(
    CodedStringDataType<AlgorithmType::Enum>& type, WStringDataType& description,
    CoreMultiDataType<NumberDataType<int>, unsigned int>& acquisitionIndex) const {
    return VisitImage(OnlyXRay3D([&](XRay3DCraniofacialImageDataRow& volume) {
        const XRay3DReconstructionDataType& reconstruction = FirstReconstruction(volume);
        type = reconstruction.m_AlgorithmType;
        description = reconstruction.m_AlgorithmDescription;
        acquisitionIndex = reconstruction.m_AcquisitionIndex;
    }));
}

bool VolumeDataSetHelper::SetContentQualification(const CodedStringDataType<ContentQualification::Enum>& value) {
    // Kept at the level of the image alone. The frame type values further down are kept in two
    // places and need their own pair of helpers.
    return VisitImage(
        OnlyXRay3D([&value](XRay3DCraniofacialImageDataRow& volume) { volume.m_ContentQualification = value; }));
}

bool VolumeDataSetHelper::GetContentQualification(CodedStringDataType<ContentQualification::Enum>& value) const {
    return VisitImage(
        OnlyXRay3D([&value](XRay3DCraniofacialImageDataRow& volume) { value = volume.m_ContentQualification; }));
}

namespace {
// The values an X-ray 3D image keeps twice: in the image and in the shared group's frame type; read
// from the latter.
template <typename T>
bool PutFrameTypeValue(XRay3DCraniofacialImageDataRow* row, T XRay3DCraniofacialImageDataRow::*image,
                       T XRay3DFrameTypeDataType::*shared, const T& value) {
    // A null row here means a volume that is not an X-ray 3D image, which is no failure: nothing
    // is written and the answer is true. The callers have already tested m_Valid, so a helper that
    // is not valid never gets this far.
    if (row != nullptr) {
        row->*image = value;
        Shared(*row).m_XRay3DFrameType.Item().*shared = value;
    }
    return true;
}
// Needs no pointer to the image's own field, as it reads the shared frame type only. For a volume
// of another kind the answer is true and value stays as the caller passed it.
template <typename T>
bool TakeFrameTypeValue(XRay3DCraniofacialImageDataRow* row, T XRay3DFrameTypeDataType::*shared, T& value) {
    if (row != nullptr) {
        value = Shared(*row).m_XRay3DFrameType.Item().*shared;
    }
    return true;
}
} // namespace

bool VolumeDataSetHelper::SetPixelPresentation(const CodedStringDataType<PixelPresentation::Enum>& value) {
    // m_Valid has to be tested first: AsXRay3D does not test it, and PutFrameTypeValue answers
    // true for a null row, so without it a helper that is not valid would report success.
    return m_Valid && PutFrameTypeValue(AsXRay3D(), &XRay3DCraniofacialImageDataRow::m_PixelPresentation,
                                        &XRay3DFrameTypeDataType::m_PixelPresentation, value);
}

bool VolumeDataSetHelper::GetPixelPresentation(CodedStringDataType<PixelPresentation::Enum>& value) const {
    return m_Valid && TakeFrameTypeValue(AsXRay3D(), &XRay3DFrameTypeDataType::m_PixelPresentation, value);
}

bool VolumeDataSetHelper::SetVolumetricProperties(const CodedStringDataType<VolumetricProperties::Enum>& value) {
    return m_Valid && PutFrameTypeValue(AsXRay3D(), &XRay3DCraniofacialImageDataRow::m_VolumetricProperties,
                                        &XRay3DFrameTypeDataType::m_VolumetricProperties, value);
}

bool VolumeDataSetHelper::GetVolumetricProperties(CodedStringDataType<VolumetricProperties::Enum>& value) const {
    return m_Valid && TakeFrameTypeValue(AsXRay3D(), &XRay3DFrameTypeDataType::m_VolumetricProperties, value);
}

bool VolumeDataSetHelper::SetVolumeBasedCalculationTechnique(
    const CodedStringDataType<VolumeBasedCalculationTechnique::Enum>& value) {
    return m_Valid &&
           PutFrameTypeValue(AsXRay3D(), &XRay3DCraniofacialImageDataRow::m_VolumeBasedCalculationTechnique,
                             &XRay3DFrameTypeDataType::m_VolumeBasedCalculationTechnique, value);
}

bool VolumeDataSetHelper::GetVolumeBasedCalculationTechnique(
    CodedStringDataType<VolumeBasedCalculationTechnique::Enum>& value) const {
    return m_Valid &&
           TakeFrameTypeValue(AsXRay3D(), &XRay3DFrameTypeDataType::m_VolumeBasedCalculationTechnique, value);
}

bool VolumeDataSetHelper::SetRepresentativeFrameNumber(const unsigned int& frameNumber) {
    return VisitImage(OnlyXRay3D([frameNumber](XRay3DCraniofacialImageDataRow& volume) {
        // Stored as given, with no offset added. DICOM counts frames from 1, so a caller that
        // holds an index starting at 0 has to add the 1 itself.
        volume.m_RepresentativeFrameNumber.SetValue(static_cast<int>(frameNumber));
    }));
}

// Only an X-ray 3D image names the coordinate system of its mapping matrix: a CT image's is the
// isocenter's.
bool VolumeDataSetHelper::SetImageToEquipmentMappingMatrix(const MappingMatrixDataType& matrix) {
    return VisitImage(Overloaded{[&](CtImageDataRow& ct) { ct.m_ImageToEquipmentMappingMatrix = matrix; },
                                 [&](XRay3DCraniofacialImageDataRow& volume) {
                                     volume.m_ImageToEquipmentMappingMatrix = matrix;
                                     // Set together with the matrix, so an identification left
                                     // from an earlier call cannot stay beside a matrix given
                                     // without one.
                                     volume.m_EquipmentCoordinateSystemIdentification.FromString("ISOCENTER");
                                 }});
}

bool VolumeDataSetHelper::SetImageToEquipmentMappingMatrix(
    const MappingMatrixDataType& matrix,
    const CodedStringDataType<EquipmentCoordinateSystemIdentification::Enum>& identification) {
    // The identification is dropped for a CT image, which has no field for it. The getter with two
    // outputs then reports ISOCENTER, whatever was passed here.
    return VisitImage(Overloaded{[&](CtImageDataRow& ct) { ct.m_ImageToEquipmentMappingMatrix = matrix; },
                                 [&](XRay3DCraniofacialImageDataRow& volume) {
                                     volume.m_ImageToEquipmentMappingMatrix = matrix;
                                     volume.m_EquipmentCoordinateSystemIdentification = identification;
                                 }});
}

bool VolumeDataSetHelper::IsOwnUid(const UIDDataType& uid) {
    // The null test guards the GetValue after it. An image without a UID therefore counts as not
    // the application's own, and AdjustMatrix leaves its matrix alone.
    return !uid.IsNull() && UIDRoot::IsUnder(uid.GetValue());
}

// Brings a matrix from one of the application's own images, known by its UID, into row order with
// the translation in the last column. Other images' matrices pass unchanged. The getters call it
// on the caller's copy after reading, so the stored matrix is never altered, and the setters do no
// matching conversion.
void VolumeDataSetHelper::AdjustMatrix(MappingMatrixDataType& matrix) const {
    if (m_Image == nullptr || !IsOwnUid(m_Image->m_SOPInstanceUID)) {
        return;
    }
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    const auto moved = [&matrix](unsigned int index) {
        const double value = matrix.GetValue(index).GetValue();
        // Epsilon is about 2.2e-16 and is used as an absolute bound, so in practice this separates
        // zero from everything else. Written as a negated comparison, it also counts a NaN as
        // moved.
        return !(std::fabs(value) < epsilon);
    };
    // Read row by row, elements 12 and 13 are the first two of the last row, which are 0 in an
    // affine matrix with its translation in the last column. A value there shows that the matrix
    // is laid out the other way round. With both at 0 it is returned as it is.
    if (!moved(12) && !moved(13)) {
        return;
    }
    // The signs change before the transposition, while the two values still stand at 12 and 13.
    // With 10 and -5 there, the result has -10 at element 3 and 5 at element 7. Element 14 moves
    // to 11 with its sign kept.
    matrix[12].SetValue(-matrix.GetValue(12).GetValue());
    matrix[13].SetValue(-matrix.GetValue(13).GetValue());
    // The transposition needs an unchanged source: element 1 is overwritten with the old element 4
    // before element 4 asks for the old element 1. The copy is taken after the sign change, so the
    // new signs are carried along.
    const MappingMatrixDataType copy = matrix;
    for (unsigned int row = 0; row < 4; ++row) {
        for (unsigned int column = 0; column < 4; ++column) {
            matrix[row * 4 + column] = copy.GetValue(column * 4 + row);
        }
    }
}

bool VolumeDataSetHelper::GetImageToEquipmentMappingMatrix(MappingMatrixDataType& matrix) const {
    if (!VisitImage([&matrix](auto& row) { matrix = row.m_ImageToEquipmentMappingMatrix; })) {
        return false;
    }
    // Done on the output after the visit, so both row kinds get the same treatment and the row
    // keeps the matrix as stored.
    AdjustMatrix(matrix);
    return true;
}

bool VolumeDataSetHelper::GetImageToEquipmentMappingMatrix(
    MappingMatrixDataType& matrix,
    CodedStringDataType<EquipmentCoordinateSystemIdentification::Enum>& identification) const {
    const bool valid = VisitImage(Overloaded{[&](CtImageDataRow& ct) {
                                                 matrix = ct.m_ImageToEquipmentMappingMatrix;
                                                 // A CT image stores no identification, so the fixed
                                                 // name is supplied here. An X-ray 3D image answers
                                                 // what it holds, which may be null.
                                                 identification.FromString("ISOCENTER");
                                             },
                                             [&](XRay3DCraniofacialImageDataRow& volume) {
                                                 matrix = volume.m_ImageToEquipmentMappingMatrix;
                                                 identification = volume.m_EquipmentCoordinateSystemIdentification;
                                             }});
    if (!valid) {
        return false;
    }
    AdjustMatrix(matrix);
    return true;
}

// An X-ray 3D image keeps its rescale and windows in the shared functional groups.
bool VolumeDataSetHelper::SetModalityLut(const ModalityLUTDataType& value) {
    return VisitImage(Overloaded{[&](CtImageDataRow& ct) { ct.m_ImagePixel.m_ModalityLUT = value; },
                                 [&](XRay3DCraniofacialImageDataRow& volume) {
                                     // Only the rescale part of the value has a place in an X-ray
                                     // 3D image; anything else the lookup table carries is not
                                     // stored. A CT image keeps the whole value.
                                     Shared(volume).m_PixelValueTransformation.Item() = value.m_Rescale;
                                 }});
}

bool VolumeDataSetHelper::GetModalityLut(ModalityLUTDataType& value) const {
    if (!m_Valid) {
        return false;
    }
    // Not done through VisitImage, so that a secondary capture or other image row can answer from
    // its pixel attributes too.
    if (auto* volume = AsXRay3D()) {
        const RescaleDataType& rescale = Shared(*volume).m_PixelValueTransformation.Item();
        // A null rescale is not copied, so the caller's value survives and can serve as a preset
        // default. When there is one, just m_Rescale is replaced and the rest of the value stays.
        // The CT branch below follows the same null rule but replaces the whole value.
        if (!rescale.IsNull()) {
            value.m_Rescale = rescale;
        }
    } else if (m_Image->IsOfCategory(DataRowCategory::Image) && !m_Image->m_ImagePixel.m_ModalityLUT.IsNull()) {
        value = m_Image->m_ImagePixel.m_ModalityLUT;
    }
    return true;
}

bool VolumeDataSetHelper::SetVoiLut(const VOILUTDataType& value) {
    return VisitImage(Overloaded{[&](CtImageDataRow& ct) { ct.m_ImagePixel.m_VOILUT = value; },
                                 [&](XRay3DCraniofacialImageDataRow& volume) {
                                     FrameVOILUTDataType& voi = Shared(volume).m_FrameVOILUT.Item();
                                     // Windows and function are the parts the shared group can
                                     // take, so they are copied one by one; a CT image takes the
                                     // value as a whole.
                                     voi.m_Windows = value.m_Windows;
                                     voi.m_Function = value.m_Function;
                                 }});
}

bool VolumeDataSetHelper::GetVoiLut(VOILUTDataType& value) const {
    return VisitImage(Overloaded{[&](CtImageDataRow& ct) { value = ct.m_ImagePixel.m_VOILUT; },
                                 [&](XRay3DCraniofacialImageDataRow& volume) {
                                     const FrameVOILUTDataType& voi = Shared(volume).m_FrameVOILUT.Item();
                                     // Assigned even when the shared group holds none, unlike in
                                     // GetModalityLut, which keeps the caller's value for a null
                                     // rescale. Other parts of the caller's value are left as they
                                     // were.
                                     value.m_Windows = voi.m_Windows;
                                     value.m_Function = voi.m_Function;
                                 }});
}

bool VolumeDataSetHelper::GetWindow(double& center, double& width) const {
    if (!m_Valid) {
        return false;
    }
    // For a row outside the image category, center and width stay as passed although the answer is
    // true, so a caller should give them starting values. GetDimensions answers false in the same
    // case.
    if (!m_Image->IsOfCategory(DataRowCategory::Image)) {
        return true;
    }
    // The number of values the stored bits can hold, as a power of two: 12 bits stored give 4096.
    // It is needed only when no window is stored.
    const double range = std::ldexp(1.0, m_Image->m_ImagePixel.m_BitsStored.GetValue());
    const CoreMultiDataType<WindowDataType, unsigned int>* windows = &m_Image->m_ImagePixel.m_VOILUT.m_Windows;
    bool null = m_Image->m_ImagePixel.m_VOILUT.IsNull();
    // Starts from the pixel attributes and switches both the windows and the null test to the
    // shared group for an X-ray 3D image. The two must come from the same source, or a window
    // could be read where none is.
    if (auto* volume = AsXRay3D()) {
        const FrameVOILUTDataType& voi = Shared(*volume).m_FrameVOILUT.Item();
        windows = &voi.m_Windows;
        null = voi.IsNull();
    }
    if (null) {
        // Without a stored window the full range is shown: with 12 bits stored the center is 2048
        // and the width 4096.
        center = range * 0.5;
        width = range;
    } else {
        // Where several windows are stored, the first one is taken and the others are ignored.
        center = windows->GetValue(0).m_Center.GetValue();
        width = windows->GetValue(0).m_Width.GetValue();
    }
    return true;
}

bool VolumeDataSetHelper::GetAreaDoseProduct(NumberDataType<double>& value) const {
    if (!m_Valid) {
        // Unlike most getters here, this one clears its output on failure, so a dose from an
        // earlier call cannot be mistaken for this volume's.
        value.SetNull();
        return false;
    }
    // Comes from the helper's member, not from the image row. SetAcquisitionParameters writes the
    // row's field and does not touch this member, so the two are separate values.
    value = m_AreaDoseProduct;
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule
