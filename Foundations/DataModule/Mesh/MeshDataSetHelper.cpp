/*
 * Builds, opens, copies and saves a mesh as a DICOM Raw Data instance, with its patient, study,
 * series and equipment rows in one data set. The mesh tree lies in the instance's custom data as a
 * description text plus separate payload items named by that text. Protected payloads use the
 * Series Instance UID as their key, so a new UID means protecting them anew. Acquisition values
 * are held twice, in a record and on the instance, and SetAcquisitionInformation writes both. A
 * constructor that fails ends in Reset, after which m_Valid is false and the methods refuse to
 * work.
 */
#include "Mesh/MeshDataSetHelper.h"

#include "DataSet/CtImageDataRow.h"
#include "DataSet/DataAdapter.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/OwningPatientDataSet.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DataSet/RowValueCopy.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/SoftwareVersionEntry.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataTypes/UIDGenerator.h"
#include "Image/NxBuffer2D.h"
#include "Image/NxPixelLayout.h"
#include "Mesh/CustomDataText.h"
#include "Mesh/MeshAcquisitionInformation.h"
#include "Mesh/MeshFileInstance.h"
#include "Mesh/MillingInformation.h"

#include <new>

namespace Orvane::ObjectsIO {

using namespace Orvane::DataModule;
using DataAdapterModule::DataAdapter;

// These texts are item names inside saved files. LoadFile refuses a file without the first two
// items, so changing either name would shut out meshes saved before.
const char* const MeshDataSetHelper::TreeDescriptionKey = "MESH_TREE_DESCRIPTION";
const char* const MeshDataSetHelper::AcquisitionInformationKey = "MESH_ACQUISITION_INFORMATION";
const char* const MeshDataSetHelper::AnatomicRegionKey = "ANATOMIC_REGION";

namespace {

// SetBufferProtection uses this prefix to pick the payloads whose protection it may change.
constexpr const char* MeshBufferPrefix = "MESH_BUFFER_";

// Voxel size 0 is the column spacing, 1 the row spacing, 2 the slice thickness.
void VoxelSizeFrom(AcquisitionInformation& record, const PixelSpacingDataType& spacing,
                   const NumberDataType<double>& thickness) {
    record.m_VoxelSize[0] = spacing.GetValue(PixelAxes::Column);
    record.m_VoxelSize[1] = spacing.GetValue(PixelAxes::Row);
    record.m_VoxelSize[2] = thickness;
}

// Gives a null UID as an empty text, so that record fields and the payload key can be plain
// strings.
std::string UIDText(const UIDDataType& uid) {
    return uid.IsNull() ? std::string() : uid.GetValue();
}

} // namespace

// ---- Construction ----

MeshDataSetHelper::MeshDataSetHelper() : m_DataSet(std::make_unique<PatientDataSet>()) {
    // The time is taken once, so the series and the instance get the same stamp.
    const date_time now = date_time::Now();
    if (!CreateRows()) {
        Reset();
        return;
    }
    const bool described = SetAcquisitionInformation(AcquisitionInformation()) &&
                           SetAnatomicRegion(AnatomicRegionDataType(AnatomicRegion::Enum(0)));
    StampNewIdentity(now, true);
    // ISO_IR 192 is UTF-8, so names in any script can be written into a new mesh.
    m_Instance->m_SpecificCharacterSet = MultiCharSetDataType(CharSet::ISO_IR_192);
    if (!described) {
        Reset();
    }
}

MeshDataSetHelper::MeshDataSetHelper(const PatientDataSet& volume, const std::string& softwareVersion)
    : m_DataSet(std::make_unique<PatientDataSet>()) {
    // Derives an empty mesh from a volume: patient and study are taken over whole, so the mesh
    // stays in the volume's study, while the series is a new one that inherits just the
    // description. The equipment values and the acquisition values come along as well.
    const date_time now = date_time::Now();
    if (!CreateRows()) {
        Reset();
        return;
    }
    DataCollection<InstanceDataRow*> instances;
    volume.GetInstanceRows(instances);
    // The volume must consist of exactly one instance; with none or several, image is null and
    // construction fails below.
    InstanceDataRow* image = volume.GetInstanceCount() == 1 ? instances.First() : nullptr;
    if (image == nullptr || !image->IsOfCategory(DataRowCategory::Image)) {
        Reset();
        return;
    }
    // An image that states no character set uses DICOM's default repertoire, so the mesh names
    // that one instead of the UTF-8 of a mesh made from nothing.
    if (image->m_SpecificCharacterSet.IsNull()) {
        m_Instance->m_SpecificCharacterSet = MultiCharSetDataType(CharSet::DefaultRepertoire);
    } else {
        m_Instance->m_SpecificCharacterSet = image->m_SpecificCharacterSet;
    }
    PatientDataRow* patient = GetInstancePatient(image);
    StudyDataRow* study = GetInstanceStudy(image);
    SeriesDataRow* series = GetInstanceSeries(image);
    EquipmentDataRow* equipment = series ? GetSeriesEquipment(series) : nullptr;
    const auto* ct = dynamic_cast<const CtImageDataRow*>(image);
    const auto* xray = dynamic_cast<const XRay3DCraniofacialImageDataRow*>(image);
    // The acquisition values below are read from one of these two image kinds, so another kind of
    // image is refused, as is one with an incomplete chain of rows.
    if (patient == nullptr || study == nullptr || series == nullptr || equipment == nullptr ||
        (ct == nullptr && xray == nullptr)) {
        Reset();
        return;
    }
    *m_Patient = *patient;
    *m_Study = *study;
    CopyEquipmentValues(*equipment, *m_Equipment);
    m_Series->m_SeriesDescription = series->m_SeriesDescription;

    AcquisitionInformation record;
    // The record keeps the UID of the source image, as the mesh itself gets a new one from
    // StampNewIdentity.
    record.m_SOPInstanceUID = UIDText(image->m_SOPInstanceUID);
    record.m_AcquisitionDateTime.SetValue(now);
    record.m_ContentDateTime.SetValue(now);
    if (ct != nullptr) {
        record.m_ProgramUID = UIDText(ct->m_AcquisitionProgramUID);
        record.m_ProgramNumber = ct->m_AcquisitionProgramNumber;
        record.m_KVP = ct->m_KVP;
        // A missing exposure time leaves the record's field at its default instead of reading a
        // null value.
        if (!ct->m_ExposureTime.IsNull()) {
            record.m_ExposureTime.SetValue(ct->m_ExposureTime.GetValue());
        }
        // This value is already in uA and is taken unchanged, unlike the one in the other branch.
        record.m_XRayTubeCurrent = ct->m_XRayTubeCurrentInuA;
        record.m_ImageToEquipmentMappingMatrix = ct->m_ImageToEquipmentMappingMatrix;
        record.m_EquipmentCoordinateSystemIdentification.SetNull();
        record.m_ImagePosition = ct->m_ImagePositionPatient;
        record.m_ImageOrientation = ct->m_ImageOrientationPatient;
        VoxelSizeFrom(record, ct->m_PixelSpacing, ct->m_SliceThickness);
        SetAnatomicRegion(ct->m_AnatomicRegionSequence);
    } else {
        // Values are read only from a single acquisition item. With none or several, these fields
        // keep the record's defaults, and voxel size and region are still filled in below.
        if (xray->m_XRay3DAcquisitionSequence.Count() == 1) {
            const XRay3DCraniofacialAcquisitionDataType& item = xray->m_XRay3DAcquisitionSequence.GetValues().begin()->second;
            record.m_ProgramUID = UIDText(item.m_AcquisitionProgramUID);
            record.m_ProgramNumber = item.m_AcquisitionProgramNumber;
            record.m_KVP = item.m_KVP;
            record.m_ExposureTime = item.m_ExposureTimeInMs;
            // The acquisition item counts in mA, the raw-data attribute this value goes to in uA.
            if (!item.m_XRayTubeCurrentInMA.IsNull()) {
                // For example, 5 mA is recorded as 5000 uA.
                record.m_XRayTubeCurrent.SetValue(item.m_XRayTubeCurrentInMA.GetValue() * 1000.0);
            }
            record.m_ImageToEquipmentMappingMatrix = xray->m_ImageToEquipmentMappingMatrix;
            record.m_EquipmentCoordinateSystemIdentification = xray->m_EquipmentCoordinateSystemIdentification;
        }
        // The shared functional groups hold what applies to all frames, so one voxel size and one
        // region describe the whole volume.
        const auto& shared = xray->m_SharedFunctionalGroupsSequence.Item();
        const PixelMeasuresDataType& measures = shared.m_PixelMeasures.Item();
        VoxelSizeFrom(record, measures.m_PixelSpacing, measures.m_SliceThickness);
        SetAnatomicRegion(shared.m_FrameAnatomy.Item().m_AnatomicRegion);
    }
    if (!SetAcquisitionInformation(record)) {
        Reset();
        return;
    }
    // Appended after the volume's equipment values were copied, so the new entry joins the
    // versions already there.
    if (!softwareVersion.empty()) {
        AddSoftwareVersion(softwareVersion);
    }
    StampNewIdentity(now, true);
}

MeshDataSetHelper::MeshDataSetHelper(const std::string& path, bool loadBuffers)
    : m_DataSet(std::make_unique<PatientDataSet>()), m_Created(false), m_Path(path) {
    if (!path.empty()) {
        // HeaderValuesInDocument opens the file on its own first; its answer tells LoadFile how to
        // read the acquisition document.
        m_Opened = LoadFile(loadBuffers, HeaderValuesInDocument(path));
    }
    if (!m_Opened) {
        Reset();
    }
}

MeshDataSetHelper::MeshDataSetHelper(const MeshDataSetHelper& other) : m_DataSet(std::make_unique<PatientDataSet>()) {
    // The copy becomes an instance of its own with new UIDs, not a second handle on the same one.
    // It is assembled through the public setters, so it needs its own rows before anything is
    // copied.
    const date_time now = date_time::Now();
    if (!other.m_Valid || !CreateRows() || !SetAnatomicRegion(AnatomicRegionDataType(AnatomicRegion::Enum(0)))) {
        Reset();
        return;
    }
    ToothListDataType teeth;
    // The chain stops at the first failure. SetInstance comes before the setters for region, teeth
    // and acquisition, which then write their values onto the copied instance.
    const bool copied = SetPatient(*other.m_Patient) && SetStudy(*other.m_Study) && SetSeries(*other.m_Series) &&
                        SetEquipment(*other.m_Equipment) && SetInstance(*other.m_Instance) &&
                        SetAnatomicRegion(other.m_AnatomicRegion) && other.GetTeeth(teeth) && SetTeeth(teeth) &&
                        other.m_Acquisition && SetAcquisitionInformation(*other.m_Acquisition);
    // The payloads being copied are still protected under the other mesh's series UID, so that UID
    // is kept for ProtectAnew.
    const std::string otherKey = other.GetSeriesInstanceUID();
    // Passing false leaves the series and instance numbers as the copying setters left them; the
    // UIDs and times are new.
    StampNewIdentity(now, false);
    // Payloads an opened mesh did not load yet come from its file, so that the copy holds them all.
    const bool loaded = !copied || other.m_Created || other.m_BuffersLoaded ||
                        LoadItems(other.m_Path, ReadMeshBufferTypes(m_Instance->m_CustomData.GetValue(TreeDescriptionKey).GetBytes()));
    // Runs last, because it needs the new series UID as well as the payloads loaded just above.
    if (!copied || !loaded || !ProtectAnew(otherKey)) {
        Reset();
    }
}

MeshDataSetHelper::~MeshDataSetHelper() {
    Reset();
}

// Brings the object to its invalid state, for failed constructors and for the destructor. The row
// pointers are cleared first, since removing the patients takes away the rows they point to.
void MeshDataSetHelper::Reset() {
    m_Valid = false;
    m_Patient = nullptr;
    m_Study = nullptr;
    m_Series = nullptr;
    m_Equipment = nullptr;
    m_Instance = nullptr;
    if (m_DataSet) {
        PatientDataRow* patient = nullptr;
        // The patients are gathered in a separate collection, so removing them from the data set
        // does not disturb the walk.
        DataCollection<PatientDataRow*> patients;
        m_DataSet->GetPatientRows(patients);
        for (patient = patients.GetFirst(); patient != nullptr; patient = patients.GetNext()) {
            PatientDataRow* removed = patient;
            m_DataSet->RemovePatient(removed);
        }
    }
    m_Acquisition.reset();
    m_BuffersLoaded = false;
}

bool MeshDataSetHelper::CreateRows() {
    m_Patient = m_DataSet->NewPatientRow();
    m_Study = m_DataSet->NewStudyRow();
    m_Series = m_DataSet->NewSeriesRow(SOPClass::RawDataStorage);
    m_Equipment = m_DataSet->NewEquipmentRow(SOPClass::RawDataStorage);
    m_Instance = m_DataSet->NewInstanceRow(SOPClass::RawDataStorage);
    // SetAcquisitionInformation assigns into this record, so it must exist before the first call.
    m_Acquisition = std::make_unique<AcquisitionInformation>();
    if (m_Series != nullptr) {
        // A mesh names no paired body part: its laterality is written, empty, rather than left out.
        m_Series->m_Laterality.SetModified(true);
    }
    // The order of the checks matters: the null tests come before the rows are used, and a parent
    // is added before the rows that name it as parent.
    return m_Patient && m_Study && m_Series && m_Equipment && m_Instance && m_DataSet->AddPatient(m_Patient) &&
           m_DataSet->AddStudy(m_Patient, m_Study) && m_DataSet->AddSeries(m_Study, m_Series) &&
           m_DataSet->AddEquipment(m_Series, m_Equipment) && m_DataSet->AddInstance(m_Series, m_Instance);
}

// Gives the mesh a new series and a new instance. Because the series UID is the payload key,
// payloads already protected remain readable only under the former UID until ProtectAnew has run.
void MeshDataSetHelper::StampNewIdentity(const date_time& now, bool numbers) {
    if (!m_Valid) {
        return;
    }
    m_Series->m_SeriesInstanceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::Series));
    m_Series->m_SeriesDateTime.SetValue(now);
    m_Instance->m_SOPInstanceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::SOPInstance));
    m_Instance->m_InstanceCreationDateTime.SetValue(now);
    if (numbers) {
        m_Series->m_SeriesNumber.SetValue(1);
        m_Instance->m_InstanceNumber.SetValue(1);
    }
}

