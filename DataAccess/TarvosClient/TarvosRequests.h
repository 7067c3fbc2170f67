#pragma once

#include <list>

#include <wx/string.h>

#include "TarvosClient/Analysis3DInfo.h"
#include "TarvosClient/StatusInfo.h"
#include "TarvosClient/VolumeInfo.h"

// The archive server's operations on volumes, studies, patients, analyses and the links between stored
// objects, as the archive-server data source calls them. Each call makes its own service objects (so the
// server's port is read anew), sends one request (or a short fixed sequence), and returns the status of the
// answer; a call that reaches no server gives a failing status with code -1 and an empty message.
// Identifiers are the server's internal identifiers. Outputs are written whatever the status: a missing
// parameter gives an empty text, an empty answer an empty list or an emptied document, and a list is
// replaced, not appended to. Nothing is logged and nothing is thrown of their own.
namespace TarvosHelper {

StatusInfo deleteVolume(const wxString& volumeUID);
// `allPaths` asks for every path of the volume (its slices), else for its thumbnails only.
StatusInfo getVolumeInfo(const wxString& volumeUID, bool allPaths, VolumeInfo& volumeInfo);
StatusInfo getStudyUID(const wxString& volumeUID, wxString& studyUID);
StatusInfo createStudy(const wxString& patientUID, const wxString& studyInstanceUID, wxString& studyUID);
StatusInfo getPatientUID(const wxString& instanceUID, wxString& patientUID);
// Whether the instance's object type is exactly "Analysis3D".
StatusInfo isAnalysis3D(const wxString& instanceUID, bool& analysis3D);
StatusInfo getVolumeUIDListFromPatient(const wxString& patientUID, std::list<wxString>& volumeUIDs);
StatusInfo getVolumeUIDListFromVolume(const wxString& volumeUID, std::list<wxString>& volumeUIDs);
StatusInfo getVolumeUIDListFromAnalysis3D(const wxString& analysisUID, std::list<wxString>& volumeUIDs);

StatusInfo deleteAnalysis3D(const wxString& analysisUID);
StatusInfo getAnalysis3D(const wxString& analysisUID, Analysis3DInfo& analysisInfo);
StatusInfo setAnalysis3D(const wxString& analysisUID, const Analysis3DInfo& analysisInfo);
// Makes the analysis its volume's current one.
StatusInfo setDefaultAnalysis3D(const wxString& analysisUID);
// The volume's current analysis.
StatusInfo getDefaultAnalysis3D(const wxString& volumeUID, wxString& analysisUID);
StatusInfo getAnalysis3DUIDList(const wxString& volumeUID, std::list<wxString>& analysisUIDs);
StatusInfo createAnalysis3D(const wxString& volumeUID, const Analysis3DInfo& analysisInfo,
                            wxString& analysisUID);

StatusInfo linkInstance(const wxString& parentUID, const wxString& childUID);
StatusInfo unlinkInstance(const wxString& parentUID, const wxString& childUID);

// Creates the volume in the study; the new identifier is set from that answer whatever its status. When
// the creation succeeded and a parent is given, the new volume is linked below it and the status is the
// link's.
StatusInfo createVolume(const wxString& studyUID, const wxString& parentUID, const VolumeInfo& volumeInfo,
                        wxString& volumeUID);
// The one volume the analysis is linked below. Unless the analysis has exactly one parent and that parent
// is a volume, the status is the empty one (a failure) and the output stays as it was.
StatusInfo getVolumeUIDFromAnalysis3D(const wxString& analysisUID, wxString& volumeUID);

} // namespace TarvosHelper
