// The reading side of the volume helper: the checks and slice order of a CT series, the places of a
// multi-frame file's frames, the reads of a series, a multi-frame file and a header, and the static
// reads of single DICOM files.
#include "Volume/VolumeDataSetHelper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <system_error>
#include <vector>

#include "DataSet/AreaDoseProduct.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Volume/VolumeGeometry.h"
#include "Volume/VolumeParallel.h"

namespace Orvane::DataModule::DataAdapterModule {

namespace {
constexpr double Tolerance = 0.001;
constexpr int32_t AttributesOnly = 0;
constexpr int32_t AttributesAndCustomData = DicomCodecModule::DicomFileDataAdapter::ReadCustomDataValues;
constexpr int32_t OneFrame = DicomCodecModule::DicomFileDataAdapter::ReadOneFrame;

// One file read into a data set through the own file adapter, as rows of the SOP class (0: the
// file's own).
bool FillFrom(DataAdapter& adapter, DataSet& dataSet, DataCollection<InstanceDataRow*>& instances, int32_t flags,
              SOPClass::Enum sopClass) {
    const int32_t frame = 0, option1 = 1, option2 = 0;
    return adapter.Fill(dataSet, instances, &flags, &frame, &option1, &option2, &sopClass);
}

// The class of the rows a volume's file is read as. An enhanced CT image places, directs and measures
// its frames in the functional groups of an enhanced multi-frame image, as an X-ray 3D image does, and
// rows of its own class (a general image) keep none of them: its volume would lie at no place, in the
// file's order of its frames. It is read as rows of the X-ray 3D class, whose image row holds those
// groups, and so takes its geometry by that class's rules.
SOPClass::Enum RowClassOf(SOPClass::Enum sopClass) {
    return sopClass == SOPClass::EnhancedCTImageStorage ? SOPClass::XRay3DCraniofacialImageStorage : sopClass;
}

// The only instance row of a read when it is an image.
ImageDataRow* SingleImage(DataCollection<InstanceDataRow*>& instances) {
    if (instances.GetCount() != 1) {
        return nullptr;
    }
    InstanceDataRow* row = instances.GetFirst();
    return row != nullptr && row->IsOfCategory(DataRowCategory::Image) ? static_cast<ImageDataRow*>(row) : nullptr;
}

// The series of an instance, with its study and patient found too.
SeriesDataRow* LinkedSeries(PatientDataSet& dataSet, InstanceDataRow* row,
                            PatientDataRow** patientOut = nullptr) {
    PatientDataRow* patient = nullptr;
    StudyDataRow* study = nullptr;
    SeriesDataRow* series = nullptr;
    if (!dataSet.GetPatient(row, patient) || !dataSet.GetStudy(row, study) || !dataSet.GetSeries(row, series)) {
        return nullptr;
    }
    if (patientOut != nullptr) {
        *patientOut = patient;
    }
    return series;
}

// Who a slice is of, as a series' slices must agree: by the Patient ID where both give one, by the name
// where neither does; a slice that gives an ID beside one that gives none tells of no other patient. The
// texts are kept as stored (a conversion of each slice's would load the character set converters into a
// load that needs none), the name only where no ID is given.
struct PatientOf {
    PatientOf() = default;
    explicit PatientOf(const PatientDataRow& row)
        : hasId(!row.m_PatientID.IsNull()), id(hasId ? row.m_PatientID.ToString() : std::string()),
          name(hasId ? std::string() : row.m_PatientName.ToString()) {}
    bool operator==(const PatientOf& other) const {
        if (hasId && other.hasId) {
            return id == other.id;
        }
        return hasId || other.hasId || name == other.name;
    }
    bool hasId = false;
    std::string id;
    std::string name;
};

// A stored text as a message may show it whatever its character set: its bytes outside ASCII as "?".
std::string Shown(std::string text) {
    for (char& c : text) {
        c = static_cast<unsigned char>(c) < 0x80 ? c : '?';
    }
    return text;
}

std::string DescribePatients(const PatientOf& slice, const PatientOf& series) {
    if (slice.hasId || series.hasId) {
        return "its Patient ID is '" + Shown(slice.id) + "', the series' '" + Shown(series.id) + "'";
    }
    return "its patient's name is '" + Shown(slice.name) + "', the series' '" + Shown(series.name) + "'";
}

// A length as a clinician reads it: three significant digits, "." as the point.
std::string Length(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 3);
    return std::string(text, written.ptr);
}

std::string Millimetres(double value) {
    return Length(value) + " mm";
}

// Two neighbouring slices that are not one slice thickness apart: slices missing between them when the
// gap is a whole number of thicknesses, else a spacing that changes there.
std::string DescribeGap(const std::string& before, const std::string& after, double step, double thickness) {
    const double slices = thickness > 0 ? std::round(step / thickness) : 0;
    const std::string apart =
        " (" + Millimetres(step) + " apart, where the slices are " + Millimetres(thickness) + " thick)";
    if (slices >= 2 && std::fabs(step - slices * thickness) < Tolerance) {
        const int missing = static_cast<int>(slices) - 1;
        return (missing == 1 ? std::string("A slice is") : std::to_string(missing) + " slices are") +
               " missing between " + before + " and " + after + apart;
    }
    return "The spacing between slices changes between " + before + " and " + after + apart;
}

// A slice one thickness on from the one before it, but moved within its plane too: a stack sheared, as
// a tilted gantry's positions give it.
std::string DescribeShift(const std::string& before, const std::string& after,
                          const std::array<double, 3>& from, const std::array<double, 3>& to,
                          const std::array<double, 3>& normal, double step) {
    double offset = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const double within = to[axis] - from[axis] - step * normal[axis];
        offset += within * within;
    }
    return "The series is tilted: " + after + " lies " + Millimetres(std::sqrt(offset)) +
           " within its plane off the slice before it, " + before;
}

