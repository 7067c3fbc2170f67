/*
 * Builds derived DICOM data sets from a source volume's header and new pixels, and saves them. A
 * writer goes through one fixed sequence: Init finds the source header and creates an empty data
 * set, SetVolume or SetImages fills it, CopyAttributes carries the source's records over with the
 * request's changes, and Save or ReleaseDataSet delivers it. ExportVolume runs the sequence to a
 * file on the process-wide writer, while CreateDataSets uses a fresh writer per item and leaves
 * the data sets in the items. Writers share a kept source header and the application identity,
 * which have a lock each.
 */
#include "VolumeLoading/DCMWriter.h"

#include "VolumeLoading/DerivedVolumeRules.h"
#include "VolumeLoading/VeloSimpleVolumeDataSetHelper.h"

#include "DataSet/DataRowType.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/ScEquipmentDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/ScSeriesDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/SoftwareVersionEntry.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataTypes/AnatomicModifier.h"
#include "DataTypes/AnatomicRegion.h"
#include "DataTypes/UIDGenerator.h"
#include "DicomFile/TypedElementValues.h"
#include "DicomFile/VantelDirectoryRecord.h"
#include "Mesh/MeshAcquisitionInformation.h"

#include "FileUtils/FileUtilsUTF8.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

namespace VeloCore::Dicom {

namespace {

using ImageKind = DerivedVolumeRules::ImageKind;

// The pointer has no lock of its own, so calls that create, use or reset the process-wide writer
// must not overlap.
std::unique_ptr<DCMWriter>& ProcessWriter() {
    static std::unique_ptr<DCMWriter> writer;
    return writer;
}

// A static inside a function is built on first use, so the lock is ready even for a caller that
// runs during static initialisation.
std::mutex& IdentityLock() {
    static std::mutex lock;
    return lock;
}

// To be touched with IdentityLock held; both accessors copy the whole structure under it, so a
// reader gets no mix of two identities.
ApplicationIdentity& Identity() {
    static ApplicationIdentity identity;
    return identity;
}

// The header KeepSourceHeader keeps, with its file's path; its lock is held by a writer reading it.
struct KeptHeader {
    // Compared with a request's source file as plain text, so another spelling of the same path
    // does not match.
    std::string path;
    // Shared, so that a writer which took the header in Init keeps it alive when KeepSourceHeader
    // replaces or drops it.
    std::shared_ptr<VeloSimpleVolumeDataSetHelper> header;
};

// Taken briefly to swap or look up the kept header, and for the whole of CopyAttributes by a
// writer that uses it. It is not recursive, so nothing CopyAttributes calls may come back to Init
// or KeepSourceHeader.
std::mutex& KeptLock() {
    static std::mutex lock;
    return lock;
}

// A null header means that nothing is kept; read or replace it with KeptLock held.
KeptHeader& Kept() {
    static KeptHeader kept;
    return kept;
}

// Tells CopyAttributes whether the source's frame of reference is to be carried over; a null
// series is no volume series.
bool IsVolumeSeries(const SeriesDataRow* series) {
    return series != nullptr && (series->GetRowType() == DataRowType::CtSeries ||
                                 series->GetRowType() == DataRowType::XRay3DCraniofacialSeries);
}

// The reconstruction application of a volume that the suite's own reconstruction modules made but
// whose file does not name it: the first module the Software Versions list gives it.
bool FindReconstructionModule(VolumeDataSetHelper& source, WStringDataType& name, WStringDataType& version,
                              WStringDataType& manufacturer) {
    ImageDataRow* image = nullptr;
    // The outputs are written on success alone, so the caller can ignore the answer and test
    // whether the name is still empty.
    if (!source.GetImageRow(image, -1) || image == nullptr || !VolumeDataSetHelper::IsOwnUid(image->m_SOPInstanceUID))
        return false;
    SoftwareVersionTable table;
    if (!source.GetSoftwareVersionTable(table))
        return false;
    // The order is the precedence: the first module in the table gives the version, and later ones
    // are not looked at.
    for (const char* module : {"stackformdll.dll", "StackformIoDicomDll.dll", "TaskStackform.dll"}) {
        const auto found = table.find(module);
        if (found == table.end())
            continue;
        // The version's numbers joined by dots: 4, 2 and 0 become "4.2.0", and an entry without
        // numbers gives an empty version.
        std::string text;
        for (std::size_t i = 0; i < found->second.GetNumberCount(); ++i)
            text += (i == 0 ? "" : ".") + std::to_string(found->second.GetNumber(i));
        name.SetValue(std::string("Stackform"));
        version.SetValue(text);
        manufacturer.SetValue(std::string("Vantel"));
        return true;
    }
    return false;
}

// A description as a long string holds it: on one line, each control character (a pasted tab, a line
// break, one of the second set) a space; the rest of the text as it came.
std::string WithoutControlCharacters(const std::string& utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // A plain char may be signed; without the cast every byte of a multi-byte character would
        // compare as negative, below 0x20, and turn into a space.
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x20 || byte == 0x7F) {
            text += ' ';
        } else if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // U+0080 to U+009F are two bytes in UTF-8, C2 80 to C2 9F, and become one space
            // together. C2 85 is replaced, while C2 A0, the no-break space, is above the range and
            // stays.
            text += ' ';
            // Steps over the second byte, which would otherwise be copied alone and leave broken
            // UTF-8.
            ++i;
        } else {
            // Other multi-byte characters pass through byte by byte and stay whole, as does a C2
            // that ends the text.
            text += utf8[i];
        }
    }
    return text;
}

