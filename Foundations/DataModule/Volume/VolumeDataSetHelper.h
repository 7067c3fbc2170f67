#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/FileHeadCache.h"
#include "DataSet/DataCollection.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SoftwareVersionEntry.h"
#include "DataTypes/AlgorithmType.h"
#include "DataTypes/ImagePixelDataType.h"
#include "DataTypes/RescaleDataType.h"
#include "DataTypes/AnatomicElementDataType.h"
#include "DataTypes/BodyPart.h"
#include "DataTypes/BooleanDataType.h"
#include "DataTypes/CodedNumberDataType.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/ContentQualification.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/DateTime.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/DetectorType.h"
#include "DataTypes/EquipmentCoordinateSystemIdentification.h"
#include "DataTypes/Laterality.h"
#include "DataTypes/ModalityLUTDataType.h"
#include "DataTypes/MultiCharSetDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PatientOrientationDataType.h"
#include "DataTypes/PersonNameDataType.h"
#include "DataTypes/PixelPresentation.h"
#include "DataTypes/PixelRepresentation.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/Sex.h"
#include "DataTypes/ToothNumber.h"
#include "DataTypes/TransferSyntax.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/VOILUTDataType.h"
#include "DataTypes/ValueListTypes.h"
#include "DataTypes/VolumeBasedCalculationTechnique.h"
#include "DataTypes/VolumetricProperties.h"
#include "DataTypes/WStringDataType.h"

class NxImage;

namespace Orvane::DataModule {
class CtImageDataRow;
class EquipmentDataRow;
class ImageDataRow;
class InstanceDataRow;
class PatientDataRow;
class SeriesDataRow;
class StudyDataRow;
class ScImageDataRow;
class XRay3DCraniofacialImageDataRow;
} // namespace Orvane::DataModule

namespace Orvane::DataModule::DataAdapterModule {

class DataAdapter;
namespace DicomCodecModule {
class DicomFileDataAdapter;
} // namespace DicomCodecModule

// The patient data set of one volume image, in either of the suite's two volume formats: a CT volume
// (one CT image row standing for the whole volume, stored as one file per slice) or an X-ray 3D
// craniofacial volume (one multi-frame image). The helper builds such a data set for a new volume,
// fills it from files while handing the geometry and every frame to a subclass through its hooks,
// reads and writes the volume's attributes wherever each row kind keeps them, and saves the volume
// as DICOM files. An enhanced CT file is read with the rows of an X-ray 3D volume: like it, it keeps
// its geometry in functional groups, which only that class's image row holds.
//
// Reading and saving go through the adapter factory: the own DICOM file adapter (and, for a saved
// folder's DICOMDIR, the own DICOMDIR adapter) must be registered before.
class VolumeDataSetHelper {
public:
    using FileList = std::vector<std::string>;
    // The fraction of a save done; answering true asks the save to stop.
    using ProgressFunction = bool (*)(double fraction);
    using PositionList = ImagePositionDataType;
    using OrientationList = ImageOrientationDataType;
    using SpacingList = CoreMultiDataType<NumberDataType<double>, unsigned int>;
    using PrimaryStructures = CoreMultiDataType<AnatomicElementDataType<ToothCodeSequenceTable>, unsigned int>;
    using RegionModifier = CodeSequenceEnumeratedDataType<AnatomicModifier>;

    // Filter flags of FilterFiles and ReadSeries, and read flag of ReadMultiFrame.
    static constexpr int32_t RegularSpacing = 1;
    static constexpr int32_t IsotropicVoxels = 2;

    // Status codes of the file filtering.
    enum Status : int32_t {
        StatusOk = 0,
        StatusNoFile = -1,
        StatusUnreadable = -2,
        StatusIrregularSpacing = -3,
        StatusCancelled = -4,
        StatusNotCt = -5,
        StatusNotIsotropic = -6,
        StatusUnsupportedClass = -7,
    };

    // build true: the five rows of a new volume of the SOP class, with the suite's attributes.
    // build false: no rows until a read fills them.
    VolumeDataSetHelper(bool build, const SOPClass::Enum& sopClass);
    // A new volume of the SOP class that takes the other helper's patient, study, series and
    // equipment and its image geometry, anatomy, acquisition and look-up tables.
    VolumeDataSetHelper(const VolumeDataSetHelper& other, const SOPClass::Enum& sopClass);
    VolumeDataSetHelper& operator=(const VolumeDataSetHelper&) = delete;
    virtual ~VolumeDataSetHelper();