// ---- Opening a file ----

bool MeshDataSetHelper::LoadFile(bool loadBuffers, bool withHeaderValues) {
    // Loads the rows and descriptions and, on request, the payloads. A failure part way leaves the
    // members half filled; the path constructor then calls Reset.
    std::unique_ptr<DataAdapter> adapter = MeshFileAdapter(m_Path);
    if (!adapter) {
        return false;
    }
    m_Instance = FillFromFile(*adapter, *m_DataSet, SOPClass::RawDataStorage);
    if (m_Instance == nullptr || !m_Instance->IsOfCategory(DataRowCategory::RawData)) {
        return false;
    }
    m_Patient = GetInstancePatient(m_Instance);
    m_Study = GetInstanceStudy(m_Instance);
    m_Series = GetInstanceSeries(m_Instance);
    m_Equipment = m_Series ? GetSeriesEquipment(m_Series) : nullptr;
    const bool related = m_Patient && m_Study && m_Series && m_Equipment;

    // The scan and milling items are put on the row here, where readers such as
    // MeshAcquisitionInformation::Read expect them. Their absence does not stop the opening.
    MeshAcquisitionInformation().LoadFromAdapter(*adapter, *m_Instance);
    MillingInformation::LoadFromAdapter(*adapter, *m_Instance);
    // A mesh without a tree description, or with an incomplete chain of rows, is not opened.
    if (!related || !adapter->FillCustomData(m_Instance, TreeDescriptionKey) ||
        !HasCustomDataItem(*m_Instance, TreeDescriptionKey)) {
        return false;
    }

    adapter->FillCustomData(m_Instance, AnatomicRegionKey);
    RawDataDataRow* rawData = RawData();
    if (HasCustomDataItem(*m_Instance, AnatomicRegionKey)) {
        // The region as older files kept it: moved into the Anatomic Region Sequence.
        const AnatomicRegionDataType region(
            AnatomicRegion::FromCodeValue(m_Instance->m_CustomData.GetValue(AnatomicRegionKey).GetBytes()));
        m_AnatomicRegion = region;
        rawData->m_AnatomicRegionSequence = region;
    }
    // Without the older item, the sequence from the file is used. With it, the sequence was
    // replaced just above, so the item wins.
    if (!rawData->m_AnatomicRegionSequence.IsNull()) {
        m_AnatomicRegion = rawData->m_AnatomicRegionSequence;
    }
    // Removed in either case, so that saving does not write the old item beside the sequence.
    EraseCustomData(m_Instance->m_CustomData, AnatomicRegionKey);

    m_Acquisition = std::make_unique<AcquisitionInformation>();
    if (!adapter->FillCustomData(m_Instance, AcquisitionInformationKey) ||
        !HasCustomDataItem(*m_Instance, AcquisitionInformationKey)) {
        return false;
    }
    // The document is read first and the instance's own attributes second, so a non-null attribute
    // overrides the value from the document.
    m_Acquisition->ReadXml(m_Instance->m_CustomData.GetValue(AcquisitionInformationKey).GetBytes(), withHeaderValues);
    FillAcquisitionFromInstance(*m_Acquisition, *rawData);
    // Released before LoadBuffers opens an adapter of its own on the same path.
    adapter.reset();
    // Without loadBuffers the mesh opens with its descriptions alone; LoadBuffers can fetch the
    // payloads later.
    return loadBuffers && !m_BuffersLoaded ? LoadBuffers() : true;
}