// A secondary capture series holds its frame of reference in its own row. Null for other series
// tells CopyAttributes to go through the data set instead. The pointer leads into the row and
// lives no longer than it.
UIDDataType* SeriesFrameOfReference(SeriesDataRow* series) {
    if (series != nullptr && series->GetRowType() == DataRowType::ScSeries)
        return &static_cast<ScSeriesDataRow*>(series)->m_FrameOfReferenceUID;
    return nullptr;
}

} // namespace

DCMWriter::DCMWriter() = default;
DCMWriter::~DCMWriter() = default;

// Makes the writer on demand. The reference holds until DestroyInstance; a call after that makes a
// new, unused writer.
DCMWriter& DCMWriter::GetInstance() {
    std::unique_ptr<DCMWriter>& writer = ProcessWriter();
    if (!writer)
        writer = std::make_unique<DCMWriter>();
    return *writer;
}

// Drops the writer with any data set not released from it; without a writer it does nothing.
void DCMWriter::DestroyInstance() {
    ProcessWriter().reset();
}

// Takes effect for the data sets whose CopyAttributes runs afterwards, since that is where the
// identity is read.
void DCMWriter::SetApplicationIdentity(const ApplicationIdentity& identity) {
    std::lock_guard<std::mutex> guard(IdentityLock());
    Identity() = identity;
}

// Hands out a copy, so the caller works on it without holding the lock.
ApplicationIdentity DCMWriter::GetApplicationIdentity() {
    std::lock_guard<std::mutex> guard(IdentityLock());
    return Identity();
}

std::string DCMWriter::GenerateSeriesUID() {
    return UIDGenerator::NewUID(UIDGenerator::Series);
}

// The file is read before the lock is taken, so a slow read holds up no writer. An empty path or a
// failed read drops the header kept until then and answers false, which makes an empty path the
// way to let the header go.
bool DCMWriter::KeepSourceHeader(const std::string& path) {
    auto header = std::make_shared<VeloSimpleVolumeDataSetHelper>(path, nullptr);
    // The qualified name calls the base class's ReadHeader, not an override of the simple helper.
    // An empty path is not read at all.
    const bool read = !path.empty() && header->VolumeDataSetHelper::ReadHeader(path, 0) && header->IsValid();
    std::lock_guard<std::mutex> guard(KeptLock());
    Kept() = read ? KeptHeader{path, std::move(header)} : KeptHeader();
    return read;
}