    // ---- Hooks ----
    virtual bool CreateVolume(int32_t columns, int32_t rows, int32_t frames, int32_t bitsStored,
                              const CodedNumberDataType<PixelRepresentation::Enum>& representation);
    virtual bool SetFrame(unsigned int frameIndex, const void* pixels, int32_t byteCount);
    virtual bool OnFilterProgress(int32_t done, int32_t total);
    virtual void OnLoadCompleted();
    virtual void OnLoadFailed(const int32_t& status);
    virtual void OnSaveCancelled(const FileList& written);
    virtual void OnLoadAborted();
    virtual bool ReportSaveProgress(double fraction);
    virtual bool FilterFiles(const FileList& files, FileList& sorted, int32_t flags);
    virtual bool InitImageRow(ImageDataRow* row);
    virtual bool InitEquipmentRow(EquipmentDataRow* row);
    virtual bool InitSeriesRow(SeriesDataRow* row);
    virtual bool InitStudyRow(StudyDataRow* row);
    virtual bool InitPatientRow(PatientDataRow* row);
    virtual bool PrepareImageForSave(ImageDataRow* row);
    virtual bool AttachFrame(ImageDataRow*& row, const unsigned int& frameIndex);

    // ---- Rows ----
    bool IsValid() const { return m_Valid; }
    bool IsBuildMode() const { return m_Build; }
    SOPClass::Enum GetSOPClass() const { return m_SOPClass; }
    bool GetPatientDataSet(PatientDataSet*& dataSet);
    bool GetPatientRow(PatientDataRow*& row);
    bool GetStudyRow(StudyDataRow*& row);
    bool GetSeriesRow(SeriesDataRow*& row);
    bool GetEquipmentRow(EquipmentDataRow*& row);
    // Frame index -1 only: the row of the whole volume.
    bool GetImageRow(ImageDataRow*& row, int32_t frameIndex);
    bool SetPatientRow(const PatientDataRow& source);
    bool SetStudyRow(const StudyDataRow& source);
    bool SetSeriesRow(const SeriesDataRow& source);
    bool SetEquipmentRow(const EquipmentDataRow& source);

    // ---- Patient, study, series and equipment ----
    bool SetPatientInfo(const WStringDataType& id, const PersonNameDataType& name, const DateTimeDataType& birthDate,
                        const CodedStringDataType<Sex::Enum>& sex);
    bool SetStudyInfo(const WStringDataType& id, const WStringDataType& description,
                      const WStringDataType& accessionNumber, const UIDDataType& uid);
    bool SetSeriesInfo(const UIDDataType& uid, const DateTimeDataType& date, const NumberDataType<int>& number);
    bool SetSeriesInfo(const WStringDataType& description, const NumberDataType<int>& number,
                       const UIDDataType& frameOfReference);
    bool SetSeriesDescription(const WStringDataType& description);
    bool SetFrameOfReferenceUid(const UIDDataType& uid);
    bool GetFrameOfReferenceUid(UIDDataType& uid) const;
    bool SetBodyPartExamined(const CodedStringDataType<BodyPart::Enum>& part);
    bool GetBodyPartExamined(CodedStringDataType<BodyPart::Enum>& part) const;
    bool SetInstitution(const WStringDataType& name, const WStringDataType& department, const WStringDataType& station);
    bool SetDeviceInfo(const WStringDataType& model, const WStringDataType& serialNumber);
    bool SetSoftwareVersions(const CoreMultiDataType<WStringDataType, unsigned int>& versions);
    bool GetSoftwareVersions(CoreMultiDataType<WStringDataType, unsigned int>& versions) const;
    bool AddSoftwareVersion(const std::string& text);
    bool AddSoftwareVersion(const std::string& name, const std::string& version, const std::string& description);
    // The entry of the second AddSoftwareVersion as the only value: the values held before are removed.
    // False without an equipment record.
    bool ReplaceSoftwareVersions(const std::string& name, const std::string& version,
                                 const std::string& description);
    bool GetSoftwareVersionTable(SoftwareVersionTable& table) const;