// Loads the named payloads onto this object's instance. The path is a parameter because the copy
// constructor reads from the other mesh's file. It stops at the first item that fails, and an
// empty list succeeds if the file can be opened.
bool MeshDataSetHelper::LoadItems(const std::string& path, const MeshBufferTypes& types) {
    std::unique_ptr<DataAdapter> adapter = MeshFileAdapter(path);
    if (!adapter) {
        return false;
    }
    bool loaded = true;
    for (auto entry = types.begin(); entry != types.end() && loaded; ++entry) {
        loaded = adapter->FillCustomData(m_Instance, entry->first);
    }
    return loaded;
}

// Meant for opened meshes: one built in memory has no file behind it and gets false. The payload
// names come from the tree description, and once the payloads are marked as loaded, further calls
// return without touching the file.
bool MeshDataSetHelper::LoadBuffers() {
    if (!m_Valid || m_Created) {
        return false;
    }
    if (m_BuffersLoaded) {
        return true;
    }
    const bool loaded = LoadItems(m_Path, ReadMeshBufferTypes(m_Instance->m_CustomData.GetValue(TreeDescriptionKey).GetBytes()));
    m_BuffersLoaded = true;
    return loaded;
}

// Opens the file anew for a single item and puts it on the row; what the item means is up to the
// caller.
bool MeshDataSetHelper::LoadCustomData(const std::string& key) {
    if (!m_Valid || m_Created) {
        return false;
    }
    std::unique_ptr<DataAdapter> adapter = MeshFileAdapter(m_Path);
    return adapter && adapter->FillCustomData(m_Instance, key);
}