double Spacing(const PixelSpacingDataType& spacing, int axis) {
    return spacing.GetValue(PixelAxes::Enum(axis)).GetValue();
}

// A slice's pixels as a clinician reads them: across, then down ("0.3 mm", or "0.3 x 0.4 mm" where they
// are not square).
std::string PixelSize(double across, double down) {
    return across == down ? Millimetres(across) : Length(across) + " x " + Millimetres(down);
}

bool SameGeometry(const NumberDataType<int>& value, const NumberDataType<int>& reference) {
    return !value.IsNull() && value.GetValue() == reference.GetValue();
}

// A rescale value, with its default where the image holds none.
double RescaleValue(const NumberDataType<double>& value, double otherwise) {
    return value.IsNull() ? otherwise : value.GetValue();
}

// Whether a slice lies straight on from the one before, `step` along the normal: a volume stacks its
// slices along the normal of its first, so a slice moved within its plane too (a stack sheared, as a
// tilted gantry's positions give with an untilted orientation) would be shown out of its place.
bool AlongNormal(const std::array<double, 3>& position, const std::array<double, 3>& previous,
                 const std::array<double, 3>& normal, double step) {
    double offset = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const double within = position[axis] - previous[axis] - step * normal[axis];
        offset += within * within;
    }
    return std::sqrt(offset) < Tolerance;
}

// The places of the frames of an X-ray 3D image that give their own, in frame order: as many as the
// file's groups give, whatever frame count it claims.
std::vector<std::array<double, 3>> OwnFramePlaces(const XRay3DCraniofacialImageDataRow& volume,
                                                  int32_t frames) {
    std::vector<std::array<double, 3>> positions;
    for (const auto& [index, groups] : volume.m_PerFrameFunctionalGroupsSequence.GetValues()) {
        if (static_cast<int64_t>(index) >= frames) {
            break;
        }
        const ImagePositionDataType& position = groups.m_PlanePosition.Item().m_ImagePosition;
        if (!position.IsNull()) {
            positions.push_back(PositionOf(position));
        }
    }
    return positions;
}

double Along(const std::array<double, 3>& position, const std::array<double, 3>& normal) {
    return position[0] * normal[0] + position[1] * normal[1] + position[2] * normal[2];
}

// Frames by their places along the normal, from the lowest, frames at one place as the file orders
// them; none when a place is no number.
std::vector<uint32_t> OrderAlong(const std::vector<std::array<double, 3>>& positions,
                                 const std::array<double, 3>& normal) {
    std::vector<double> along(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        along[i] = Along(positions[i], normal);
        if (!std::isfinite(along[i])) {
            return {};
        }
    }
    std::vector<uint32_t> order(positions.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&along](uint32_t a, uint32_t b) { return along[a] < along[b]; });
    return order;
}

// Equal but for the rounding of decimal texts.
bool SameNumber(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}
} // namespace

bool VolumeDataSetHelper::IsSigned(const ImagePixelDataType& pixels) {
    return !pixels.m_PixelRepresentation.IsNull() &&
           pixels.m_PixelRepresentation.GetValue() == PixelRepresentation::TwosComplement;
}

bool VolumeDataSetHelper::FitsSamples(const ImagePixelDataType& pixels, int32_t bitsStored, bool isSigned) {
    return IsSigned(pixels) == isSigned && !pixels.m_BitsStored.IsNull() && pixels.m_BitsStored.GetValue() >= 1 &&
           pixels.m_BitsStored.GetValue() <= bitsStored;
}