    // ---- Image attributes every image row keeps alike ----
    bool GetDimensions(int& rows, int& columns) const;
    unsigned int GetNumberOfFrames() const;
    // The volume's slices, kept by the caller while the helper uses them; bits stored 12 to 16.
    bool SetVolumeData(const std::vector<void*>& frames, const int& rows, const int& columns, const int& bitsStored,
                       const bool& isSigned);
    bool SetQualityControlImage(const BooleanDataType& value);
    bool GetQualityControlImage(BooleanDataType& value) const;
    bool SetBurnedInAnnotation(const BooleanDataType& value);
    bool GetBurnedInAnnotation(BooleanDataType& value) const;
    bool SetPatientOrientation(const PatientOrientationDataType& value);
    bool GetPatientOrientation(PatientOrientationDataType& value) const;
    // Slope 1 and intercept 0 when there is no rescale, valid or not.
    bool GetRescale(double& slope, double& intercept) const;

    // ---- Image attributes that each row kind keeps in its own place ----
    bool SetPixelRepresentation(const CodedNumberDataType<PixelRepresentation::Enum>& value);
    bool GetPixelRepresentation(CodedNumberDataType<PixelRepresentation::Enum>& value) const;
    bool SetSpecificCharacterSet(const MultiCharSetDataType& value);
    bool GetSpecificCharacterSet(MultiCharSetDataType& value) const;
    bool SetImageOrientation(const OrientationList& value);
    bool GetImageOrientation(OrientationList& value) const;
    bool SetImagePosition(const PositionList& value);
    bool GetImagePosition(PositionList& value) const;
    bool SetOrientation(const OrientationList& image, const PatientOrientationDataType& patient);
    bool GetOrientation(OrientationList& image, PatientOrientationDataType& patient) const;
    bool SetFramePosition(const PositionList& position, unsigned int frameIndex);
    // Column spacing, row spacing, slice thickness; a secondary capture keeps them in its own row.
    bool SetVoxelSpacing(const SpacingList& spacing);
    bool GetVoxelSpacing(SpacingList& spacing) const;
    bool SetAnatomy(const AnatomicRegionDataType& region, const CodedStringDataType<Laterality::Enum>& laterality);
    bool GetAnatomy(AnatomicRegionDataType& region, CodedStringDataType<Laterality::Enum>& laterality) const;
    bool SetAnatomy(const AnatomicRegionDataType& region, const PrimaryStructures& structures,
                    const CodedStringDataType<Laterality::Enum>& laterality);
    bool GetAnatomy(AnatomicRegionDataType& region, PrimaryStructures& structures,
                    CodedStringDataType<Laterality::Enum>& laterality) const;
    bool SetAnatomicRegionModifier(const RegionModifier& modifier);
    bool GetAnatomicRegionModifier(RegionModifier& modifier) const;
    bool SetImageComments(const WStringDataType& comments, int32_t frameIndex);
    bool GetImageComments(WStringDataType& comments, int32_t frameIndex) const;
    bool SetAcquisitionDateTime(const DateTimeDataType& value);
    bool GetAcquisitionDateTime(DateTimeDataType& value) const;
    bool SetAcquisitionNumber(const NumberDataType<int>& value);
    bool GetAcquisitionNumber(NumberDataType<int>& value) const;
    bool SetAcquisitionProgramNumber(const NumberDataType<int>& value);
    bool GetAcquisitionProgramNumber(NumberDataType<int>& value) const;
    bool SetAcquisitionProgram(const NumberDataType<int>& number, const UIDDataType& uid);
    bool GetAcquisitionProgram(NumberDataType<int>& number, UIDDataType& uid) const;
    // Tube current in microamperes; an area dose product that is 0 (not null) leaves the stored one.
    bool SetAcquisitionParameters(const NumberDataType<double>& kvp, const NumberDataType<int>& exposureTime,
                                  const NumberDataType<double>& tubeCurrent,
                                  const NumberDataType<double>& areaDoseProduct);
    bool GetAcquisitionParameters(NumberDataType<double>& kvp, NumberDataType<int>& exposureTime,
                                  NumberDataType<double>& tubeCurrent) const;
    bool GetAcquisitionParameters(NumberDataType<double>& kvp, NumberDataType<int>& exposureTime,
                                  NumberDataType<double>& tubeCurrent, NumberDataType<double>& areaDoseProduct) const;
    bool SetDetector(const CodedStringDataType<DetectorType::Enum>& type, const WStringDataType& id,
                     const WStringDataType& manufacturer, const WStringDataType& model,
                     const DateTimeDataType& calibration);
    bool GetDetector(CodedStringDataType<DetectorType::Enum>& type, WStringDataType& id, WStringDataType& manufacturer,
                     WStringDataType& model, DateTimeDataType& calibration) const;
    bool SetReconstructionApplication(const WStringDataType& name, const WStringDataType& version,
                                      const WStringDataType& manufacturer);
    bool GetReconstructionApplication(WStringDataType& name, WStringDataType& version,
                                      WStringDataType& manufacturer) const;
    bool SetReconstructionAlgorithm(const CodedStringDataType<AlgorithmType::Enum>& type,
                                    const WStringDataType& description,
                                    const CoreMultiDataType<NumberDataType<int>, unsigned int>& acquisitionIndex);
    bool GetReconstructionAlgorithm(CodedStringDataType<AlgorithmType::Enum>& type, WStringDataType& description,
                                    CoreMultiDataType<NumberDataType<int>, unsigned int>& acquisitionIndex) const;
    bool SetContentQualification(const CodedStringDataType<ContentQualification::Enum>& value);
    bool GetContentQualification(CodedStringDataType<ContentQualification::Enum>& value) const;
    bool SetPixelPresentation(const CodedStringDataType<PixelPresentation::Enum>& value);
    bool GetPixelPresentation(CodedStringDataType<PixelPresentation::Enum>& value) const;
    bool SetVolumetricProperties(const CodedStringDataType<VolumetricProperties::Enum>& value);
    bool GetVolumetricProperties(CodedStringDataType<VolumetricProperties::Enum>& value) const;
    bool SetVolumeBasedCalculationTechnique(const CodedStringDataType<VolumeBasedCalculationTechnique::Enum>& value);
    bool GetVolumeBasedCalculationTechnique(CodedStringDataType<VolumeBasedCalculationTechnique::Enum>& value) const;
    bool SetRepresentativeFrameNumber(const unsigned int& frameNumber);
    bool SetImageToEquipmentMappingMatrix(const MappingMatrixDataType& matrix);
    bool SetImageToEquipmentMappingMatrix(
        const MappingMatrixDataType& matrix,
        const CodedStringDataType<EquipmentCoordinateSystemIdentification::Enum>& identification);
    // The matrix of an image of the suite's own making comes back with its translation in the last
    // column (the file holds it in the last row).
    bool GetImageToEquipmentMappingMatrix(MappingMatrixDataType& matrix) const;
    bool GetImageToEquipmentMappingMatrix(
        MappingMatrixDataType& matrix,
        CodedStringDataType<EquipmentCoordinateSystemIdentification::Enum>& identification) const;
    bool SetModalityLut(const ModalityLUTDataType& value);
    bool GetModalityLut(ModalityLUTDataType& value) const;
    bool SetVoiLut(const VOILUTDataType& value);
    bool GetVoiLut(VOILUTDataType& value) const;
    // The first window; without one, the middle of the bits stored's range over all of it.
    bool GetWindow(double& center, double& width) const;