// Writes what the instance and its related rows hold at this moment. Tree and acquisition changes
// must therefore have gone through WriteTree and SetAcquisitionInformation before.
bool MeshDataSetHelper::Save(const std::string& path) {
    if (!IsWritable()) {
        return false;
    }
    std::unique_ptr<DataAdapter> adapter = MeshFileAdapter(path);
    const TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRLittleEndian;
    return adapter && adapter->WriteInstance(m_Instance, &syntax, 0);
}

// ---- Rows ----

bool MeshDataSetHelper::GetPatientRow(PatientDataRow*& row) const {
    // The row still belongs to this object's data set, so the pointer must not outlive the helper.
    // After Reset it is null and the answer false; the other row getters work alike.
    row = m_Patient;
    return m_Valid;
}

bool MeshDataSetHelper::GetStudyRow(StudyDataRow*& row) const {
    row = m_Study;
    return m_Valid;
}

bool MeshDataSetHelper::GetSeriesRow(SeriesDataRow*& row) const {
    row = m_Series;
    return m_Valid;
}

bool MeshDataSetHelper::GetEquipmentRow(EquipmentDataRow*& row) const {
    row = m_Equipment;
    return m_Valid;
}

bool MeshDataSetHelper::GetInstanceRow(InstanceDataRow*& row) const {
    row = m_Instance;
    return m_Valid;
}