bool VolumeDataSetHelper::SameRescale(const RescaleDataType& rescale, const RescaleDataType& reference) {
    return SameNumber(RescaleValue(rescale.m_Slope, 1.0), RescaleValue(reference.m_Slope, 1.0)) &&
           SameNumber(RescaleValue(rescale.m_Intercept, 0.0), RescaleValue(reference.m_Intercept, 0.0));
}

bool VolumeDataSetHelper::IsSupportedSopClass(const SOPClass::Enum& sopClass) {
    return sopClass == SOPClass::CTImageStorage || sopClass == SOPClass::EnhancedCTImageStorage ||
           sopClass == SOPClass::XRay3DCraniofacialImageStorage;
}

bool VolumeDataSetHelper::IsLoadableSopClass(const SOPClass::Enum& sopClass) {
    return IsSupportedSopClass(sopClass) || sopClass == SOPClass::SecondaryCaptureImageStorage;
}

bool VolumeDataSetHelper::IsIsotropic(double xSpacing, double ySpacing, double thickness, double tolerance) {
    return std::fabs(xSpacing - thickness) <= tolerance && std::fabs(ySpacing - thickness) <= tolerance;
}

bool VolumeDataSetHelper::FilterFiles(const FileList& files, FileList& sorted, int32_t flags) {
    sorted.clear();
    // Each filtering judges its own files: a failure of an earlier one does not stop this one.
    m_Status = StatusOk;
    m_StatusText.clear();
    m_HeaderFiles.clear();
    if (files.empty()) {
        m_Status = StatusNoFile;
        return false;
    }
    if (!IsSupportedSopClass(m_SOPClass)) {
        m_Status = StatusUnsupportedClass;
        return false;
    }
    std::array<double, 3> normal{};
    double thickness = 0;
    // The first file's series, when it names one, and its patient.
    std::string reference;
    bool hasReference = false;
    PatientOf patient;
    bool isotropic = true;
    // The first slice whose voxels are no cubes, told once every file is judged.
    std::string notIsotropic;
    struct Slice {
        std::string path;
        std::array<double, 3> position;
    };
    std::map<double, Slice> slices;
    // The files of other series, by their places along the normal: one found where the series has a
    // gap is named as the slice that does not belong there.
    struct Stranger {
        std::string path;
        PatientOf patient;
    };
    std::multimap<double, Stranger> strangers;
    const int32_t total = static_cast<int32_t>(files.size());
    // The headers are read on all cores, and each is reduced there to what the judging needs and
    // freed: the judging runs in file order on this thread, where the progress and the cancel are,
    // and freeing a header's rows here made this thread the slowest step of the filtering.
    struct Header {
        bool read = false;
        bool ct = false;
        bool linked = false;
        // Its text only: a copy of the row's UID would make the default UID it carries.
        bool hasSeriesUid = false;
        std::string seriesUid;
        PatientOf patient;
        std::array<double, 6> orientation{};
        double thickness = 0;
        double rowSpacing = 0;
        double columnSpacing = 0;
        int32_t rows = 0;
        int32_t columns = 0;
        std::array<double, 3> position{};
        // The file the header came from.
        bool identified = false;
        FileHeadCache::Identity file;
    };
    // The size of a slice and of its pixels, as its refusal tells them.
    const auto size = [](const Header& header) {
        return std::to_string(header.columns) + " columns x " + std::to_string(header.rows) + " rows of " +
               PixelSize(header.rowSpacing, header.columnSpacing) + " pixels";
    };
    std::vector<Header> headers(static_cast<std::size_t>(total));
    // The files of the series, in file order.
    std::vector<int32_t> members;
    const auto judge = [&](int32_t i) {
        const Header& header = headers[static_cast<std::size_t>(i)];
        const std::string& path = files[static_cast<std::size_t>(i)];
        if (!header.read) {
            m_Status = StatusUnreadable;
            return false;
        }
        if (!header.ct) {
            m_Status = StatusNotCt;
            return false;
        }
        if (!header.linked) {
            m_Status = StatusUnreadable;
            return false;
        }
        if (i == 0) {
            normal = SliceNormal(header.orientation);
            thickness = header.thickness;
            reference = header.seriesUid;
            hasReference = header.hasSeriesUid;
            patient = header.patient;
        }
        const std::array<double, 3>& position = header.position;
        const double distance = position[0] * normal[0] + position[1] * normal[1] + position[2] * normal[2];
        const bool sameSeries = header.hasSeriesUid && hasReference && header.seriesUid == reference;
        if (sameSeries) {
            // A series names one patient: a slice of another one under its UID would be shown as this
            // patient's.
            if (!(header.patient == patient)) {
                m_Status = StatusUnreadable;
                m_StatusText = path + " is of another patient than the series: " +
                               DescribePatients(header.patient, patient);
                return false;
            }
            // A volume's slices are all of one size, judged once every slice is read.
            members.push_back(i);
            // Every slice of the volume must be isotropic, not only the last file read; the first that is
            // not is named.
            if ((flags & IsotropicVoxels) != 0 &&
                !IsIsotropic(header.rowSpacing, header.columnSpacing, thickness, Tolerance) && isotropic) {
                isotropic = false;
                notIsotropic = "The voxels of " + path + " are no cubes: its pixels are " +
                               PixelSize(header.rowSpacing, header.columnSpacing) + ", where the series' slices are " +
                               Millimetres(thickness) + " thick";
            }
            if (slices.emplace(distance, Slice{path, position}).second && header.identified) {
                m_HeaderFiles[path] = header.file;
            }
        } else if (std::isfinite(distance)) {
            strangers.emplace(distance, Stranger{path, header.patient});
        }
        if (!OnFilterProgress(i + 1, total)) {
            m_Status = StatusCancelled;
            return false;
        }
        return true;
    };
    bool judged = true;
    VolumeParallel::ForOrderedByCaller(
        total,
        [&](int i, int) {
            Header& header = headers[static_cast<std::size_t>(i)];
            std::unique_ptr<DataAdapter> adapter =
                CreateDataAdapter(DataAdapterType::VantelFile, files[static_cast<std::size_t>(i)]);
            PatientDataSet dataSet;
            DataCollection<InstanceDataRow*> instances;
            if (!adapter || !FillFrom(*adapter, dataSet, instances, AttributesOnly, m_SOPClass) ||
                instances.GetFirst() == nullptr)
                return;
            header.read = true;
            if (const auto* file = dynamic_cast<const DicomCodecModule::DicomFileDataAdapter*>(adapter.get()))
                header.identified = file->GetFileIdentity(header.file);
            InstanceDataRow* row = instances.GetFirst();
            header.ct = row->GetRowType() == DataRowType::CtImage;
            if (!header.ct)
                return;
            PatientDataRow* patientRow = nullptr;
            const SeriesDataRow* series = LinkedSeries(dataSet, row, &patientRow);
            header.linked = series != nullptr;
            if (!header.linked)
                return;
            const auto& slice = static_cast<const CtImageDataRow&>(*row);
            header.hasSeriesUid = !series->m_SeriesInstanceUID.IsNull();
            if (header.hasSeriesUid)
                header.seriesUid = series->m_SeriesInstanceUID.GetValue();
            header.patient = PatientOf(*patientRow);
            header.orientation = OrientationOf(slice.m_ImageOrientationPatient);
            header.thickness = slice.m_SliceThickness.GetValue();
            header.rowSpacing = Spacing(slice.m_PixelSpacing, 1);
            header.columnSpacing = Spacing(slice.m_PixelSpacing, 0);
            const ImagePixelDataType& pixels = slice.m_ImagePixel;
            header.rows = pixels.m_Rows.IsNull() ? 0 : pixels.m_Rows.GetValue();
            header.columns = pixels.m_Columns.IsNull() ? 0 : pixels.m_Columns.GetValue();
            header.position = PositionOf(slice.m_ImagePositionPatient);
        },
        [&](int i) { return judged = judge(i); });
    if (!judged) {
        return false;
    }
    // The size most of the series' slices share is the series' (the first file's where as many share
    // another): the first slice of another size is named, the first file given among them.
    std::map<std::pair<int32_t, int32_t>, int32_t> sizes;
    const auto sizeOf = [&headers](int32_t i) {
        const Header& header = headers[static_cast<std::size_t>(i)];
        return std::make_pair(header.columns, header.rows);
    };
    for (const int32_t i : members) {
        ++sizes[sizeOf(i)];
    }
    if (sizes.size() > 1) {
        auto shared = sizes.find(sizeOf(members.front()));
        for (auto other = sizes.begin(); other != sizes.end(); ++other) {
            if (other->second > shared->second) {
                shared = other;
            }
        }
        const auto odd = std::find_if(members.begin(), members.end(),
                                      [&](int32_t i) { return sizeOf(i) != shared->first; });
        const auto like = std::find_if(members.begin(), members.end(),
                                       [&](int32_t i) { return sizeOf(i) == shared->first; });
        m_Status = StatusUnreadable;
        m_StatusText = files[static_cast<std::size_t>(*odd)] + " is of another size than the series: " +
                       size(headers[static_cast<std::size_t>(*odd)]) + ", where " +
                       files[static_cast<std::size_t>(*like)] + " has " +
                       size(headers[static_cast<std::size_t>(*like)]);
        return false;
    }
    if (!isotropic) {
        m_Status = StatusNotIsotropic;
        // A lone slice is told by what it is, one image, where the input is checked.
        if (total > 1)
            m_StatusText = notIsotropic;
        return false;
    }
    const int32_t count = static_cast<int32_t>(slices.size());
    int32_t j = 0;
    double previous = 0;
    const Slice* before = nullptr;
    for (const auto& [distance, slice] : slices) {
        if ((flags & RegularSpacing) != 0 && before != nullptr) {
            const double step = distance - previous;
            const bool even = std::fabs(previous + thickness - distance) < Tolerance;
            if (!even || !AlongNormal(slice.position, before->position, normal, step)) {
                m_Status = StatusIrregularSpacing;
                m_StatusText = even ? DescribeShift(before->path, slice.path, before->position,
                                                    slice.position, normal, step)
                                    : DescribeGap(before->path, slice.path, step, thickness);
                // A file of another series at the place of the missing slice is named, with why it is
                // not one of these.
                const auto stranger = strangers.upper_bound(previous + Tolerance);
                if (!even && stranger != strangers.end() && stranger->first < distance - Tolerance) {
                    m_StatusText += "; " + stranger->second.path + " lies there but " +
                                    (stranger->second.patient == patient
                                         ? std::string("is of another series")
                                         : "is of another patient: " +
                                               DescribePatients(stranger->second.patient, patient));
                }
                return false;
            }
        }
        sorted.push_back(slice.path);
        if (!OnFilterProgress(j, count)) {
            m_Status = StatusCancelled;
            return false;
        }
        previous = distance;
        before = &slice;
        ++j;
    }
    return m_Status >= 0;
}