// Works once per writer. A failed Init leaves the source set, and ReleaseDataSet gives up the
// derived data alone, so a second Init answers false in both cases and a new writer is needed.
bool DCMWriter::Init(const DerivedVolumeRequest& request) {
    if (m_Source || m_Derived)
        return false;
    SOPClass::Enum sopClass = SOPClass::Unknown;
    {
        // The SOP class is read under the lock too, because another writer may be copying from the
        // same header. The lock is released before the data set is made; CopyAttributes takes it
        // again.
        std::lock_guard<std::mutex> guard(KeptLock());
        if (Kept().header && !request.sourceFile.empty() && Kept().path == request.sourceFile) {
            m_Source = Kept().header;
            m_KeptSource = true;
            sopClass = m_Source->GetSOPClass();
        }
    }
    // KeepSourceHeader stores a header only after a good read, so a kept one counts as read.
    bool read = m_KeptSource;
    if (!m_KeptSource) {
        m_Source = std::make_shared<VeloSimpleVolumeDataSetHelper>(request.sourceFile, nullptr);
        // The records alone, without a message: the user waits for the save, not for this read.
        read = m_Source->VolumeDataSetHelper::ReadHeader(request.sourceFile, 0);
        sopClass = m_Source->GetSOPClass();
    }
    // Choice 0 forces an X-ray 3D volume and 1 a secondary capture; another value keeps the
    // source's class, so a CT source with choice 2 gives a CT data set. The class decides the kind
    // on which CopyAttributes branches.
    if (request.sopClassChoice == 0)
        sopClass = SOPClass::XRay3DCraniofacialImageStorage;
    else if (request.sopClassChoice == 1)
        sopClass = SOPClass::SecondaryCaptureImageStorage;
    m_Derived = std::make_unique<VolumeDataSet>(sopClass);
    return read && m_Derived->IsValid();
}

// Like SetImages, answers false before Init and after ReleaseDataSet, so callers can chain the
// steps with && and stop at the first failure.
bool DCMWriter::SetVolume(const NxBuffer3D& volume) {
    return m_Derived && m_Derived->SetVolume(volume);
}

bool DCMWriter::SetImages(const VolumeDataSet::ImageList& images) {
    return m_Derived && m_Derived->SetImages(images);
}