bool MeshDataSetHelper::SetPatient(const PatientDataRow& row) {
    if (!IsWritable()) {
        return false;
    }
    *m_Patient = row;
    return true;
}

bool MeshDataSetHelper::SetStudy(const StudyDataRow& row) {
    if (!IsWritable()) {
        return false;
    }
    *m_Study = row;
    return true;
}

bool MeshDataSetHelper::SetSeries(const SeriesDataRow& row) {
    return IsWritable() && CopySeriesValues(row, *m_Series);
}

bool MeshDataSetHelper::SetEquipment(const EquipmentDataRow& row) {
    return IsWritable() && CopyEquipmentValues(row, *m_Equipment);
}

bool MeshDataSetHelper::SetInstance(const InstanceDataRow& row) {
    if (!IsWritable()) {
        return false;
    }
    // Assigns the part common to all instance kinds, custom data included. Raw data attributes
    // such as teeth and region go through their own setters.
    static_cast<InstanceDataRow&>(*m_Instance) = row;
    return true;
}

bool MeshDataSetHelper::SetPatientValues(const std::string& patientID, const PersonNameDataType& name,
                                         const DateTimeDataType& birthDateTime,
                                         const CodedStringDataType<Sex::Enum>& sex) {
    // Requires only a valid mesh, as do SetStudyValues and SetSeriesDescription; the setters that
    // take whole rows also demand IsWritable.
    if (!m_Valid) {
        return false;
    }
    m_Patient->m_PatientID.SetValue(patientID);
    m_Patient->m_PatientName = name;
    m_Patient->m_PatientBirthDate = birthDateTime;
    m_Patient->m_PatientSex = sex;
    return true;
}

bool MeshDataSetHelper::SetStudyValues(const std::string& studyID, const std::string& description,
                                       const std::string& accessionNumber, const UIDDataType& studyInstanceUID) {
    if (!m_Valid) {
        return false;
    }
    m_Study->m_StudyID.SetValue(studyID);
    m_Study->m_StudyDescription.SetValue(description);
    m_Study->m_AccessionNumber.SetValue(accessionNumber);
    // Assigning a null UID keeps the target's value, so a caller without a study UID leaves the
    // present one in place.
    m_Study->m_StudyInstanceUID = studyInstanceUID;
    return true;
}

bool MeshDataSetHelper::SetSeriesDescription(const std::string& description) {
    if (!m_Valid) {
        return false;
    }
    m_Series->m_SeriesDescription.SetValue(description);
    return true;
}

bool MeshDataSetHelper::SetEquipmentModel(const std::string& modelName, const std::string& deviceSerialNumber) {
    if (!IsWritable()) {
        return false;
    }
    m_Equipment->m_ManufacturerModelName.SetValue(modelName);
    m_Equipment->m_DeviceSerialNumber.SetValue(deviceSerialNumber);
    return true;
}

bool MeshDataSetHelper::SetInstitution(const std::string& institutionName, const std::string& departmentName,
                                       const std::string& stationName) {
    if (!IsWritable()) {
        return false;
    }
    m_Equipment->m_InstitutionName.SetValue(institutionName);
    m_Equipment->m_InstitutionalDepartmentName.SetValue(departmentName);
    m_Equipment->m_StationName.SetValue(stationName);
    return true;
}

bool MeshDataSetHelper::AddSoftwareVersion(const std::string& text) {
    if (!IsWritable()) {
        return false;
    }
    AppendSoftwareVersion(*m_Equipment, SoftwareVersionValue(text));
    return true;
}

// Also serves as the key text for the payloads. It is empty when there is no series row or its UID
// is null.
std::string MeshDataSetHelper::GetSeriesInstanceUID() const {
    return m_Series ? UIDText(m_Series->m_SeriesInstanceUID) : std::string();
}

// ---- Mesh content ----

bool MeshDataSetHelper::ReadTree(MeshTree& tree, MeshNodeIdMap& ids, MeshBufferMap& buffers) const {
    // Payloads are read under the present series UID, which is right as long as that UID has not
    // changed since they were protected.
    return ReadTreeWithKey(GetSeriesInstanceUID(), tree, ids, buffers);
}

bool MeshDataSetHelper::ReadTree(MeshTree& tree, MeshNodeIdMap& ids) const {
    MeshBufferMap buffers;
    return ReadTree(tree, ids, buffers);
}

bool MeshDataSetHelper::ReadTree(MeshTree& tree) const {
    MeshNodeIdMap ids;
    return ReadTree(tree, ids);
}