bool VolumeDataSetHelper::CheckFrameSpacing(const std::string& path) {
    const XRay3DCraniofacialImageDataRow* volume = AsXRay3D();
    if (volume == nullptr || m_Image->m_NumberOfFrames.IsNull()) {
        return true;
    }
    const int32_t frames = m_Image->m_NumberOfFrames.GetValue();
    // A file gives the places of all its frames or of none.
    const std::vector<std::array<double, 3>> positions = OwnFramePlaces(*volume, frames);
    bool even = positions.empty();
    std::string why;
    if (!even && positions.size() != static_cast<std::size_t>(frames)) {
        why = "The DICOM file " + path + " gives the places of " + std::to_string(positions.size()) +
              " of its " + std::to_string(frames) + " frames";
    } else if (!even) {
        // The orientation and thickness the volume is shown with.
        OrientationList orientation;
        GetImageOrientation(orientation);
        const std::array<double, 3> normal = SliceNormal(OrientationOf(orientation));
        SpacingList spacing;
        GetVoxelSpacing(spacing);
        const double thickness = spacing.GetValue(2).GetValue();
        const std::vector<uint32_t> order = OrderAlong(positions, normal);
        even = order.size() == positions.size();
        if (!even) {
            why = "The DICOM file " + path + " gives its frames places that are no numbers";
        }
        for (std::size_t i = 1; i < order.size() && even; ++i) {
            const std::array<double, 3>& position = positions[order[i]];
            const std::array<double, 3>& previous = positions[order[i - 1]];
            const double step = Along(position, normal) - Along(previous, normal);
            const bool stepped = std::fabs(step - thickness) < Tolerance;
            even = stepped && AlongNormal(position, previous, normal, step);
            // The frames as a user counts them, from 1.
            const std::string before = std::to_string(order[i - 1] + 1), after = std::to_string(order[i] + 1);
            if (!stepped) {
                why = DescribeGap("frames " + before, after + " of " + path, step, thickness);
            } else if (!even) {
                why = DescribeShift("frame " + before, "frame " + after + " of " + path, previous, position,
                                    normal, step);
            }
        }
    }
    if (!even) {
        m_Status = StatusIrregularSpacing;
        m_StatusText = why;
        Invalidate();
        m_AreaDoseProduct.SetNull();
    }
    return even;
}