// Runs after the pixels are set, since it reads the samples per pixel from the derived image. A
// missing image or series row ends it at once; later failures are gathered in ok while the
// remaining steps still run. A false answer may therefore leave a partly filled data set, which
// both callers discard.
bool DCMWriter::CopyAttributes(const DerivedVolumeRequest& request, const std::string& seriesUid,
                               const std::string& relatedSeriesUid, const std::vector<std::string>& localizerUids) {
    // The kept header is read by one writer at a time: its reads may fill what it holds.
    std::unique_lock<std::mutex> kept;
    // A lock object made without a mutex holds nothing, so a writer with its own header waits for
    // no one. For the kept header the lock lasts until the method returns, and KeepSourceHeader
    // waits that long.
    if (m_KeptSource)
        kept = std::unique_lock<std::mutex>(KeptLock());
    if (!m_Source || !m_Derived || !m_Source->IsValid() || !m_Derived->IsValid())
        return false;
    VolumeDataSetHelper& source = *m_Source;
    VolumeDataSet& derived = *m_Derived;
    const ImageKind kind = derived.GetKind();
    // The pointers start as null, so that a getter which answers true without setting its row is
    // still caught. Rows from derived are written through directly below; those from source are
    // read.
    ImageDataRow* image = nullptr;
    ImageDataRow* sourceImage = nullptr;
    SeriesDataRow* series = nullptr;
    SeriesDataRow* sourceSeries = nullptr;
    bool ok = derived.GetImageRow(image, -1) && source.GetImageRow(sourceImage, -1) && derived.GetSeriesRow(series) &&
              source.GetSeriesRow(sourceSeries) && image != nullptr && sourceImage != nullptr && series != nullptr &&
              sourceSeries != nullptr;
    if (!ok)
        return false;

    // Must come before the frame type below, which copies the image type set here.
    derived.SetImageType(request);
    if (kind == ImageKind::XRay3D) {
        auto& volume = static_cast<XRay3DCraniofacialImageDataRow&>(*image);
        XRay3DFrameTypeDataType& frameType = volume.m_SharedFunctionalGroupsSequence.Item().m_XRay3DFrameType.Item();
        // Three samples per pixel mean colour; otherwise the frame takes over the image's own
        // presentation, so the two agree.
        if (volume.m_ImagePixel.m_SamplesPerPixel.GetValue() == 3)
            frameType.m_PixelPresentation.FromString("COLOR");
        else
            frameType.m_PixelPresentation = volume.m_PixelPresentation;
        frameType.m_FrameType = volume.m_ImageType;
        frameType.m_ReconstructionIndex.SetValue(1);
    }

    // The same patient, study and equipment as the source.
    PatientDataRow* patient = nullptr;
    StudyDataRow* study = nullptr;
    EquipmentDataRow* equipment = nullptr;
    // The call stands before "&& ok" so that it runs even after an earlier failure; the other way
    // round, one missing row would keep all later records from being copied.
    ok = source.GetPatientRow(patient) && patient != nullptr && derived.SetPatientRow(*patient) && ok;
    ok = source.GetStudyRow(study) && study != nullptr && derived.SetStudyRow(*study) && ok;
    ok = source.GetEquipmentRow(equipment) && equipment != nullptr && derived.SetEquipmentRow(*equipment) && ok;

    // The software history gains the application that derived the data.
    const ApplicationIdentity identity = GetApplicationIdentity();
    // Used just to test whether the identity makes a valid entry; an empty value leaves the
    // software versions alone. The entry itself is built from the parts, with the date unpadded:
    // day 5, month 3, year 2024 gives "5/3/2024".
    const std::string history =
        DerivedVolumeRules::SoftwareVersionValue(identity.name, identity.version, identity.day, identity.month,
                                                 identity.year);
    // The equipment's entry adds the platform itself.
    if (!history.empty())
        ok = derived.AddSoftwareVersion(identity.name, identity.version,
                                        std::to_string(identity.day) + "/" + std::to_string(identity.month) + "/" +
                                            std::to_string(identity.year)) &&
             ok;
    // The row type is checked first because the cast is valid for a secondary capture's equipment
    // alone. WSD is DICOM's term for an image converted at a workstation.
    EquipmentDataRow* derivedEquipment = nullptr;
    if (derived.GetEquipmentRow(derivedEquipment) && derivedEquipment != nullptr &&
        derivedEquipment->GetRowType() == DataRowType::ScEquipment)
        static_cast<ScEquipmentDataRow*>(derivedEquipment)->m_ConversionType.FromString("WSD");

    // An empty UID, as ExportVolume passes, leaves the series the UID it already has.
    if (!seriesUid.empty())
        series->m_SeriesInstanceUID.SetValue(seriesUid);
    series->m_SeriesDescription.SetValue(WithoutControlCharacters(request.seriesDescription));
    if (kind == ImageKind::XRay3D)
        series->m_SeriesNumber.SetValue(1);
    else
        series->m_SeriesNumber.SetNull();
    // With the source's frame of reference, positions in the derived data refer to the same
    // coordinate system as those in the source. A source series of another type gives none.
    if (IsVolumeSeries(sourceSeries)) {
        UIDDataType frameOfReference;
        source.GetFrameOfReferenceUid(frameOfReference);
        if (UIDDataType* target = SeriesFrameOfReference(series))
            *target = frameOfReference;
        else
            derived.SetFrameOfReferenceUid(frameOfReference);
    }
    if (!relatedSeriesUid.empty())
        ok = derived.SetRelatedSeries(relatedSeriesUid) && ok;
    // With another choice the modality stays as the data set has it.
    if (request.sopClassChoice == 0 || request.sopClassChoice == 1)
        series->m_Modality.FromString("DX");
    if (kind == ImageKind::Ct)
        series->m_PatientPosition = sourceSeries->m_PatientPosition;
    // Localizers are the images others refer to. CreateDataSets makes them first, when there is
    // nothing yet for them to reference.
    if (!request.localizer)
        ok = derived.SetReferencedImages(localizerUids) && ok;

    NumberDataType<double> kvp, current;
    NumberDataType<int> exposureTime;
    // The dose comes from the request, the other values from the source; when the source has no
    // acquisition parameters, the dose is not written either.
    if (source.GetAcquisitionParameters(kvp, exposureTime, current)) {
        NumberDataType<double> dose;
        dose.SetValue(request.doseAreaProduct);
        ok = derived.SetAcquisitionParameters(kvp, exposureTime, current, dose) && ok;
    }
    DateTimeDataType acquired;
    if (source.GetAcquisitionDateTime(acquired))
        ok = derived.SetAcquisitionDateTime(acquired) && ok;

    // With kind 0 the data set keeps the spacing, window, rescale and mapping matrix it already
    // has.
    if (request.derivationKind != 0) {
        // Spacing is taken whole or not at all: 0.2, 0.2, 0 changes nothing.
        if (request.spacing[0] > 0 && request.spacing[1] > 0 && request.spacing[2] > 0) {
            VolumeDataSetHelper::SpacingList spacing;
            for (unsigned i = 0; i < 3; ++i)
                spacing[i].SetValue(request.spacing[i]);
            ok = derived.SetVoxelSpacing(spacing) && ok;
        }
        VOILUTDataType window;
        window.m_Windows[0].m_Center.SetValue(request.windowCenter);
        window.m_Windows[0].m_Width.SetValue(request.windowWidth);
        ok = derived.SetVoiLut(window) && ok;
        ModalityLUTDataType rescale;
        if (source.GetModalityLut(rescale)) {
            // A CT image gives its rescale's type only when it is not Hounsfield units; an X-ray 3D
            // volume always states it.
            if (kind == ImageKind::XRay3D && sourceImage->GetRowType() == DataRowType::CtImage &&
                !rescale.m_Rescale.IsNull() && rescale.m_Rescale.m_Type.IsNull())
                rescale.m_Rescale.m_Type.FromString("HU");
            ok = derived.SetModalityLut(rescale) && ok;
        }
        MappingMatrixDataType matrix;
        for (unsigned i = 0; i < 16; ++i)
            matrix[i].SetValue(request.matrix[i]);
        ok = derived.SetImageToEquipmentMappingMatrix(matrix) && ok;
    }

    // An empty list here, and in the two steps below, means that the request leaves the data set's
    // own values in place.
    if (!request.instanceNumbers.empty())
        ok = derived.SetInstanceNumbers(request.instanceNumbers) && ok;
    if (!request.orientations.empty())
        ok = derived.SetOrientations(request.orientations) && ok;
    if (!request.positions.empty())
        ok = derived.SetPositions(request.positions) && ok;

    CodedStringDataType<DetectorType::Enum> detectorType;
    WStringDataType detectorId, detectorMaker, detectorModel;
    DateTimeDataType calibration;
    if (source.GetDetector(detectorType, detectorId, detectorMaker, detectorModel, calibration))
        ok = derived.SetDetector(detectorType, detectorId, detectorMaker, detectorModel, calibration) && ok;
    if (kind == ImageKind::XRay3D) {
        // The acquisition must name its detector's type, empty when the source does not know it.
        auto& acquisition = static_cast<XRay3DCraniofacialImageDataRow&>(*image).m_XRay3DAcquisitionSequence[0];
        if (acquisition.m_DetectorType.IsNull())
            acquisition.m_DetectorType.SetModified(true);
    }

    // The technique is set in every case; the properties stay null when the calculation names
    // none, and are passed on as null.
    if (kind == ImageKind::XRay3D) {
        const DerivedVolumeRules::VolumeCalculation calculation = DerivedVolumeRules::VolumeCalculationFor(request);
        CodedStringDataType<VolumetricProperties::Enum> properties;
        CodedStringDataType<VolumeBasedCalculationTechnique::Enum> technique;
        technique.FromString(calculation.technique);
        if (!calculation.properties.empty())
            properties.FromString(calculation.properties);
        ok = derived.SetVolumetricProperties(properties) && derived.SetVolumeBasedCalculationTechnique(technique) && ok;
    }

    // Anatomy: the source's, or the region the derivation shows; the derived data stands without it.
    AnatomicRegionDataType region;
    CodedStringDataType<Laterality::Enum> laterality;
    CodedStringDataType<BodyPart::Enum> bodyPart;
    const bool anatomyRead = source.GetAnatomy(region, laterality) && source.GetBodyPartExamined(bodyPart);
    // The answer is left out of ok, so anatomy that cannot be written does not fail the copy. It
    // is not tried once an earlier step has failed.
    if (ok && anatomyRead)
        ApplyAnatomy(laterality, request.frameLateralities, derived, region, bodyPart, request.modifierKind,
                     request.regionKind);

    CodedStringDataType<AlgorithmType::Enum> algorithm;
    WStringDataType algorithmText;
    CoreMultiDataType<NumberDataType<int>, unsigned int> acquisitionIndex;
    // Only a known algorithm replaces the derived volume's own.
    if (source.GetReconstructionAlgorithm(algorithm, algorithmText, acquisitionIndex) && !algorithm.IsNull() &&
        !acquisitionIndex.IsNull())
        ok = derived.SetReconstructionAlgorithm(algorithm, algorithmText, acquisitionIndex) && ok;
    WStringDataType appName, appVersion, appMaker;
    source.GetReconstructionApplication(appName, appVersion, appMaker);
    // The name in the source wins. The software list is searched only when that name is missing or
    // empty, and not for choice 2; if the name is still empty then, the derived volume's own
    // application stays.
    if (appName.IsNull() || appName.GetValue().empty()) {
        if (request.sopClassChoice != 2)
            FindReconstructionModule(source, appName, appVersion, appMaker);
    }
    if (!appName.IsNull() && !appName.GetValue().empty())
        ok = derived.SetReconstructionApplication(appName, appVersion, appMaker) && ok;

    NumberDataType<int> acquisitionNumber;
    if (source.GetAcquisitionNumber(acquisitionNumber))
        ok = derived.SetAcquisitionNumber(acquisitionNumber) && ok;
    BooleanDataType flag;
    if (source.GetQualityControlImage(flag))
        ok = derived.SetQualityControlImage(flag) && ok;
    WStringDataType comments;
    if (source.GetImageComments(comments, -1))
        ok = derived.SetImageComments(comments, -1) && ok;
    // A capture is marked as having burned-in annotation whatever the source says. Otherwise the
    // source's flag is copied if it was set there. A source that cannot answer fails the copy,
    // unlike the optional values above.
    if (kind == ImageKind::SecondaryCapture) {
        image->m_BurnedInAnnotation.SetValue(true);
    } else if (source.GetBurnedInAnnotation(flag)) {
        if (flag.IsModified())
            ok = derived.SetBurnedInAnnotation(flag) && ok;
    } else {
        ok = false;
    }
    // Loss from compression cannot be undone by deriving new pixels, so the source's mark has to
    // follow the data.
    if (sourceImage->m_LossyImageCompression.IsModified())
        image->m_LossyImageCompression = sourceImage->m_LossyImageCompression;

    // The texts go out in the source's character set (a capture of a source without one in its own
    // kind's), unless the description the user typed cannot be written in it: then in one that holds
    // it, as the medium's directory chooses, and every text copied from the source with it.
    MultiCharSetDataType charSet = image->m_SpecificCharacterSet;
    // Stays true for a capture, whose set is taken from the image rows and not through the getter.
    bool setRead = true;
    if (kind != ImageKind::SecondaryCapture)
        setRead = source.GetSpecificCharacterSet(charSet);
    else if (!sourceImage->m_SpecificCharacterSet.IsNull())
        charSet = sourceImage->m_SpecificCharacterSet;
    // The default sets stand in for a missing one in this test; charSet itself stays null if the
    // description fits them.
    const MultiCharSetDataType start = charSet.IsNull() ? DicomCodecModule::DefaultCharacterSets() : charSet;
    // Tests the description after its control characters were replaced, which is the text that
    // will be written.
    const bool held = DicomCodecModule::IsTextRepresentable(series->m_SeriesDescription, start);
    if (!held)
        charSet = DicomCodecModule::VantelDirectoryRecord::ChooseSet(start, held);
    // For the other kinds, a set that could not be read is no failure as long as the description
    // fits: the data set then keeps its own.
    if (kind == ImageKind::SecondaryCapture)
        image->m_SpecificCharacterSet = charSet;
    else if (setRead || !held)
        ok = derived.SetSpecificCharacterSet(charSet) && ok;

    // The derived data keeps the scan it comes from, named by the source's series (the header read
    // loaded the source's custom data values).
    MeshAcquisitionInformation scan;
    // Read fills the scan from the source, the next steps adjust it, and Write stores the result
    // in the derived image, so Write has to come last.
    ok = scan.Read(*sourceImage) && ok;
    ok = scan.SetReferencedSeries(*sourceImage) && ok;
    if (kind == ImageKind::XRay3D)
        scan.SetOrientation(DerivedVolumeRules::ScanOrientation(request.sourceKind, request.sourceSubKind));
    ok = scan.Write(*image) && ok;
    return ok;
}