// Takes the key as a parameter because ProtectAnew has to read payloads under the former UID when
// the series already carries the new one. The results are cleared before reading, so a mesh
// without a description answers true with an empty tree.
bool MeshDataSetHelper::ReadTreeWithKey(const std::string& payloadKey, MeshTree& tree, MeshNodeIdMap& ids,
                                        MeshBufferMap& buffers) const {
    if (!m_Valid) {
        return false;
    }
    tree.Clear();
    ids.clear();
    buffers.clear();
    if (!HasCustomDataItem(*m_Instance, TreeDescriptionKey)) {
        return true;
    }
    const std::string text = m_Instance->m_CustomData.GetValue(TreeDescriptionKey).GetBytes();
    for (const auto& [key, type] : ReadMeshBufferTypes(text)) {
        // A payload may be named in the description but not loaded yet, as after opening without
        // buffers. It is left out and the tree is still read.
        if (!HasCustomDataItem(*m_Instance, key)) {
            continue;
        }
        const std::string bytes = m_Instance->m_CustomData.GetValue(key).GetBytes();
        if (!bytes.empty()) {
            // The buffer starts with the bytes as stored and protocol 0; ReadMeshTree receives the
            // key along with the buffers.
            buffers[key] = std::make_shared<MeshBuffer>(bytes.data(), bytes.size(), type);
        }
    }
    ReadMeshTree(payloadKey, text, buffers, tree, ids);
    return true;
}

// Replaces the stored mesh completely. The old content is gone before the new is written, so a
// false answer from the loop below can leave the instance with part of the payloads.
bool MeshDataSetHelper::WriteTree(const MeshTree& tree) {
    if (!IsWritable()) {
        return false;
    }
    if (HasCustomDataItem(*m_Instance, TreeDescriptionKey)) {
        // The names of the old payloads are known only from the old description, so they are
        // erased before it. Otherwise payloads the new tree does not use would stay in the
        // instance.
        for (const auto& entry : ReadMeshBufferTypes(m_Instance->m_CustomData.GetValue(TreeDescriptionKey).GetBytes())) {
            EraseCustomData(m_Instance->m_CustomData, entry.first);
        }
        EraseCustomData(m_Instance->m_CustomData, TreeDescriptionKey);
    }
    std::string text;
    MeshBufferMap payloads;
    WriteMeshDescription(tree, text, payloads);
    SetCustomDataText(*m_Instance, TreeDescriptionKey, text);
    for (const auto& [key, buffer] : payloads) {
        if (!buffer) {
            continue;
        }
        // An empty payload is refused, because ReadTreeWithKey would skip it and its node would
        // come back without data.
        if (buffer->GetSize() == 0) {
            return false;
        }
        // Under protocol 1 this is the protected text, so its size differs from GetSize and the
        // check below compares with the stored form.
        const std::string stored = buffer->GetStoredData();
        PointerDataType& value = m_Instance->m_CustomData[key];
        value.AssignBytes(stored);
        // A block that could not be had leaves the value empty.
        if (static_cast<std::size_t>(value.GetSize()) != stored.size()) {
            return false;
        }
    }
    return true;
}

// Changes the stored form of the payloads by reading the tree, switching its buffers and writing
// it back. The buffers are shared with the tree's nodes, so WriteTree sees the switched protocol.
bool MeshDataSetHelper::SetBufferProtection(bool protect) {
    if (!IsWritable()) {
        return false;
    }
    MeshTree tree;
    MeshNodeIdMap ids;
    MeshBufferMap buffers;
    ReadTree(tree, ids, buffers);
    const std::string key = GetSeriesInstanceUID();
    const MeshBufferProtocol wanted = protect ? MeshBufferProtocolSecureData1 : MeshBufferProtocolNone;
    bool changed = false;
    bool ok = true;
    for (auto entry = buffers.begin(); entry != buffers.end() && ok; ++entry) {
        const MeshBufferPtr& buffer = entry->second;
        // rfind with position 0 tests for a leading prefix: "MESH_BUFFER_2" passes,
        // "OLD_MESH_BUFFER_2" does not. Buffers already in the wanted form are skipped.
        if (entry->first.rfind(MeshBufferPrefix, 0) == 0 && buffer && buffer->GetProtocol() != wanted) {
            changed = true;
            ok = buffer->SetProtocol(key, wanted);
        }
    }
    // Nothing is rewritten when no buffer changed. After a failure the write is skipped too, so
    // the instance keeps its previous payloads.
    if (ok && changed) {
        ok = WriteTree(tree);
    }
    return ok;
}

bool MeshDataSetHelper::ProtectAnew(const std::string& oldKey) {
    MeshTree tree;
    MeshNodeIdMap ids;
    MeshBufferMap buffers;
    ReadTreeWithKey(oldKey, tree, ids, buffers);
    const std::string key = GetSeriesInstanceUID();
    bool protectedPayloads = false;
    for (const auto& [name, buffer] : buffers) {
        if (buffer->GetProtocol() == MeshBufferProtocolNone) {
            continue;
        }
        // One that did not turn back under the old key stays as it is stored.
        const MeshBufferProtocol protocol = buffer->GetProtocol();
        // The way through protocol 0 is needed because SetProtocol does nothing when asked for the
        // protocol already in force, and the payload would then keep the text made with the old
        // key.
        if (buffer->GetSize() == 0 || !buffer->SetProtocol(key, MeshBufferProtocolNone) ||
            !buffer->SetProtocol(key, protocol)) {
            return true;
        }
        protectedPayloads = true;
    }
    // Plain payloads do not depend on the key, so a mesh without protected ones needs no
    // rewriting.
    return !protectedPayloads || WriteTree(tree);
}

// ---- Acquisition and description values ----

RawDataDataRow* MeshDataSetHelper::RawData() const {
    // Null when there is no instance or it is of another kind, so callers test it before use.
    return dynamic_cast<RawDataDataRow*>(m_Instance);
}

bool MeshDataSetHelper::IsWritableRawData() const {
    return IsWritable() && m_Instance->IsOfCategory(DataRowCategory::RawData) && RawData() != nullptr;
}

bool MeshDataSetHelper::GetAcquisitionInformation(AcquisitionInformation*& record) const {
    // Hands out the object's own record. Changes made through the pointer reach the instance, and
    // so a saved file, only after SetAcquisitionInformation is called with it.
    record = m_Acquisition.get();
    return m_Valid;
}

bool MeshDataSetHelper::SetAcquisitionInformation(const AcquisitionInformation& record) {
    if (!IsWritableRawData()) {
        return false;
    }
    // The caller may pass the very record obtained from GetAcquisitionInformation; the instance is
    // then still updated from it.
    if (m_Acquisition.get() != &record) {
        *m_Acquisition = record;
    }
    RawDataDataRow& instance = *RawData();
    instance.m_AcquisitionDateTime = record.m_AcquisitionDateTime;
    instance.m_ContentDateTime = record.m_ContentDateTime;
    instance.m_KVP = record.m_KVP;
    instance.m_ExposureTimeInMs = record.m_ExposureTime;
    instance.m_XRayTubeCurrentInuA = record.m_XRayTubeCurrent;
    instance.m_ImageToEquipmentMappingMatrix = record.m_ImageToEquipmentMappingMatrix;
    instance.m_ImagePositionPatient = record.m_ImagePosition;
    instance.m_ImageOrientationPatient = record.m_ImageOrientation;
    instance.m_PixelSpacing.Clear();
    // Reverses VoxelSizeFrom: a voxel size of 0.2, 0.3, 0.5 gives column spacing 0.2, row spacing
    // 0.3 and slice thickness 0.5.
    instance.m_PixelSpacing[PixelAxes::Column] = record.m_VoxelSize.GetValue(0);
    instance.m_PixelSpacing[PixelAxes::Row] = record.m_VoxelSize.GetValue(1);
    instance.m_SliceThickness = record.m_VoxelSize.GetValue(2);
    // The document is written as well as the attributes, because LoadFile refuses a mesh that
    // lacks this item.
    SetCustomDataText(instance, AcquisitionInformationKey, record.WriteXml(false));
    return true;
}

// Lets the instance's attributes override the record value by value. A null attribute leaves the
// record's value, so what came from the document survives where the header is silent.
bool FillAcquisitionFromInstance(AcquisitionInformation& record, const RawDataDataRow& instance) {
    auto take = [](auto& to, const auto& from) {
        if (!from.IsNull()) {
            to = from;
        }
    };
    take(record.m_AcquisitionDateTime, instance.m_AcquisitionDateTime);
    take(record.m_ContentDateTime, instance.m_ContentDateTime);
    take(record.m_KVP, instance.m_KVP);
    take(record.m_ExposureTime, instance.m_ExposureTimeInMs);
    take(record.m_XRayTubeCurrent, instance.m_XRayTubeCurrentInuA);
    take(record.m_ImageToEquipmentMappingMatrix, instance.m_ImageToEquipmentMappingMatrix);
    take(record.m_ImagePosition, instance.m_ImagePositionPatient);
    take(record.m_ImageOrientation, instance.m_ImageOrientationPatient);
    // The voxel size is taken as a whole or not at all, so that it does not mix header spacing
    // with a thickness from the document.
    if (!instance.m_PixelSpacing.IsNull() && !instance.m_SliceThickness.IsNull()) {
        record.m_VoxelSize[0] = instance.m_PixelSpacing.GetValue(PixelAxes::Column);
        record.m_VoxelSize[1] = instance.m_PixelSpacing.GetValue(PixelAxes::Row);
        record.m_VoxelSize[2] = instance.m_SliceThickness;
    }
    return true;
}

bool MeshDataSetHelper::GetAnatomicRegion(AnatomicRegionDataType& region) const {
    if (!m_Valid) {
        return false;
    }
    region = m_AnatomicRegion;
    return true;
}

bool MeshDataSetHelper::SetAnatomicRegion(const AnatomicRegionDataType& region) {
    if (!IsWritableRawData()) {
        return false;
    }
    // The member answers GetAnatomicRegion and the sequence is what gets saved, so both are set
    // together.
    m_AnatomicRegion = region;
    RawData()->m_AnatomicRegionSequence = region;
    return true;
}