std::vector<uint32_t> VolumeDataSetHelper::GetFrameOrder() const {
    const XRay3DCraniofacialImageDataRow* volume = AsXRay3D();
    if (volume == nullptr || m_Image->m_NumberOfFrames.IsNull()) {
        return {};
    }
    const int32_t frames = m_Image->m_NumberOfFrames.GetValue();
    const std::vector<std::array<double, 3>> positions = OwnFramePlaces(*volume, frames);
    if (positions.empty() || positions.size() != static_cast<std::size_t>(frames)) {
        return {};
    }
    OrientationList orientation;
    GetImageOrientation(orientation);
    return OrderAlong(positions, SliceNormal(OrientationOf(orientation)));
}

bool VolumeDataSetHelper::HasCubicFrameVoxels() const {
    if (AsXRay3D() == nullptr) {
        return true;
    }
    SpacingList spacing;
    GetVoxelSpacing(spacing);
    return IsIsotropic(spacing.GetValue(0).GetValue(), spacing.GetValue(1).GetValue(), spacing.GetValue(2).GetValue(),
                       Tolerance);
}

std::string VolumeDataSetHelper::DescribeFrameVoxels(const std::string& path) const {
    SpacingList spacing;
    GetVoxelSpacing(spacing);
    return "The voxels of " + path + " are no cubes: its pixels are " +
           PixelSize(spacing.GetValue(0).GetValue(), spacing.GetValue(1).GetValue()) +
           ", where its frames are " + Millimetres(spacing.GetValue(2).GetValue()) + " thick";
}