// Chooses the region in three steps: the one the request's choice names, else the source's own,
// else one worked out from the body part. The sides are written before the region, and the
// modifier last, once both have succeeded.
bool DCMWriter::ApplyAnatomy(const CodedStringDataType<Laterality::Enum>& laterality,
                             const std::vector<int>& frameLateralities, VolumeDataSet& target,
                             const AnatomicRegionDataType& sourceRegion,
                             const CodedStringDataType<BodyPart::Enum>& sourceBodyPart, int modifierChoice,
                             int regionChoice) {
    AnatomicRegionDataType region = sourceRegion;
    CodedStringDataType<BodyPart::Enum> bodyPart = sourceBodyPart;
    const DerivedVolumeRules::RegionChoice choice = DerivedVolumeRules::RegionFor(regionChoice);
    if (choice.region != 0) {
        // The source's modifiers describe the source's region, not this one.
        region.m_Modifiers.Clear();
        region.SetValue(static_cast<AnatomicRegion::Enum>(choice.region));
        bodyPart.FromString(choice.bodyPart);
    } else if (region.IsNull()) {
        // A scanner's CT names the body part alone; an X-ray 3D volume must name its region.
        if (const int bodyPartRegion = DerivedVolumeRules::RegionOfBodyPart(bodyPart.ToString()))
            region.SetValue(static_cast<AnatomicRegion::Enum>(bodyPartRegion));
    }
    const ImageKind kind = target.GetKind();
    std::string side = laterality.ToString();
    // A frame of an X-ray 3D volume must state its side: unknown when the source has none.
    if (kind == ImageKind::XRay3D && (laterality.IsNull() || side.empty()))
        side = "U";
    std::vector<std::string> lateralities;
    // One side per frame, in frame order, worked out from the requested value, the kind of image
    // and the source's side.
    for (int value : frameLateralities)
        lateralities.push_back(DerivedVolumeRules::FrameLaterality(value, kind, side));
    const bool sides = target.SetLateralities(lateralities);

    // SetAnatomy takes region and laterality together. The target's own laterality is read back
    // after SetLateralities and passed in again, so that writing the region does not replace it
    // with the source's.
    AnatomicRegionDataType ownRegion;
    CodedStringDataType<Laterality::Enum> ownLaterality;
    bool anatomy = target.GetAnatomy(ownRegion, ownLaterality);
    anatomy = target.SetAnatomy(region, ownLaterality) && anatomy;
    anatomy = target.SetBodyPartExamined(bodyPart) && anatomy;
    if (!sides || !anatomy)
        return false;
    // Stays null when the choice has no modifier, and is set on the target all the same.
    VolumeDataSetHelper::RegionModifier modifier;
    if (const int code = DerivedVolumeRules::ModifierFor(modifierChoice))
        modifier.SetValue(static_cast<AnatomicModifier::Enum>(code));
    return target.SetAnatomicRegionModifier(modifier);
}