bool MeshDataSetHelper::GetTeeth(ToothListDataType& teeth) const {
    if (!m_Valid || RawData() == nullptr) {
        return false;
    }
    // The teeth have no copy in a member; the raw data row is their one place, which is why the
    // copy constructor moves them explicitly.
    teeth = RawData()->m_PrimaryAnatomicStructureSequence;
    return true;
}

bool MeshDataSetHelper::SetTeeth(const ToothListDataType& teeth) {
    if (!IsWritableRawData()) {
        return false;
    }
    RawData()->m_PrimaryAnatomicStructureSequence = teeth;
    return true;
}

bool MeshDataSetHelper::GetImageOrientation(ImageOrientationDataType& orientation) const {
    if (!m_Valid || RawData() == nullptr) {
        return false;
    }
    orientation = RawData()->m_ImageOrientationPatient;
    return true;
}

bool MeshDataSetHelper::SetImageOrientation(const ImageOrientationDataType& orientation) {
    if (!IsWritable() || RawData() == nullptr) {
        return false;
    }
    // Changes the instance and not the acquisition record, so a later SetAcquisitionInformation
    // replaces it with the record's orientation.
    RawData()->m_ImageOrientationPatient = orientation;
    return true;
}

bool MeshDataSetHelper::ClearIconImage() {
    if (!IsWritableRawData()) {
        return false;
    }
    ImagePixelDataType& icon = RawData()->m_IconImage;
    icon.SetNull();
    // Emptying a pixel value forgets that it is an icon; this one is always written as the item of
    // the Icon Image Sequence, never as the instance's own pixel data.
    icon.m_Icon = true;
    // The pixel data and frames are emptied explicitly as well, so SetIconImage can add its frame
    // to an empty container.
    icon.m_PixelData.Reset();
    icon.m_Frames.Clear();
    return true;
}

bool MeshDataSetHelper::SetIconImage(const NxBuffer2D& image) {
    if (!IsWritableRawData() || image.width <= 0 || image.height <= 0) {
        return false;
    }
    ClearIconImage();
    ImagePixelDataType& icon = RawData()->m_IconImage;
    // Three bytes per pixel with no padding at the row end: an icon 64 wide and 48 high has a
    // pitch of 192 and takes 9216 bytes.
    const int pitch = image.width * 3;
    icon.m_SamplesPerPixel.SetValue(3);
    icon.m_PhotometricInterpretation.SetValue(PhotometricInterpretation::RGB);
    icon.m_Rows.SetValue(image.height);
    icon.m_Columns.SetValue(image.width);
    icon.m_BitsAllocated.SetValue(8);
    icon.m_BitsStored.SetValue(8);
    // The highest bit is one less than the bits stored, so 7 for 8.
    icon.m_HighBit.SetValue(7);
    icon.m_PixelRepresentation.SetValue(PixelRepresentation::Enum(0));
    // Planar configuration 0 means that the colours follow each other pixel by pixel, matching the
    // RGB24 block made below.
    icon.m_PlanarConfiguration.SetValue(PlanarConfiguration::Enum(0));
    FrameContainerDataType& frames = icon.m_Frames;
    frames.m_Rows.SetValue(static_cast<unsigned int>(image.height));
    frames.m_Columns.SetValue(static_cast<unsigned int>(image.width));
    frames.m_RowPitch.SetValue(pitch);
    frames.m_BitsAllocated.SetValue(8);
    frames.m_BitsStored.SetValue(8);
    frames.m_SamplesPerPixel.SetValue(3);
    frames.m_Interlacing.SetValue(Interlacing::Interlaced);
    FrameContainerDataType::Frame* frame = frames.AddFrame(0);
    const std::size_t size = static_cast<std::size_t>(image.height) * static_cast<std::size_t>(pitch);
    // The nothrow form gives null instead of an exception, so lack of memory ends in a plain
    // false. Deleting a null block is harmless.
    auto* block = new (std::nothrow) unsigned char[size];
    if (frame == nullptr || block == nullptr) {
        delete[] block;
        return false;
    }
    if (!NxBufferToRGB24(&image, block, pitch)) {
        delete[] block;
        return false;
    }
    // The block is handed over here; this method frees it only on the failing paths above.
    return frame->SetPlane(block, static_cast<std::int32_t>(size), 0, true);
}

// ---- Free helpers ----

bool HeaderValuesInDocument(const std::string& path) {
    // Tells whether the acquisition document has to supply the header values too. That is so
    // unless the file holds a raw data instance, whose own attributes carry them; a file that
    // cannot be opened also answers true.
    std::unique_ptr<DataAdapter> adapter = MeshFileAdapter(path);
    if (!adapter) {
        return true;
    }
    // A temporary data set takes the rows, so looking at the file leaves no trace in a helper.
    PatientDataSet dataSet;
    const InstanceDataRow* instance = FillFromFile(*adapter, dataSet, SOPClass::Unknown);
    return instance == nullptr || !instance->IsOfCategory(DataRowCategory::RawData);
}

} // namespace Orvane::ObjectsIO