unsigned int VolumeDataSetHelper::GetFirstSliceFrame() const {
    const std::vector<uint32_t> order = GetFrameOrder();
    return order.empty() ? 0 : order.front();
}

bool VolumeDataSetHelper::ReadHeaderRows(const std::string& path, std::unique_ptr<DataAdapter>& adapter,
                                         DataCollection<InstanceDataRow*>& instances, bool anyLoadableClass) {
    if (m_Build || !(anyLoadableClass ? IsLoadableSopClass(m_SOPClass) : IsSupportedSopClass(m_SOPClass))) {
        return false;
    }
    adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
    // A file loaded as one image keeps the rows of its own class; a volume's reads take the rows that
    // hold its geometry.
    const SOPClass::Enum rowClass = anyLoadableClass ? m_SOPClass : RowClassOf(m_SOPClass);
    // The rows of a file whose header the filtering read come from that file, or from none.
    const bool filtered = m_HeaderFiles.count(path) > 0;
    DicomCodecModule::DicomFileDataAdapter* file = HoldToHeaderFile(adapter.get(), path);
    if (!adapter || !FillFrom(*adapter, m_DataSet, instances, AttributesAndCustomData, rowClass)) {
        if (file != nullptr &&
            file->GetError().GetCode() == DicomCodecModule::DicomFileDataAdapter::FileChanged) {
            m_StatusText = file->GetError().GetMessage();
        }
        return false;
    }
    // The adapter's later reads (the frames of a multi-frame file) are held to the file read here.
    FileHeadCache::Identity identity;
    if (file != nullptr && !filtered && file->GetFileIdentity(identity)) {
        m_HeaderFiles[path] = identity;
        file->RequireFile(identity);
    }
    return TakeHeaderRows(instances);
}

DicomCodecModule::DicomFileDataAdapter* VolumeDataSetHelper::HoldToHeaderFile(DataAdapter* adapter,
                                                                              const std::string& path) const {
    auto* file = dynamic_cast<DicomCodecModule::DicomFileDataAdapter*>(adapter);
    const auto header = m_HeaderFiles.find(path);
    if (file != nullptr && header != m_HeaderFiles.end()) {
        file->RequireFile(header->second);
    }
    return file;
}

bool VolumeDataSetHelper::TakeHeaderRows(DataCollection<InstanceDataRow*>& instances) {
    ImageDataRow* image = SingleImage(instances);
    if (image == nullptr) {
        return false;
    }
    PatientDataRow* patient = nullptr;
    StudyDataRow* study = nullptr;
    SeriesDataRow* series = nullptr;
    EquipmentDataRow* equipment = nullptr;
    if (!m_DataSet.GetPatient(image, patient) || !m_DataSet.GetStudy(image, study) ||
        !m_DataSet.GetSeries(image, series) || !m_DataSet.GetEquipment(series, equipment)) {
        return false;
    }
    m_Patient = patient;
    m_Study = study;
    m_Series = series;
    m_Equipment = equipment;
    m_Image = image;
    m_Valid = true;
    return true;
}

bool VolumeDataSetHelper::FailRead(std::unique_ptr<DataAdapter>& adapter, bool aborted) {
    OnLoadFailed(StatusUnreadable);
    adapter.reset();
    Invalidate();
    m_AreaDoseProduct.SetNull();
    if (aborted) {
        OnLoadAborted();
    }
    return false;
}