// Answers the path of the first file written, or an empty string on failure. The cast gives null
// for a null helper as well as for one that is no VolumeDataSet, so both end here.
std::string DCMWriter::SaveVolumeAsDicom(VolumeDataSetHelper* helper, const std::string& requested) {
    auto* dataSet = dynamic_cast<VolumeDataSet*>(helper);
    ImageDataRow* image = nullptr;
    if (dataSet == nullptr || !dataSet->GetImageRow(image, -1) || image == nullptr)
        return std::string();
    std::string path = requested;
    std::error_code error;
    // A trailing separator means a folder even if none exists there. The file is then named after
    // the image's SOP instance UID, as "<uid>.dcm", and without a UID there is no name to save
    // under.
    const bool noName = !path.empty() && (path.back() == '/' || path.back() == '\\');
    if (noName || (!path.empty() && std::filesystem::is_directory(path, error))) {
        const std::string uid = image->m_SOPInstanceUID.GetValue();
        if (uid.empty())
            return std::string();
        path = FileUtilsUTF8::JoinPath(path, uid + ".dcm");
    }
    if (path.empty())
        return std::string();
    // The target exists from the start, as the caller may watch for it; failing to create it does not
    // stop the save. A file already there is left whole: the data set replaces it only once the new
    // contents are written, so a save that fails keeps the earlier file.
    const bool existed = std::filesystem::exists(path, error);
    // Opened and closed at once, which leaves an empty file. Whether the path existed was noted
    // before, so that the clean-up below can tell this placeholder from a file of the caller's.
    if (!existed) {
        std::ofstream create(path, std::ios::binary);
    }
    std::vector<std::string> written;
    if (!dataSet->Save(path, written)) {
        // Our empty placeholder is no file of the caller's.
        if (!existed && std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0)
            std::filesystem::remove(path, error);
        return std::string();
    }
    // An X-ray 3D volume is one multi-frame file, so another number of files counts as a failure.
    if (dataSet->GetKind() == ImageKind::XRay3D)
        return written.size() == 1 ? written.front() : std::string();
    // The other kinds are saved as several files that get names of their own below, so the
    // placeholder or earlier file at the requested path makes room once they are written.
    std::filesystem::remove(path, error);
    const std::filesystem::path target(path);
    // The first file takes the plain stem and the rest a number from 1: three files for
    // "out/scan.dcm" become scan.dcm, scan1.dcm and scan2.dcm.
    const std::string stem = (target.parent_path() / target.stem()).string();
    std::string first;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const std::string name = stem + (i == 0 ? std::string() : std::to_string(i)) + ".dcm";
        // Replaces a file that already has the name. An error ends the save with an empty answer,
        // and files renamed before it keep their new names.
        std::filesystem::rename(written[i], name, error);
        if (error)
            return std::string();
        if (i == 0)
            first = name;
    }
    return first;
}

// Without a data set, before Init or after ReleaseDataSet, the null pointer leads to an empty
// answer.
std::string DCMWriter::Save(const std::string& targetPath) {
    return SaveVolumeAsDicom(m_Derived.get(), targetPath);
}

// Ownership passes to the caller; afterwards SetVolume, SetImages, CopyAttributes and Save on this
// writer fail.
std::unique_ptr<VolumeDataSet> DCMWriter::ReleaseDataSet() {
    return std::move(m_Derived);
}

// Answers the saved path, or an empty string when a step failed; a failure before Save leaves the
// target untouched. If the process-wide writer was already initialised, Init refuses and nothing
// is exported, but the next export finds a new writer.
std::string DCMWriter::ExportVolume(const NxBuffer3D& volume, const DerivedVolumeRequest& request) {
    DCMWriter& writer = GetInstance();
    std::string saved;
    if (writer.Init(request) && writer.SetVolume(volume) && writer.CopyAttributes(request, {}, {}, {}))
        saved = writer.Save(request.targetPath);
    // Every export starts with a fresh writer, whatever became of this one.
    DestroyInstance();
    return saved;
}

// Works on a writer of its own, so items do not disturb each other or the process-wide one.
bool DCMWriter::WriteSnapshotItem(DerivedItem& item, const std::string& relatedSeriesUid,
                                  const std::vector<std::string>& localizerUids) {
    // Dropped first, so that an item which fails holds no data set from an earlier run.
    item.dataSet.reset();
    DCMWriter writer;
    if (!writer.Init(item.request) || !writer.SetImages(item.images) ||
        !writer.CopyAttributes(item.request, item.seriesUid, relatedSeriesUid, localizerUids))
        return false;
    item.dataSet = writer.ReleaseDataSet();
    ImageDataRow* image = nullptr;
    if (item.dataSet->GetImageRow(image, -1) && image != nullptr) {
        const std::string uid = image->m_SOPInstanceUID.GetValue();
        for (unsigned int n = 0; n < item.dataSet->GetFrameCount(); ++n)
            item.frameReferences.push_back(uid + "." + std::to_string(n));
    }
    return true;
}

// Makes the localizers in a first pass and the other items in a second, because an item can only
// name a localizer by a SOP instance UID that exists, wherever the two stand in the list. An empty
// list is a failure, and the first item that fails ends the work, with the data sets made so far
// left in their items.
bool DCMWriter::CreateDataSets(std::vector<DerivedItem>& items, const std::string& relatedSeriesUid) {
    if (items.empty())
        return false;
    std::map<int, std::string> localizers;
    for (DerivedItem& item : items) {
        if (!item.request.localizer)
            continue;
        if (!WriteSnapshotItem(item, relatedSeriesUid, {}))
            return false;
        // Identifiers should be unique among the localizers: a later one with the same number
        // takes the earlier one's place in the map.
        localizers[item.identifier] = item.dataSet->GetSopInstanceUid();
    }
    for (DerivedItem& item : items) {
        if (item.request.localizer)
            continue;
        std::vector<std::string> uids;
        for (int identifier : item.localizers) {
            const auto found = localizers.find(identifier);
            // A reference to an unknown localizer fails the whole call instead of being dropped
            // from the item.
            if (found == localizers.end())
                return false;
            uids.push_back(found->second);
        }
        if (!WriteSnapshotItem(item, relatedSeriesUid, uids))
            return false;
    }
    return true;
}

} // namespace VeloCore::Dicom
