/*
 * Holds the operation lists as X-macros: nothing is generated here until a test passes a macro of
 * its own as X, and for the first list also defines M at that point. Members stand side by side
 * without commas, because a comma would split them into further arguments of X. Names must match
 * the generated C++ members letter for letter: closeApplication takes appliInstanceId where
 * minimizeApplication takes appliInstanceID. In gSOAP's naming _USCORE stands for an underscore,
 * so p02_USCOREimageUID is p02_imageUID in XML. Rows are joined by trailing backslashes, so a line
 * comment between them would swallow the rows after it.
 */
#pragma once

// The binding's operations as C++ names, for tests that go through the generated types of each one. The
// wire names they must produce come from testdata/soap-binding/operations.txt, not from here.
//
// ORVANE_SOAP_REQUESTS(X): X(SOAP 1.1 binding, SOAP 1.2 binding, element prefix, operation, members), the
// members as M(member) in declaration order. ORVANE_SOAP_EMPTY_REQUESTS(X): the operations without request
// element, as X(SOAP 1.1 binding, SOAP 1.2 binding, element prefix, operation).

#define ORVANE_SOAP_REQUESTS(X) \
    X(ns5, ns6, ns1, unlinkImageFromAnalysis3D, M(p01_USCOREanalysis3DUID) M(p02_USCOREimageUID)) \
    X(ns5, ns6, ns1, unlinkCrossSectionFromAnalysis3D, M(p01_USCOREanalysis3DUID) \
      M(p02_USCOREcrossSectionUID)) \
    X(ns5, ns6, ns1, getAnalysis3DInfo, M(analysis3DUID)) \
    X(ns5, ns6, ns1, setAnalysis3DToCurrent, M(analysis3DUID)) \
    X(ns5, ns6, ns1, createAnalysis3D, M(p01_USCOREinstanceUID) M(p02_USCORExmlAnalysis3DInfo)) \
    X(ns5, ns6, ns1, linkImageToAnalysis3D, M(p01_USCOREanalysis3DUID) M(p02_USCOREimageUID)) \
    X(ns5, ns6, ns1, listImagesOfAnalysis3D, M(analysis3DUID)) \
    X(ns5, ns6, ns1, deleteAnalysis3D, M(analysis3DUID)) \
    X(ns5, ns6, ns1, listCrossSectionsOfAnalysis3D, M(analysis3DUID)) \
    X(ns5, ns6, ns1, linkCrossSectionToAnalysis3D, M(p01_USCOREanalysis3DUID) \
      M(p02_USCOREcrossSectionUID)) \
    X(ns5, ns6, ns1, setAnalysis3DInfo, M(p01_USCOREanalysis3DUID) M(p02_USCORExmlAnalysis3DInfo)) \
    X(ns7, ns8, ns1, deleteAnalysis, M(analysisInternalID)) \
    X(ns7, ns8, ns1, getAnalysisDescription, M(analysisInternalID)) \
    X(ns7, ns8, ns1, getAnalysisInfo, M(analysisInternalID)) \
    X(ns7, ns8, ns1, setAnalysisInfo, M(analysisInternalID) M(indexedInfo)) \
    X(ns7, ns8, ns1, setAnalysisDescription, M(analysisInternalID) M(analysisXml) M(current) M(uidsXml)) \
    X(ns7, ns8, ns1, listAnalysisObjects, M(analysisInternalID)) \
    X(ns7, ns8, ns1, createAnalysis, M(analysisXml) M(current) M(patientInternalID) M(thumbnail) \
      M(uidsXml)) \
    X(ns7, ns8, ns1, exportAnalysis, M(analysisInternalID) M(exportFormat) M(exportType)) \
    X(ns9, ns10, ns1, getCrossSectionCompleteInfo, M(crossSectionUID)) \
    X(ns9, ns10, ns1, getCrossSectionInfo, M(crossSectionUID)) \
    X(ns9, ns10, ns1, createCrossSection, M(p01_USCOREvolumeUID) M(p02_USCORExmlCrossSectionCompleteInfo)) \
    X(ns9, ns10, ns1, listImagesOfCrossSection, M(crossSectionUID)) \
    X(ns9, ns10, ns1, deleteCrossSection, M(crossSectionUID)) \
    X(ns9, ns10, ns1, setCrossSection, M(p01_USCOREcrosssectionUID) \
      M(p02_USCORExmlCrossSectionCompleteInfo)) \
    X(ns11, ns12, ns1, registerLocalTarvos, M(localTarvosInfo)) \
    X(ns11, ns12, ns1, downloadFile, M(fileURL)) \
    X(ns11, ns12, ns1, addFileURL, M(fileURL)) \
    X(ns11, ns12, ns1, removeFileURL, M(fileUrlUid)) \
    X(ns11, ns12, ns1, testUpload, M(localTarvosId)) \
    X(ns11, ns12, ns1, listFileURL, M(imageUid)) \
    X(ns11, ns12, ns1, uploadFile, M(fileURL)) \
    X(ns11, ns12, ns1, listLocalFiles, M(localTarvosUid)) \
    X(ns13, ns14, ns1, listFMSPresentationState, M(fmsInternalID)) \
    X(ns13, ns14, ns1, setFMSDescription, M(fmsDescription) M(fmsInternalID)) \
    X(ns13, ns14, ns1, getFMSInfo, M(fmsInternalID)) \
    X(ns13, ns14, ns1, getFMSDescription, M(fmsInternalID)) \
    X(ns13, ns14, ns1, deleteFMS, M(delImageFlag) M(fmsInternalID)) \
    X(ns13, ns14, ns1, setFMSInfo, M(fmsInfo) M(fmsInternalID)) \
    X(ns13, ns14, ns1, findFMS, M(presentationStateInternalID)) \
    X(ns13, ns14, ns1, createFMS, M(fmsInfo)) \
    X(ns15, ns16, ns1, moveInstance, M(moveInformation)) \
    X(ns15, ns16, ns1, listLinkedInstance, M(listFilter)) \
    X(ns15, ns16, ns1, unlinkInstance, M(unlinkInformation)) \
    X(ns15, ns16, ns1, listInstances, M(listFilter)) \
    X(ns15, ns16, ns1, linkInstance, M(linkInformation)) \
    X(ns17, ns18, ns1, deleteImage, M(imageInternalID) M(preferences)) \
    X(ns17, ns18, ns1, getImageDescription, M(imageInternalID)) \
    X(ns17, ns18, ns1, setCephTracing, M(cephTracing) M(imageInternalID)) \
    X(ns17, ns18, ns1, createImage, M(imageInfo)) \
    X(ns17, ns18, ns1, getCephTracing, M(imageInternalID)) \
    X(ns17, ns18, ns1, generateSeriesAndImageInternalIds, M(xml)) \
    X(ns17, ns18, ns1, getImageInfo, M(imageInternalID)) \
    X(ns17, ns18, ns1, listPresentationState, M(filter) M(imageInternalID)) \
    X(ns17, ns18, ns1, setImageInfo, M(imageInfo) M(imageInternalID)) \
    X(ns19, ns20, ns1, createPatient, M(patientInfo)) \
    X(ns19, ns20, ns1, queryPatients, M(filter)) \
    X(ns19, ns20, ns1, initFindPatient, M(filter)) \
    X(ns19, ns20, ns1, findPatient, M(filter)) \
    X(ns19, ns20, ns1, setPatient, M(patientInfo) M(patientInternalID)) \
    X(ns19, ns20, ns1, getPatient, M(patientInternalID)) \
    X(ns19, ns20, ns1, deletePatient, M(patientInternalID)) \
    X(ns19, ns20, ns1, listObjects, M(filter)) \
    X(ns19, ns20, ns1, execFindPatient, M(count) M(sessionUid)) \
    X(ns21, ns22, ns1, exportPresentationState, M(exportType) M(presentationStateInternalID)) \
    X(ns21, ns22, ns1, setPresentationStateInfo, M(indexInfo) M(presentationStateInternalID)) \
    X(ns21, ns22, ns1, setPresentationState, M(presentationStateInfo) M(presentationStateInternalID)) \
    X(ns21, ns22, ns1, getPresentationStateInfo, M(presentationStateUidList)) \
    X(ns21, ns22, ns1, createPresentationState, M(imageInternalID) M(presentationState)) \
    X(ns21, ns22, ns1, getPresentationState, M(presentationStateInternalID)) \
    X(ns23, ns24, ns1, exportRadioLog, M(filter)) \
    X(ns23, ns24, ns1, deleteRadioLogEntry, M(radioLogEntryInternalId)) \
    X(ns23, ns24, ns1, createRadioLogEntry, M(radioLogEntryInfoXml)) \
    X(ns23, ns24, ns1, getRadioLogEntry, M(radioLogEntryInternalId)) \
    X(ns23, ns24, ns1, setRadioLogEntry, M(radioLogEntryInfoXml) M(radioLogEntryInternalId)) \
    X(ns23, ns24, ns1, execFindRadioLog, M(count) M(sessionId)) \
    X(ns23, ns24, ns1, initFindRadioLog, M(filter)) \
    X(ns25, ns26, ns1, deleteReport, M(reportUID)) \
    X(ns25, ns26, ns1, listPresentationStatesOfReport, M(reportUID)) \
    X(ns25, ns26, ns1, createReport, M(p01_USCOREanalysis3DUID) M(p02_USCORExmlReportInfo)) \
    X(ns25, ns26, ns1, getReportInfo, M(reportUID)) \
    X(ns25, ns26, ns1, linkPresentationStateToReport, M(p01_USCOREreportUID) \
      M(p02_USCOREpresentationStateUID)) \
    X(ns25, ns26, ns1, unlinkPresentationStateFromReport, M(p01_USCOREreportUID) \
      M(p02_USCOREpresentationStateUID)) \
    X(ns27, ns28, ns1, generateSeriesAndInstanceInternalIds, M(instanceInfo)) \
    X(ns27, ns28, ns1, getSimpleInstance, M(instanceInternalID)) \
    X(ns27, ns28, ns1, getInstanceInfo, M(instanceInternalID)) \
    X(ns27, ns28, ns1, createSimpleInstance, M(instanceInfo)) \
    X(ns27, ns28, ns1, deleteSimpleInstance, M(instanceInternalID)) \
    X(ns29, ns30, ns1, createStudy, M(studyInfo)) \
    X(ns29, ns30, ns1, getStudy, M(studyInternalID)) \
    X(ns29, ns30, ns1, setStudy, M(studyInfo) M(studyInternalID)) \
    X(ns31, ns32, ns1, isCompatible, M(clientVersion)) \
    X(ns33, ns34, ns1, getVolumeInfo, M(xmlVolumeInfoFilter)) \
    X(ns33, ns34, ns1, getStudyUID, M(volumeUID)) \
    X(ns33, ns34, ns1, deleteVolume, M(volumeUID)) \
    X(ns33, ns34, ns1, createVolume, M(p01_USCOREstudyUID) M(p02_USCORExmlVolumeCompleteInfo)) \
    X(ns33, ns34, ns1, listCrossSectionsOfVolume, M(volumeUID)) \
    X(ns33, ns34, ns1, listAnalyses3DOfVolume, M(p01_USCOREvolumeUID) M(p02_USCOREfilterCriteria)) \
    X(ns33, ns34, ns1, listImagesOfVolume, M(volumeUID)) \
    X(ns33, ns34, ns1, listChildVolumesOfVolume, M(volumeUID)) \
    X(ns33, ns34, ns1, setVolume, M(p01_USCOREvolumeUID) M(p02_USCORExmlVolumeCompleteInfo)) \
    X(ns35, ns36, ns2, getAcquisitionResult, M(acquisitionSessionID)) \
    X(ns35, ns36, ns2, setAsynAcqPatientInfo, M(asyncAcqPatientInfo)) \
    X(ns35, ns36, ns2, queryLines, M(deviceIdList)) \
    X(ns35, ns36, ns2, queryDevices, M(sensorTypeList)) \
    X(ns35, ns36, ns2, startAcquisition, M(acqInfo)) \
    X(ns37, ns38, ns3, createApplication, M(application) M(config)) \
    X(ns37, ns38, ns3, minimizeApplication, M(appliInstanceID)) \
    X(ns37, ns38, ns3, setState, M(appliInstanceID) M(state)) \
    X(ns37, ns38, ns3, sendGenericNotification, M(messageType) M(message)) \
    X(ns37, ns38, ns3, closeApplication, M(appliInstanceId)) \
    X(ns37, ns38, ns3, setConfiguration, M(appliInstanceID) M(config)) \
    X(ns37, ns38, ns3, restoreApplication, M(appliInstanceID)) \
    X(ns37, ns38, ns3, openObjects, M(objectInternalIDs)) \
    X(ns37, ns38, ns3, saveAllModifiedObjects, M(appliInstanceID)) \
    X(ns37, ns38, ns3, registerApplication, M(application) M(host) M(port)) \
    X(ns37, ns38, ns3, maximizeApplication, M(appliInstanceID)) \
    X(ns37, ns38, ns3, getConfiguration, M(appliInstanceID)) \
    X(ns39, ns40, ns4, importObject, M(patientInternalId) M(studyInternalId) M(objectFileFullPath) \
      M(archivePath) M(override_) M(move))

// Rows here have four arguments against five above, so one X cannot serve both lists. An operation
// that gains a request element has to move to the other list and name its members there; left
// here, it would be expanded without them. Both lists can name the same pair of bindings: ns31 and
// ns32 have getVersion here and isCompatible above. The element prefix goes with the pair in the
// same way in both, ns1 for ns31 and ns32, ns3 for ns37 and ns38. The last row has no backslash,
// which is what ends the macro.
#define ORVANE_SOAP_EMPTY_REQUESTS(X) \
    X(ns31, ns32, ns1, getVersion) \
    X(ns31, ns32, ns1, getDatabaseVersion) \
    X(ns37, ns38, ns3, getTarvosInfo) \
    X(ns37, ns38, ns3, getServerTarvosVersion) \
    X(ns37, ns38, ns3, listApplications) \
    X(ns37, ns38, ns3, getClientTarvosVersion) \
    X(ns37, ns38, ns3, listRunningApplications)