bool VolumeDataSetHelper::ReadSeries(const FileList& files, int32_t flags) {
    FileList sorted;
    if (!FilterFiles(files, sorted, flags)) {
        OnLoadFailed(m_Status);
        return false;
    }
    m_AreaDoseProduct.SetNull();
    const int32_t count = static_cast<int32_t>(sorted.size());
    std::unique_ptr<DataAdapter> adapter;
    DataCollection<InstanceDataRow*> header;
    if (sorted.empty() || !ReadHeaderRows(sorted.front(), adapter, header)) {
        return FailRead(adapter, true);
    }
    const ImagePixelDataType& reference = m_Image->m_ImagePixel;
    if (!CreateVolume(reference.m_Columns.GetValue(), reference.m_Rows.GetValue(), count,
                      reference.m_BitsStored.GetValue(), reference.m_PixelRepresentation)) {
        return FailRead(adapter, true);
    }
    header.Clear();
    adapter.reset();
    for (int32_t i = 0; i < count; ++i) {
        PatientDataSet slices;
        DataCollection<InstanceDataRow*> instances;
        const std::string& path = sorted[static_cast<std::size_t>(i)];
        adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
        HoldToHeaderFile(adapter.get(), path);
        if (!adapter || !FillFrom(*adapter, slices, instances, OneFrame, m_SOPClass)) {
            return FailRead(adapter, true);
        }
        ImageDataRow* slice = SingleImage(instances);
        if (slice == nullptr) {
            return FailRead(adapter, true);
        }
        const ImagePixelDataType& pixels = slice->m_ImagePixel;
        if (!SameGeometry(pixels.m_Rows, reference.m_Rows) || !SameGeometry(pixels.m_Columns, reference.m_Columns) ||
            !SameGeometry(pixels.m_BitsAllocated, reference.m_BitsAllocated) ||
            !FitsSamples(pixels, reference.m_BitsStored.GetValue(), IsSigned(reference)) ||
            !SameRescale(pixels.m_ModalityLUT.m_Rescale, reference.m_ModalityLUT.m_Rescale)) {
            return FailRead(adapter, true);
        }
        FrameContainerDataType::Frame* frame = slice->m_ImagePixel.m_Frames.FindFrame(0);
        if (frame == nullptr || frame->IsIncomplete() ||
            !SetFrame(static_cast<unsigned int>(i), frame->GetPlane(0), static_cast<int32_t>(frame->GetDataSize()))) {
            return FailRead(adapter, true);
        }
        instances.Clear();
        adapter.reset();
    }
    UpdateAreaDoseProduct(count);
    OnLoadCompleted();
    return true;
}

bool VolumeDataSetHelper::ReadMultiFrame(const std::string& path, int32_t flags) {
    m_AreaDoseProduct.SetNull();
    std::unique_ptr<DataAdapter> adapter;
    DataCollection<InstanceDataRow*> header;
    if (!ReadHeaderRows(path, adapter, header)) {
        return FailRead(adapter, true);
    }
    const int32_t frames = m_Image->m_NumberOfFrames.GetValue();
    if ((flags & IsotropicVoxels) != 0 && !HasCubicFrameVoxels()) {
        return FailRead(adapter, true);
    }
    if ((flags & RegularSpacing) != 0 && !CheckFrameSpacing(path)) {
        OnLoadFailed(m_Status);
        adapter.reset();
        return false;
    }
    auto* file = dynamic_cast<DicomCodecModule::DicomFileDataAdapter*>(adapter.get());
    const ImagePixelDataType& pixels = m_Image->m_ImagePixel;
    if (file == nullptr || frames < 0 ||
        !CreateVolume(pixels.m_Columns.GetValue(), pixels.m_Rows.GetValue(), frames, pixels.m_BitsStored.GetValue(),
                      pixels.m_PixelRepresentation)) {
        return FailRead(adapter, true);
    }
    const std::vector<uint32_t> order = GetFrameOrder();
    for (int32_t i = 0; i < frames; ++i) {
        const uint32_t slice = static_cast<uint32_t>(i);
        const uint32_t index = order.empty() ? slice : order[slice];
        if (!file->ReadFrames(*m_Image, OneFrame, index, 1, 0)) {
            return FailRead(adapter, true);
        }
        FrameContainerDataType::Frame* frame = m_Image->m_ImagePixel.m_Frames.FindFrame(index);
        if (frame == nullptr || frame->IsIncomplete() ||
            !SetFrame(slice, frame->GetPlane(0), static_cast<int32_t>(frame->GetDataSize()))) {
            return FailRead(adapter, true);
        }
        frame->Clear();
    }
    UpdateAreaDoseProduct(frames);
    OnLoadCompleted();
    adapter.reset();
    return true;
}

bool VolumeDataSetHelper::ReadHeader(const std::string& path, int32_t frameCount) {
    std::unique_ptr<DataAdapter> adapter;
    DataCollection<InstanceDataRow*> header;
    if (!ReadHeaderRows(path, adapter, header)) {
        return FailRead(adapter, false);
    }
    UpdateAreaDoseProduct(frameCount);
    adapter.reset();
    return true;
}

bool VolumeDataSetHelper::Load(const std::string& path) {
    std::unique_ptr<DataAdapter> adapter;
    DataCollection<InstanceDataRow*> header;
    if (!ReadHeaderRows(path, adapter, header, true)) {
        return FailRead(adapter, false);
    }
    return true;
}

