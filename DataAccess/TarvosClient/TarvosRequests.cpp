/*
 * Carries out the volume, study, patient and analysis operations by building a small request
 * document or passing an identifier, calling the matching service, and reading outputs and status
 * from the same answer text. Most functions are a single request; createVolume may add a link, and
 * getVolumeUIDFromAnalysis3D follows a listing with a lookup. The link and volume listing
 * functions are generic over the parent's type, so other operations reuse them.
 */
#include "TarvosClient/TarvosRequests.h"

#include "TarvosClient/Analysis3DService.h"
#include "TarvosClient/GenericInstanceService.h"
#include "TarvosClient/PatientService.h"
#include "TarvosClient/RequestText.h"
#include "TarvosClient/SimpleInstanceService.h"
#include "TarvosClient/StudyService.h"
#include "TarvosClient/VolumeService.h"

#include <string>
#include <vector>

namespace TarvosHelper {

using namespace RequestText;
using namespace TarvosInterfaces;

namespace {

// The instances linked below a parent, of the volume kind.
std::string VolumeChildren(const wxString& parentUID) {
    // The filter names only the parent's identifier and the child's type, not what the parent is,
    // so the same request serves volumes and analyses.
    return GenericInstanceService(LocalServer)
        .listInstances(Document(
            "filter", {{"parent_instance_internal_id", Utf8(parentUID)}, {"child_instance_type", "volume"}}));
}

} // namespace

StatusInfo deleteVolume(const wxString& volumeUID) {
    return StatusInfo(VolumeService(LocalServer).deleteVolume(Utf8(volumeUID)));
}

StatusInfo getVolumeInfo(const wxString& volumeUID, bool allPaths, VolumeInfo& volumeInfo) {
    VolumeService volumes(LocalServer);
    // The flag only changes the path_type sent; the answer is parsed in the same way for "all" and
    // "thumbnail".
    const std::string answer = volumes.getVolumeInfo(Document(
        "volume", {{"internal_id", Utf8(volumeUID)}, {"path_type", allPaths ? "all" : "thumbnail"}}));
    volumeInfo.FromString(answer);
    return StatusInfo(answer);
}

StatusInfo getStudyUID(const wxString& volumeUID, wxString& studyUID) {
    const std::string answer = VolumeService(LocalServer).getStudyUID(Utf8(volumeUID));
    studyUID = Wide(AnswerValue(answer, "study", "internal_id"));
    return StatusInfo(answer);
}

StatusInfo createStudy(const wxString& patientUID, const wxString& studyInstanceUID, wxString& studyUID) {
    StudyService studies(LocalServer);
    // Two kinds of identifier meet here: the patient is named by the server's internal identifier,
    // the study by its DICOM Study Instance UID. What comes back in studyUID is the internal one,
    // which createVolume expects.
    const std::string answer =
        studies.createStudy(Document("study", {{"patient_internal_id", Utf8(patientUID)},
                                               {"dicom_study_instance_uid", Utf8(studyInstanceUID)}}));
    studyUID = Wide(AnswerValue(answer, "study", "internal_id"));
    return StatusInfo(answer);
}

StatusInfo getPatientUID(const wxString& instanceUID, wxString& patientUID) {
    const std::string answer = SimpleInstanceService(LocalServer).getInstanceInfo(Utf8(instanceUID));
    // The instance's own description carries its patient's identifier, so one request is enough
    // and no parent links are followed.
    patientUID = Wide(AnswerValue(answer, "instance", "patient_internal_id"));
    return StatusInfo(answer);
}

StatusInfo isAnalysis3D(const wxString& instanceUID, bool& analysis3D) {
    const std::string answer = SimpleInstanceService(LocalServer).getInstanceInfo(Utf8(instanceUID));
    // A missing type compares unequal and gives false, so false means "not an analysis" only when
    // the returned status is a success.
    analysis3D = AnswerValue(answer, "instance", "object_type") == "Analysis3D";
    return StatusInfo(answer);
}

StatusInfo getVolumeUIDListFromPatient(const wxString& patientUID, std::list<wxString>& volumeUIDs) {
    PatientService patients(LocalServer);
    const std::string answer = patients.listObjects(
        Document("filter", {{"patient_internal_id", Utf8(patientUID)}, {"type", "volume"}}));
    // The patient service's listing is read through "volume", unlike the generic listing in the
    // next function, which is read through "instance".
    volumeUIDs = AnswerWideValues(answer, "volume", "internal_id");
    return StatusInfo(answer);
}

StatusInfo getVolumeUIDListFromVolume(const wxString& volumeUID, std::list<wxString>& volumeUIDs) {
    const std::string answer = VolumeChildren(volumeUID);
    volumeUIDs = AnswerWideValues(answer, "instance", "internal_id");
    return StatusInfo(answer);
}

StatusInfo getVolumeUIDListFromAnalysis3D(const wxString& analysisUID, std::list<wxString>& volumeUIDs) {
    // Works because the listing goes by parent identifier alone; a change to the volume version
    // therefore also affects analyses.
    return getVolumeUIDListFromVolume(analysisUID, volumeUIDs);
}

StatusInfo deleteAnalysis3D(const wxString& analysisUID) {
    return StatusInfo(Analysis3DService(LocalServer).deleteAnalysis3D(Utf8(analysisUID)));
}

StatusInfo getAnalysis3D(const wxString& analysisUID, Analysis3DInfo& analysisInfo) {
    const std::string answer = Analysis3DService(LocalServer).getAnalysis3DInfo(Utf8(analysisUID));
    analysisInfo.FromString(answer);
    return StatusInfo(answer);
}

StatusInfo setAnalysis3D(const wxString& analysisUID, const Analysis3DInfo& analysisInfo) {
    // The whole document is sent, so a caller that wants to change one value should start from
    // what getAnalysis3D filled in.
    return StatusInfo(
        Analysis3DService(LocalServer).setAnalysis3DInfo(Utf8(analysisUID), analysisInfo.ToString()));
}

StatusInfo setDefaultAnalysis3D(const wxString& analysisUID) {
    return StatusInfo(Analysis3DService(LocalServer).setAnalysis3DToCurrent(Utf8(analysisUID)));
}

StatusInfo getDefaultAnalysis3D(const wxString& volumeUID, wxString& analysisUID) {
    // The same service call as in getAnalysis3DUIDList, narrowed by "current" instead of "all". If
    // the answer names no analysis, analysisUID becomes empty while the status remains that of the
    // answer, so test both.
    const std::string answer = VolumeService(LocalServer).listAnalyses3DOfVolume(Utf8(volumeUID), "current");
    analysisUID = Wide(AnswerValue(answer, "analysis3d", "internal_id"));
    return StatusInfo(answer);
}

StatusInfo getAnalysis3DUIDList(const wxString& volumeUID, std::list<wxString>& analysisUIDs) {
    const std::string answer = VolumeService(LocalServer).listAnalyses3DOfVolume(Utf8(volumeUID), "all");
    analysisUIDs = AnswerWideValues(answer, "analysis3d", "internal_id");
    return StatusInfo(answer);
}

StatusInfo createAnalysis3D(const wxString& volumeUID, const Analysis3DInfo& analysisInfo,
                            wxString& analysisUID) {
    const std::string answer =
        Analysis3DService(LocalServer).createAnalysis3D(Utf8(volumeUID), analysisInfo.ToString());
    analysisUID = Wide(AnswerValue(answer, "analysis3d", "internal_id"));
    return StatusInfo(answer);
}

// Also the last step of createVolume, CreateCrossSectionProcess and createImage, whose returned
// status is then the one from here.
StatusInfo linkInstance(const wxString& parentUID, const wxString& childUID) {
    GenericInstanceService instances(LocalServer);
    return StatusInfo(instances.linkInstance(
        Document("link_information", {{"parent_instance_internal_id", Utf8(parentUID)},
                                      {"child_instance_internal_id", Utf8(childUID)}})));
}

// Mirrors linkInstance with the same two keys, but the section is named "unlink_information".
StatusInfo unlinkInstance(const wxString& parentUID, const wxString& childUID) {
    GenericInstanceService instances(LocalServer);
    return StatusInfo(instances.unlinkInstance(
        Document("unlink_information", {{"parent_instance_internal_id", Utf8(parentUID)},
                                        {"child_instance_internal_id", Utf8(childUID)}})));
}

StatusInfo createVolume(const wxString& studyUID, const wxString& parentUID, const VolumeInfo& volumeInfo,
                        wxString& volumeUID) {
    const std::string answer = VolumeService(LocalServer).createVolume(Utf8(studyUID), volumeInfo.ToString());
    // Must be set before the link below, which uses it as the child's identifier.
    volumeUID = Wide(AnswerValue(answer, "volume", "internal_id"));
    StatusInfo status(answer);
    // With an empty parentUID the creation's status is returned and no link is requested. With a
    // parent, a refused link gives a failing status although the volume exists and volumeUID names
    // it.
    if (status.IsOk() && !parentUID.empty())
        status = linkInstance(parentUID, volumeUID);
    return status;
}

StatusInfo getVolumeUIDFromAnalysis3D(const wxString& analysisUID, wxString& volumeUID) {
    GenericInstanceService instances(LocalServer);
    SimpleInstanceService simpleInstances(LocalServer);
    // Only the identifiers are taken from this listing; its status is not passed on. A listing
    // that yields no identifiers therefore ends in the empty status below, and so does one with
    // two parents.
    const std::vector<std::string> parents = AnswerValues(
        instances.listLinkedInstance(Document(
            "filter", {{"current_instance_internal_id", Utf8(analysisUID)}, {"link_type", "parents"}})),
        "instance", "internal_id");
    if (parents.size() != 1)
        return StatusInfo();
    // A second request is needed to learn what kind of object the parent is. On success, its
    // status is the one returned.
    const std::string answer = simpleInstances.getInstanceInfo(parents.front());
    // The comparison is case-sensitive: object types are capitalised ("Volume", "Analysis3D"),
    // while the type filters in requests use lower case ("volume").
    if (AnswerValue(answer, "instance", "object_type") != "Volume")
        return StatusInfo();
    volumeUID = Wide(parents.front());
    return StatusInfo(answer);
}

} // namespace TarvosHelper