    // ---- Other state ----
    bool GetAreaDoseProduct(NumberDataType<double>& value) const;
    void SetProgressCallback(ProgressFunction function) { m_Progress = function; }
    int32_t GetStatus() const { return m_Status; }
    // Why the last filtering refused its files, in words naming the file where the series breaks and
    // the cause (a slice moved within its plane, an uneven spacing or a slice missing, a slice of
    // another patient or of another size, voxels that are no cubes); empty when it did not, or for a
    // cause the status alone tells.
    // Also why a read's header did not read when its file changed since the filtering read it.
    const std::string& GetStatusText() const { return m_StatusText; }
    // The file each header of the read came from, by path (the files of the filtered series, and those
    // whose header rows the helper took): the reads of their pixels are held to them, so that what the
    // volume shows is of the files whose headers made it.
    const std::map<std::string, FileHeadCache::Identity>& GetHeaderFiles() const { return m_HeaderFiles; }

    // ---- Writing ----
    // The row of one slice of a CT volume, under the volume's series, with its own UID, number,
    // position and frame.
    bool CreateFrameRow(ImageDataRow*& row, const unsigned int& frameIndex);
    // A CT volume: base path + slice number from 1 + suffix per slice; an X-ray 3D volume: base
    // path + suffix. Null transfer syntax: explicit VR little endian. With makeDicomDir the folder
    // of the base path gets its DICOMDIR, and the files are named by valid File IDs instead: the
    // base path's name in upper case, cut to leave room for the number, numbered from 1 also for an
    // X-ray 3D volume, without the suffix ("img" gives IMG1, IMG2, ...).
    bool Save(const std::string& basePath, const std::string& suffix, const TransferSyntax::Enum* transferSyntax,
              const bool* makeDicomDir);
    bool SaveJpegLossless(const std::string& basePath, const std::string& suffix, const bool* makeDicomDir);
    bool SaveJpeg2000(const std::string& basePath, const std::string& suffix, const bool* makeDicomDir);
    // A frame after the image row's frames whose planes are the image's planes (each height x pitch
    // bytes, kept by the caller while the helper uses them). False, nothing added, for an image without
    // planes or a helper without an image row.
    bool AttachImageFrame(const NxImage& image);

    // ---- Reading ----
    bool ReadSeries(const FileList& files, int32_t flags);
    // The frames go to SetFrame in the order of GetFrameOrder, each under its slice's index. With
    // RegularSpacing, refused as CheckFrameSpacing refuses, before the volume is created.
    bool ReadMultiFrame(const std::string& path, int32_t flags);
    // Whether the frames of the multi-frame image read lie where its volume shows them: in the order of
    // GetFrameOrder, each one slice thickness on from the one before along the normal of the image's
    // orientation and not moved within its plane, as a series' sorted slices must. Frames that give no
    // places of their own, and a CT image, have nothing to judge. Otherwise false, with the status a
    // series of the same slices gets (-3) and the helper no longer valid: such a volume would be shown
    // evenly spaced, and lengths measured across a jump wrong. The status text tells why in words
    // naming the file (its path given): the frames it gives no place, or the two frames where the
    // spacing breaks.
    bool CheckFrameSpacing(const std::string& path = std::string());
    // The file's frame of each slice of the multi-frame image read, from the volume's first slice: the
    // frames sorted by their places along the normal of the image's orientation, from the lowest, as a
    // series' slices are (frames at one place, or at places that are no numbers, as the file orders
    // them). Empty, meaning the file's order, where not every frame gives its own place, and for a CT
    // image. The volume's third axis is that normal: frames that the file orders from the last place
    // to the first, as some scanners write them, would otherwise mirror it.
    std::vector<uint32_t> GetFrameOrder() const;
    // Whether the voxels of the X-ray 3D image read are cubes, as GetVoxelSpacing measures them, within
    // the isotropy check's tolerance, as a series' slices must be. Another image has nothing to judge.
    bool HasCubicFrameVoxels() const;
    // Why HasCubicFrameVoxels refuses the image, in words naming the file (its path given): the size of
    // its pixels and the thickness of its frames.
    std::string DescribeFrameVoxels(const std::string& path) const;
    bool ReadHeader(const std::string& path, int32_t frameCount);
    // The attributes and custom data of one image file of a class the helper loads (CT, enhanced CT,
    // secondary capture, X-ray 3D): exactly one image row with its patient, study, series and
    // equipment. A helper made to build, a class outside these or another file fails with status -2.
    bool Load(const std::string& path);
    bool ReadSeriesHeader(const FileList& files, const bool& validate);
    // The header rows of a volume's first file, opened for reading (DicomFileDataAdapter::
    // OpenWithCharacterSet) and not read again (DicomFileDataAdapter::FillOpened), with the frame
    // count they give (as ReadNumberOfFrames gives it): the description of a multi-frame file or of a
    // series of one-frame files without a second reading of the file. The file is closed whatever
    // this answers. False, with nothing reported, when the rows cannot be read or give no frame; the
    // helper then is to be dropped.
    bool ReadFirstHeader(DicomCodecModule::DicomFileDataAdapter& openFile, int32_t& frameCount);
    bool UpdateAreaDoseProduct(int32_t frameCount);