bool VolumeDataSetHelper::ReadSeriesHeader(const FileList& files, const bool& validate) {
    m_AreaDoseProduct.SetNull();
    std::size_t count = files.size();
    if (validate) {
        FileList sorted;
        if (!FilterFiles(files, sorted, 255)) {
            OnLoadFailed(m_Status);
            return false;
        }
        count = sorted.size();
    }
    std::unique_ptr<DataAdapter> adapter;
    DataCollection<InstanceDataRow*> header;
    if (count == 0 || files.empty() || !ReadHeaderRows(files.front(), adapter, header)) {
        return FailRead(adapter, false);
    }
    UpdateAreaDoseProduct(static_cast<int32_t>(count));
    header.Clear();
    adapter.reset();
    return true;
}

bool VolumeDataSetHelper::ReadFirstHeader(DicomCodecModule::DicomFileDataAdapter& openFile, int32_t& frameCount) {
    frameCount = 0;
    m_AreaDoseProduct.SetNull();
    DataCollection<InstanceDataRow*> header;
    // The same checks and rows as ReadHeaderRows, from the file already open.
    const bool read = !m_Build && IsSupportedSopClass(m_SOPClass) &&
                      openFile.FillOpened(m_DataSet, header, AttributesAndCustomData, RowClassOf(m_SOPClass)) &&
                      TakeHeaderRows(header);
    openFile.Close(nullptr);
    if (!read || m_Image->m_NumberOfFrames.IsNull() || m_Image->m_NumberOfFrames.GetValue() < 1) {
        Invalidate();
        return false;
    }
    frameCount = m_Image->m_NumberOfFrames.GetValue();
    header.Clear();
    return true;
}

bool VolumeDataSetHelper::UpdateAreaDoseProduct(int32_t frameCount) {
    m_AreaDoseProduct.SetNull();
    if (!m_Valid) {
        return false;
    }
    NumberDataType<unsigned int> count;
    count.SetValue(static_cast<unsigned int>(frameCount));
    return ComputeAreaDoseProduct(m_Image, count, m_AreaDoseProduct);
}

bool VolumeDataSetHelper::ComputeAreaDoseProduct(const ImageDataRow* row, const NumberDataType<unsigned int>& frameCount,
                                                 NumberDataType<double>& value) {
    return Orvane::DataModule::GetAreaDoseProduct(row, frameCount, value);
}

bool VolumeDataSetHelper::ComputeAreaDoseProduct(const ImageDataRow* row, NumberDataType<double>& value) {
    return Orvane::DataModule::GetAreaDoseProduct(row, value);
}

int VolumeDataSetHelper::AxisToOrientationCode(const std::array<double, 3>& axis) {
    const struct {
        std::array<double, 3> axis;
        int code;
    } codes[] = {{{1, 0, 0}, 4},  {{-1, 0, 0}, 3}, {{0, 1, 0}, 2},
                 {{0, -1, 0}, 1}, {{0, 0, 1}, 5},  {{0, 0, -1}, 6}};
    for (const auto& entry : codes) {
        if (entry.axis == axis) {
            return entry.code;
        }
    }
    return 0;
}

bool VolumeDataSetHelper::ListDicomFiles(const std::string& folder, FileList& files) {
    files.clear();
    std::error_code error;
    std::filesystem::directory_iterator entry(FileUtilsUTF8::Utf8ToPath(folder), error);
    if (error) {
        return false;
    }
    const std::string extension = ".dcm";
    for (std::filesystem::directory_iterator end; entry != end; entry.increment(error)) {
        if (error) {
            break;
        }
        const std::string name = FileUtilsUTF8::PathToUtf8(entry->path().filename());
        if (name.size() >= extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
            files.push_back(FileUtilsUTF8::JoinPath(folder, name));
        }
    }
    return true;
}

unsigned int VolumeDataSetHelper::ReadNumberOfFrames(const std::string& path) {
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    if (!adapter || !FillFrom(*adapter, dataSet, instances, AttributesOnly, SOPClass::Unknown)) {
        return 0;
    }
    const ImageDataRow* image = SingleImage(instances);
    if (image == nullptr || image->m_NumberOfFrames.GetValue() < 0) {
        return 0;
    }
    return static_cast<unsigned int>(image->m_NumberOfFrames.GetValue());
}

bool VolumeDataSetHelper::ReadSeriesInstanceUid(const std::string& path, UIDDataType& uid) {
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    if (!adapter || !FillFrom(*adapter, dataSet, instances, AttributesOnly, SOPClass::Unknown)) {
        return false;
    }
    ImageDataRow* image = SingleImage(instances);
    const SeriesDataRow* series = image != nullptr ? LinkedSeries(dataSet, image) : nullptr;
    if (series == nullptr) {
        return false;
    }
    uid = series->m_SeriesInstanceUID;
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule
