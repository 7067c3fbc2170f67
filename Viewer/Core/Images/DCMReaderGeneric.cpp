/*
 * Reads a DICOM image file in two passes. The first takes window, frame count, positions,
 * orientations, spacing, laterality and view type from the image's data row; the second, run only
 * if the first found all it needs, decodes the pixels frame by frame into images of their own.
 * Both depend on the row being a CT image, with one set of values, or an X-ray 3D craniofacial
 * volume, whose frames may each state their own or fall back on shared ones. The free functions
 * collect these values, name the frames without decoding them and test whether two directions are
 * perpendicular.
 */
#include "Core/Images/DCMReaderGeneric.h"

#include "VolumeLoading/EffectiveSopClass.h"
#include "VolumeLoading/VeloSimpleVolumeDataSetHelper.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataTypes/AnatomicRegion.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "Image/NxCopyBuffer.h"
#include "Image/NxImage.h"
#include "Mesh/MeshAcquisitionInformation.h"
#include "Volume/ImageViewType.h"
#include "Volume/VolumeDataSetHelper.h"

#include <cmath>

namespace VeloCore {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

namespace {

// The category is checked before the cast because static_cast checks nothing itself; a null row or
// one of another category gives null.
ImageDataRow* AsImage(InstanceDataRow* row) {
    return row != nullptr && row->IsOfCategory(DataRowCategory::Image) ? static_cast<ImageDataRow*>(row) : nullptr;
}

// A UID that isn't set becomes an empty string, which Read takes as a failure.
std::string UidText(const UIDDataType& uid) {
    return uid.IsNull() ? std::string() : uid.GetValue();
}

// The CT image's own value once, or per X-ray 3D frame the frame's own where its group has one, else
// the shared one.
template <class List, class Own, class Macro>
bool CollectPerFrame(InstanceDataRow* row, std::vector<List>& values, Own own, Macro macro) {
    // Only a null row fails. A row of any other type adds nothing and still gives true, so callers
    // have to refuse such types themselves, as Read does further down.
    if (row == nullptr)
        return false;
    if (row->GetRowType() == DataRowType::CtImage) {
        values.push_back(own(static_cast<CtImageDataRow&>(*row)));
    } else if (row->GetRowType() == DataRowType::XRay3DCraniofacialImage) {
        auto& volume = static_cast<XRay3DCraniofacialImageDataRow&>(*row);
        // Taken once before the loop, as the fallback for every frame without a value of its own.
        // With three frames of which only the second has one, the list becomes shared, own,
        // shared, so an index into it is the frame's number.
        const List shared = macro(volume.m_SharedFunctionalGroupsSequence.Item());
        const int frames = volume.m_NumberOfFrames.GetValue();
        for (int i = 0; i < frames; ++i) {
            const List& frame = macro(volume.GetPerFrameFunctionalGroups(static_cast<unsigned int>(i)));
            values.push_back(frame.IsNull() ? shared : frame);
        }
    }
    return true;
}

double Value(const NumberDataType<double>& value) {
    return value.GetValue();
}

// (row, column) display codes of a patient orientation code of the scan description.
std::pair<int, int> DisplayCodes(int orientation) {
    switch (orientation) {
    case 1: return {6, 5};
    case 2: return {6, 4};
    case 3: return {7, 5};
    case 4: return {7, 4};
    // The same pair Read starts with, so an orientation without a code looks just like an image
    // that states none.
    default: return {8, 8};
    }
}

} // namespace

DCMReaderGeneric::DCMReaderGeneric() = default;
DCMReaderGeneric::~DCMReaderGeneric() = default;

// Both values are written even when the result is false; they mean something only when it is true.
bool DCMReaderGeneric::GetWindow(double& center, double& width) const {
    center = m_WindowCenter;
    width = m_WindowWidth;
    return m_HasWindow;
}

// Gathers everything it can before it answers: a missing value sets the result to false but
// doesn't stop the reading, so the members are filled as far as the file allows. The result speaks
// of this data only; frames that ReadFrames has to leave out don't change it.
bool DCMReaderGeneric::Read(std::string path) {
    VolumeDataSetHelper helper(false, VeloCore::Dicom::GetEffectiveSopClass(path));
    helper.Load(path);
    m_HasWindow = helper.GetWindow(m_WindowCenter, m_WindowWidth);
    m_FrameCount = helper.GetNumberOfFrames();
    ImageDataRow* image = nullptr;
    if (!helper.GetImageRow(image, -1))
        image = nullptr;
    const std::string uid = image != nullptr ? UidText(image->m_SOPInstanceUID) : std::string();
    bool result = !uid.empty();

    std::vector<ImagePositionDataType> positions;
    // The call stands on the left of && so that the positions are collected even when the result
    // is already false; the other way round it would be skipped.
    result = CollectImagePositions(image, positions) && result;
    for (const ImagePositionDataType& p : positions)
        m_Positions.push_back({Value(p.GetValue(PositionCoordinates::Enum(0))),
                               Value(p.GetValue(PositionCoordinates::Enum(1))),
                               Value(p.GetValue(PositionCoordinates::Enum(2)))});
    std::vector<ImageOrientationDataType> orientations;
    result = CollectImageOrientations(image, orientations) && result;
    for (const ImageOrientationDataType& o : orientations) {
        ImageOrientation entry;
        for (int i = 0; i < 6; ++i)
            entry.values[static_cast<std::size_t>(i)] = Value(o.GetValue(DirectionCosines::Enum(i)));
        m_Orientations.push_back(entry);
    }

    std::pair<int, int> codes(8, 8);
    if (image != nullptr) {
        MeshAcquisitionInformation scan;
        scan.Read(*image);
        codes = DisplayCodes(scan.GetOrientation());
    } else {
        result = false;
    }
    m_RowOrientationCode = codes.first;
    m_ColumnOrientationCode = codes.second;

    AnatomicRegionDataType region;
    CodedStringDataType<Laterality::Enum> laterality;
    // A CT image has no laterality read for it below, so the sides are worked out from this
    // starting value.
    laterality.SetValue(Laterality::Enum(0));
    // Points into the image's row and stays null for other row types. A spacing that is missing or
    // not set leaves m_RowSpacing as it was.
    const PixelSpacingDataType* spacing = nullptr;
    if (image != nullptr && image->GetRowType() == DataRowType::CtImage)
        spacing = &static_cast<CtImageDataRow&>(*image).m_PixelSpacing;
    else if (image != nullptr && image->GetRowType() == DataRowType::XRay3DCraniofacialImage)
        spacing = &static_cast<XRay3DCraniofacialImageDataRow&>(*image)
                       .m_SharedFunctionalGroupsSequence.Item()
                       .m_PixelMeasures.Item()
                       .m_PixelSpacing;
    if (spacing != nullptr && !spacing->IsNull())
        m_RowSpacing = Value(spacing->GetValue(PixelAxes::Row));
    if (image != nullptr && image->GetRowType() == DataRowType::XRay3DCraniofacialImage) {
        const auto& anatomy = static_cast<XRay3DCraniofacialImageDataRow&>(*image)
                                  .m_SharedFunctionalGroupsSequence.Item()
                                  .m_FrameAnatomy.Item();
        region = anatomy.m_AnatomicRegion;
        laterality = anatomy.m_FrameLaterality;
        const auto& volume = static_cast<XRay3DCraniofacialImageDataRow&>(*image);
        // Filled only if the volume states the anatomy per frame; otherwise the list gets no
        // entries and just the shared laterality counts. A frame without a side gets false for
        // both left and right.
        for (std::uint32_t f = 0; volume.FramesStateTheirAnatomy() && f < m_FrameCount; ++f) {
            const CodedStringDataType<Laterality::Enum>& side = volume.GetFrameLaterality(f);
            m_FrameSides.push_back({!side.IsNull() && side.GetValue() == Laterality::Left,
                                    !side.IsNull() && side.GetValue() == Laterality::Right});
        }
    } else if (image == nullptr || image->GetRowType() != DataRowType::CtImage) {
        // This is where other image types are refused, since the two collecting functions accept
        // them with empty lists.
        result = false;
    }
    const AnatomicRegion::Enum regionValue = region.GetEnum();
    m_IsEarOrTmj = regionValue == AnatomicRegion::Ear || regionValue == AnatomicRegion::TemporomandibularJoint;
    m_IsLeft = !laterality.IsNull() && laterality.GetValue() == Laterality::Left;
    m_IsRight = !laterality.IsNull() && laterality.GetValue() == Laterality::Right;

    m_ViewImageType = GetImageViewType(image, m_IsAngular);
    if (image != nullptr && !image->m_PatientOrientation.IsNull()) {
        const PatientOrientationSetDataType& rows = image->m_PatientOrientation.GetValue(DirectionAxes::Row);
        m_PatientOrientationRow = rows.IsNull() ? std::string() : rows.ToString();
    }

    if (result)
        ReadFrames(path, uid);
    return result;
}

// Needs the frame count that Read has set. A frame that can't be read, viewed or copied is left
// out and the next one tried, so m_Images may be shorter than the count; the number at the end of
// the name, not the place in the list, tells the frame. If frame 1 of three fails, the names end
// in .0 and .2.
void DCMReaderGeneric::ReadFrames(const std::string& path, const std::string& uid) {
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
    if (!adapter)
        return;
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    for (std::uint32_t f = 0; f < m_FrameCount; ++f) {
        // A data set of its own per frame: the decoded frames of a large image are not kept together.
        PatientDataSet dataSet;
        DataCollection<InstanceDataRow*> rows;
        const std::int32_t flags = DicomCodecModule::DicomFileDataAdapter::ReadOneFrame;
        const std::int32_t frame = static_cast<std::int32_t>(f), option1 = 1, option2 = 0;
        const SOPClass::Enum own = SOPClass::Unknown;
        if (!adapter->Fill(dataSet, rows, &flags, &frame, &option1, &option2, &own))
            continue;
        ImageDataRow* image = AsImage(rows.GetFirst());
        if (image == nullptr)
            continue;
        // Decided by the first frame alone and taken to hold for the whole file.
        if (f == 0)
            m_IsColor = image->m_ImagePixel.m_SamplesPerPixel.GetValue() == 3;
        FrameContainerDataType::Frame* pixels = image->m_ImagePixel.m_Frames.FindFrame(f);
        if (pixels == nullptr)
            continue;
        const unsigned samples = pixels->GetSamplesPerPixel().GetValue();
        // Only describes the decoded pixels, which belong to this round's data set and go with it;
        // that is why they are copied into an image before being kept.
        NxBuffer2D view(static_cast<int>(pixels->GetColumns().GetValue()), static_cast<int>(pixels->GetRows().GetValue()),
                        samples, pixels->GetBitsStored().GetValue(), pixels->GetRowPitch().GetValue(),
                        !pixels->GetSigned().GetValue());
        // Limited by the samples as well as by MaxPlanes, so a frame with more samples than the
        // view has places can't write past them.
        for (unsigned c = 0; c < samples && c < static_cast<unsigned>(NxBuffer2D::MaxPlanes); ++c)
            view.SetPlane(pixels->GetPlane(c), static_cast<int>(c));
        if (!view.IsValid())
            continue;
        auto copy = std::make_shared<NxImage>();
        if (!copy->Create(view, 0) || !CopyBuffer(tools, &view, copy.get()))
            continue;
        m_Images.push_back({uid + "." + std::to_string(f), copy});
    }
}

// The return type of the second lambda is spelled out as a reference; without it every frame's
// position would be copied just to be tested for null.
bool CollectImagePositions(InstanceDataRow* row, std::vector<ImagePositionDataType>& positions) {
    return CollectPerFrame(
        row, positions, [](CtImageDataRow& ct) { return ct.m_ImagePositionPatient; },
        [](const XRay3DCraniofacialFunctionalGroupsDataType& group) -> const ImagePositionDataType& {
            return group.m_PlanePosition.Item().m_ImagePosition;
        });
}

bool CollectImageOrientations(InstanceDataRow* row, std::vector<ImageOrientationDataType>& orientations) {
    return CollectPerFrame(
        row, orientations, [](CtImageDataRow& ct) { return ct.m_ImageOrientationPatient; },
        [](const XRay3DCraniofacialFunctionalGroupsDataType& group) -> const ImageOrientationDataType& {
            return group.m_PlaneOrientation.Item().m_ImageOrientation;
        });
}

std::vector<std::string> GetFrameNames(const std::string& path, std::string& seriesUid) {
    std::vector<std::string> names;
    VeloSimpleVolumeDataSetHelper helper(path, nullptr);
    // The qualified name calls the base class's version, whatever the derived helper has under the
    // same name.
    if (!helper.VolumeDataSetHelper::ReadHeader(path, 0))
        return names;
    SeriesDataRow* series = nullptr;
    if (helper.GetSeriesRow(series) && series != nullptr)
        seriesUid = UidText(series->m_SeriesInstanceUID);
    ImageDataRow* image = nullptr;
    if (!helper.GetImageRow(image, -1) || AsImage(image) == nullptr)
        return names;
    const std::string uid = UidText(image->m_SOPInstanceUID);
    for (int i = 0; i < image->m_NumberOfFrames.GetValue(); ++i)
        names.push_back(uid + "." + std::to_string(i));
    return names;
}

bool IsOrientationSkewed(const ImagePosition& row, const ImagePosition& column, double& deviation) {
    const double a = std::sqrt(row.x * row.x + row.y * row.y + row.z * row.z);
    const double b = std::sqrt(column.x * column.x + column.y * column.y + column.z * column.z);
    // Directions of almost no length have no angle, so they count as not skewed and leave the
    // deviation untouched. Written with ! so that a length that is not a number ends here too.
    if (!(a > 0.0001) || !(b > 0.0001))
        return false;
    const double cosine = (row.x * column.x + row.y * column.y + row.z * column.z) / (a * b);
    // Rounding can bring the cosine slightly above 1 or below -1, where acos gives no number,
    // hence the limits; the factor turns radians into degrees. For (1, 0, 0) and (0.02, 1, 0) the
    // angle is about 88.85, a deviation of 1.15 and so skewed; with 0.01 it is about 0.57 and not.
    const double angle = std::acos(std::fmax(-1.0, std::fmin(1.0, cosine))) * 57.29577951308232;
    deviation = std::fabs(90.0 - angle);
    return deviation > 1.0;
}

} // namespace VeloCore