    // ---- Static operations on DICOM files ----
    static bool ComputeAreaDoseProduct(const ImageDataRow* row, const NumberDataType<unsigned int>& frameCount,
                                       NumberDataType<double>& value);
    static bool ComputeAreaDoseProduct(const ImageDataRow* row, NumberDataType<double>& value);
    // The files of the folder whose names end in ".dcm" (letter case as written), in the order the
    // folder lists them, each as the folder joined with its name.
    static bool ListDicomFiles(const std::string& folder, FileList& files);
    static unsigned int ReadNumberOfFrames(const std::string& path);
    static bool ReadSeriesInstanceUid(const std::string& path, UIDDataType& uid);
    static bool IsSupportedSopClass(const SOPClass::Enum& sopClass);
    // The classes Load takes: those of a volume and the secondary capture.
    static bool IsLoadableSopClass(const SOPClass::Enum& sopClass);
    static bool IsIsotropic(double xSpacing, double ySpacing, double thickness, double tolerance);
    // Whether the stored samples of two images of a series mean the same values: their rescale slopes
    // and intercepts agree (slope 1 and intercept 0 where an image holds none). A volume keeps the
    // rescale of its first slice, so a slice of another rescale would show other values as these.
    static bool SameRescale(const RescaleDataType& rescale, const RescaleDataType& reference);
    // Whether an image's samples read as those of a volume of the bits stored and sign given: of the
    // same sign and no more bits stored. A volume takes its range from its first slice, so a slice of
    // other samples would show other values as these.
    static bool FitsSamples(const ImagePixelDataType& pixels, int32_t bitsStored, bool isSigned);
    static bool IsSigned(const ImagePixelDataType& pixels);
    // The direction code of a unit axis of the patient: +x 4, -x 3, +y 2, -y 1, +z 5, -z 6 (compared
    // exactly); 0 for any other vector.
    static int AxisToOrientationCode(const std::array<double, 3>& axis);
    // Whether a UID was made under the system's organisation root (the root followed by ".").
    static bool IsOwnUid(const UIDDataType& uid);

protected:
    CtImageDataRow* AsCt() const;
    XRay3DCraniofacialImageDataRow* AsXRay3D() const;
    ScImageDataRow* AsSc() const;

private:
    void Init(bool build, const SOPClass::Enum& sopClass);
    void Invalidate();
    bool BuildRows();
    void CopyFrom(VolumeDataSetHelper& other);
    // Header read of one file into the helper's own rows; the adapter stays for the caller.
    bool ReadHeaderRows(const std::string& path, std::unique_ptr<DataAdapter>& adapter,
                        DataCollection<InstanceDataRow*>& instances, bool anyLoadableClass = false);
    // The file adapter's reads held to the file the header of the path came from, when one did
    // (GetHeaderFiles); the adapter as a file adapter, or null.
    DicomCodecModule::DicomFileDataAdapter* HoldToHeaderFile(DataAdapter* adapter,
                                                             const std::string& path) const;
    // The rows of one image a header read filled become the helper's.
    bool TakeHeaderRows(DataCollection<InstanceDataRow*>& instances);
    bool FailRead(std::unique_ptr<DataAdapter>& adapter, bool aborted);
    bool SaveFailed();
    void AdjustMatrix(MappingMatrixDataType& matrix) const;
    // The file's frame of the volume's first slice (0 where GetFrameOrder gives the file's order): the
    // frame whose place and measures are the volume's where its shared functional group holds none.
    unsigned int GetFirstSliceFrame() const;
    // Hands the CT image row or the X-ray 3D image row, whichever the volume has, to the visitor (a
    // callable taking either); another image kind is left alone. False when the helper is not valid.
    template <typename Visit> bool VisitImage(Visit&& visit) const;

    bool m_Valid = false;
    PatientDataSet m_DataSet;
    PatientDataRow* m_Patient = nullptr;
    StudyDataRow* m_Study = nullptr;
    SeriesDataRow* m_Series = nullptr;
    EquipmentDataRow* m_Equipment = nullptr;
    ImageDataRow* m_Image = nullptr;
    date_time m_CreationTime;
    bool m_Build = false;
    SOPClass::Enum m_SOPClass = SOPClass::Unknown;
    std::vector<void*> m_FrameBuffers;
    NumberDataType<double> m_AreaDoseProduct;
    ProgressFunction m_Progress = nullptr;
    int32_t m_Status = StatusOk;
    std::string m_StatusText;
    std::map<std::string, FileHeadCache::Identity> m_HeaderFiles;
    std::map<unsigned int, PositionList> m_FramePositions;
};

// The name the volume loading's writers give the helper they copy derived volumes through.
using VolumeDataSetHelperCopyForSC = VolumeDataSetHelper;

} // namespace Orvane::DataModule::DataAdapterModule
