#include "TarvosClient/Analysis3DService.h"
#include "TarvosClient/CrossSectionService.h"
#include "TarvosClient/GenericInstanceService.h"
#include "TarvosClient/ImageService.h"
#include "TarvosClient/PatientService.h"
#include "TarvosClient/PresentationStateService.h"
#include "TarvosClient/SimpleInstanceService.h"
#include "TarvosClient/StudyService.h"
#include "TarvosClient/VolumeService.h"
#include "TarvosServer/LoopbackServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The wrappers' users see neither the generated binding nor the binding proxies: this file includes only the
// wrappers' headers.

namespace {

using namespace TarvosInterfaces;
using Platform::TarvosServer::LoopbackServer;
using Platform::TarvosServer::RecordedRequest;
using Platform::TarvosServer::ScriptedReply;

SoapContextSettings ShortWaits() {
    SoapContextSettings settings;
    settings.connectTimeoutSeconds = 2;
    settings.sendTimeoutSeconds = 2;
    settings.receiveTimeoutSeconds = 2;
    return settings;
}

struct Arguments {
    std::vector<std::string> texts;
    int32_t count = 0;
};

// A wrapper method: the service's endpoint suffix, the operation, the call, and the request's members in the
// order of the message, each with the argument it must carry (its place among the texts, or -1 for the
// count).
struct Method {
    const char* suffix;
    const char* operation;
    std::string (*call)(const std::string& base, const Arguments& arguments);
    std::vector<std::pair<const char*, int>> members;
};

const std::vector<Method>& Methods() {
    static const std::vector<Method> methods = {
        {VOLUME_ENDPOINT,
         "getVolumeInfo",
         [](const std::string& base, const Arguments& a) {
             return VolumeService(base, ShortWaits()).getVolumeInfo(a.texts[0]);
         },
         {{"xmlVolumeInfoFilter", 0}}},
        {VOLUME_ENDPOINT,
         "getStudyUID",
         [](const std::string& base, const Arguments& a) {
             return VolumeService(base, ShortWaits()).getStudyUID(a.texts[0]);
         },
         {{"volumeUID", 0}}},
        {VOLUME_ENDPOINT,
         "deleteVolume",
         [](const std::string& base, const Arguments& a) {
             return VolumeService(base, ShortWaits()).deleteVolume(a.texts[0]);
         },
         {{"volumeUID", 0}}},
        {VOLUME_ENDPOINT,
         "createVolume",
         [](const std::string& base, const Arguments& a) {
             return VolumeService(base, ShortWaits()).createVolume(a.texts[0], a.texts[1]);
         },
         {{"p01_studyUID", 0}, {"p02_xmlVolumeCompleteInfo", 1}}},
        {VOLUME_ENDPOINT,
         "listCrossSectionsOfVolume",
         [](const std::string& base, const Arguments& a) {
             return VolumeService(base, ShortWaits()).listCrossSectionsOfVolume(a.texts[0]);
         },
         {{"volumeUID", 0}}},
        {VOLUME_ENDPOINT,
         "listAnalyses3DOfVolume",
         [](const std::string& base, const Arguments& a) {
             return VolumeService(base, ShortWaits()).listAnalyses3DOfVolume(a.texts[0], a.texts[1]);
         },
         {{"p01_volumeUID", 0}, {"p02_filterCriteria", 1}}},
        {VOLUME_ENDPOINT,
         "listImagesOfVolume",
         [](const std::string& base, const Arguments& a) {
             return VolumeService(base, ShortWaits()).listImagesOfVolume(a.texts[0]);
         },
         {{"volumeUID", 0}}},
        {VOLUME_ENDPOINT,
         "listChildVolumesOfVolume",
         [](const std::string& base, const Arguments& a) {
             return VolumeService(base, ShortWaits()).listChildVolumesOfVolume(a.texts[0]);
         },
         {{"volumeUID", 0}}},
        {SIMPLEINSTANCE_ENDPOINT,
         "generateSeriesAndInstanceInternalIds",
         [](const std::string& base, const Arguments& a) {
             return SimpleInstanceService(base, ShortWaits())
                 .generateSeriesAndInstanceInternalIds(a.texts[0]);
         },
         {{"instanceInfo", 0}}},
        {SIMPLEINSTANCE_ENDPOINT,
         "getSimpleInstance",
         [](const std::string& base, const Arguments& a) {
             return SimpleInstanceService(base, ShortWaits()).getSimpleInstance(a.texts[0]);
         },
         {{"instanceInternalID", 0}}},
        {SIMPLEINSTANCE_ENDPOINT,
         "getInstanceInfo",
         [](const std::string& base, const Arguments& a) {
             return SimpleInstanceService(base, ShortWaits()).getInstanceInfo(a.texts[0]);
         },
         {{"instanceInternalID", 0}}},
        {SIMPLEINSTANCE_ENDPOINT,
         "createSimpleInstance",
         [](const std::string& base, const Arguments& a) {
             return SimpleInstanceService(base, ShortWaits()).createSimpleInstance(a.texts[0]);
         },
         {{"instanceInfo", 0}}},
        {SIMPLEINSTANCE_ENDPOINT,
         "deleteSimpleInstance",
         [](const std::string& base, const Arguments& a) {
             return SimpleInstanceService(base, ShortWaits()).deleteSimpleInstance(a.texts[0]);
         },
         {{"instanceInternalID", 0}}},
        {ANALYSIS3D_ENDPOINT,
         "unlinkImageFromAnalysis3D",
         [](const std::string& base, const Arguments& a) {
             return Analysis3DService(base, ShortWaits()).unlinkImageFromAnalysis3D(a.texts[0], a.texts[1]);
         },
         {{"p01_analysis3DUID", 0}, {"p02_imageUID", 1}}},
        {ANALYSIS3D_ENDPOINT,
         "unlinkCrossSectionFromAnalysis3D",
         [](const std::string& base, const Arguments& a) {
             return Analysis3DService(base, ShortWaits())
                 .unlinkCrossSectionFromAnalysis3D(a.texts[0], a.texts[1]);
         },
         {{"p01_analysis3DUID", 0}, {"p02_crossSectionUID", 1}}},
        {ANALYSIS3D_ENDPOINT,
         "getAnalysis3DInfo",
         [](const std::string& base, const Arguments& a) {
             return Analysis3DService(base, ShortWaits()).getAnalysis3DInfo(a.texts[0]);
         },
         {{"analysis3DUID", 0}}},
        {ANALYSIS3D_ENDPOINT,
         "setAnalysis3DToCurrent",
         [](const std::string& base, const Arguments& a) {
             return Analysis3DService(base, ShortWaits()).setAnalysis3DToCurrent(a.texts[0]);
         },
         {{"analysis3DUID", 0}}},
        {ANALYSIS3D_ENDPOINT,
         "createAnalysis3D",
         [](const std::string& base, const Arguments& a) {
             return Analysis3DService(base, ShortWaits()).createAnalysis3D(a.texts[0], a.texts[1]);
         },
         {{"p01_instanceUID", 0}, {"p02_xmlAnalysis3DInfo", 1}}},
        {ANALYSIS3D_ENDPOINT,
         "linkImageToAnalysis3D",
         [](const std::string& base, const Arguments& a) {
             return Analysis3DService(base, ShortWaits()).linkImageToAnalysis3D(a.texts[0], a.texts[1]);
         },
         {{"p01_analysis3DUID", 0}, {"p02_imageUID", 1}}},
        {ANALYSIS3D_ENDPOINT,
         "listImagesOfAnalysis3D",
         [](const std::string& base, const Arguments& a) {
             return Analysis3DService(base, ShortWaits()).listImagesOfAnalysis3D(a.texts[0]);
         },
         {{"analysis3DUID", 0}}},
        {ANALYSIS3D_ENDPOINT,
         "deleteAnalysis3D",
         [](const std::string& base, const Arguments& a) {
             return Analysis3DService(base, ShortWaits()).deleteAnalysis3D(a.texts[0]);
         },
         {{"analysis3DUID", 0}}},
        {ANALYSIS3D_ENDPOINT,
         "listCrossSectionsOfAnalysis3D",
         [](const std::string& base, const Arguments& a) {
             return Analysis3DService(base, ShortWaits()).listCrossSectionsOfAnalysis3D(a.texts[0]);
         },
         {{"analysis3DUID", 0}}},
        {ANALYSIS3D_ENDPOINT,
         "linkCrossSectionToAnalysis3D",
         [](const std::string& base, const Arguments& a) {
             return Analysis3DService(base, ShortWaits())
                 .linkCrossSectionToAnalysis3D(a.texts[0], a.texts[1]);
         },
         {{"p01_analysis3DUID", 0}, {"p02_crossSectionUID", 1}}},
        {ANALYSIS3D_ENDPOINT,
         "setAnalysis3DInfo",
         [](const std::string& base, const Arguments& a) {
             return Analysis3DService(base, ShortWaits()).setAnalysis3DInfo(a.texts[0], a.texts[1]);
         },
         {{"p01_analysis3DUID", 0}, {"p02_xmlAnalysis3DInfo", 1}}},
        {CROSSSECTION_ENDPOINT,
         "getCrossSectionCompleteInfo",
         [](const std::string& base, const Arguments& a) {
             return CrossSectionService(base, ShortWaits()).getCrossSectionCompleteInfo(a.texts[0]);
         },
         {{"crossSectionUID", 0}}},
        {CROSSSECTION_ENDPOINT,
         "getCrossSectionInfo",
         [](const std::string& base, const Arguments& a) {
             return CrossSectionService(base, ShortWaits()).getCrossSectionInfo(a.texts[0]);
         },
         {{"crossSectionUID", 0}}},
        {CROSSSECTION_ENDPOINT,
         "createCrossSection",
         [](const std::string& base, const Arguments& a) {
             return CrossSectionService(base, ShortWaits()).createCrossSection(a.texts[0], a.texts[1]);
         },
         {{"p01_volumeUID", 0}, {"p02_xmlCrossSectionCompleteInfo", 1}}},
        {CROSSSECTION_ENDPOINT,
         "listImagesOfCrossSection",
         [](const std::string& base, const Arguments& a) {
             return CrossSectionService(base, ShortWaits()).listImagesOfCrossSection(a.texts[0]);
         },
         {{"crossSectionUID", 0}}},
        {CROSSSECTION_ENDPOINT,
         "deleteCrossSection",
         [](const std::string& base, const Arguments& a) {
             return CrossSectionService(base, ShortWaits()).deleteCrossSection(a.texts[0]);
         },
         {{"crossSectionUID", 0}}},
        {IMAGE_ENDPOINT,
         "deleteImage",
         [](const std::string& base, const Arguments& a) {
             return ImageService(base, ShortWaits()).deleteImage(a.texts[0], a.texts[1]);
         },
         {{"imageInternalID", 0}, {"preferences", 1}}},
        {IMAGE_ENDPOINT,
         "getImageDescription",
         [](const std::string& base, const Arguments& a) {
             return ImageService(base, ShortWaits()).getImageDescription(a.texts[0]);
         },
         {{"imageInternalID", 0}}},
        {IMAGE_ENDPOINT,
         "setCephTracing",
         [](const std::string& base, const Arguments& a) {
             return ImageService(base, ShortWaits()).setCephTracing(a.texts[0], a.texts[1]);
         },
         {{"cephTracing", 0}, {"imageInternalID", 1}}},
        {IMAGE_ENDPOINT,
         "createImage",
         [](const std::string& base, const Arguments& a) {
             return ImageService(base, ShortWaits()).createImage(a.texts[0]);
         },
         {{"imageInfo", 0}}},
        {IMAGE_ENDPOINT,
         "getCephTracing",
         [](const std::string& base, const Arguments& a) {
             return ImageService(base, ShortWaits()).getCephTracing(a.texts[0]);
         },
         {{"imageInternalID", 0}}},
        {IMAGE_ENDPOINT,
         "generateSeriesAndImageInternalIds",
         [](const std::string& base, const Arguments& a) {
             return ImageService(base, ShortWaits()).generateSeriesAndImageInternalIds(a.texts[0]);
         },
         {{"xml", 0}}},
        {IMAGE_ENDPOINT,
         "getImageInfo",
         [](const std::string& base, const Arguments& a) {
             return ImageService(base, ShortWaits()).getImageInfo(a.texts[0]);
         },
         {{"imageInternalID", 0}}},
        {IMAGE_ENDPOINT,
         "listPresentationState",
         [](const std::string& base, const Arguments& a) {
             return ImageService(base, ShortWaits()).listPresentationState(a.texts[0], a.texts[1]);
         },
         {{"filter", 0}, {"imageInternalID", 1}}},
        {IMAGE_ENDPOINT,
         "setImageInfo",
         [](const std::string& base, const Arguments& a) {
             return ImageService(base, ShortWaits()).setImageInfo(a.texts[0], a.texts[1]);
         },
         {{"imageInfo", 0}, {"imageInternalID", 1}}},
        {GENERICINSTANCE_ENDPOINT,
         "moveInstance",
         [](const std::string& base, const Arguments& a) {
             return GenericInstanceService(base, ShortWaits()).moveInstance(a.texts[0]);
         },
         {{"moveInformation", 0}}},
        {GENERICINSTANCE_ENDPOINT,
         "listLinkedInstance",
         [](const std::string& base, const Arguments& a) {
             return GenericInstanceService(base, ShortWaits()).listLinkedInstance(a.texts[0]);
         },
         {{"listFilter", 0}}},
        {GENERICINSTANCE_ENDPOINT,
         "unlinkInstance",
         [](const std::string& base, const Arguments& a) {
             return GenericInstanceService(base, ShortWaits()).unlinkInstance(a.texts[0]);
         },
         {{"unlinkInformation", 0}}},
        {GENERICINSTANCE_ENDPOINT,
         "listInstances",
         [](const std::string& base, const Arguments& a) {
             return GenericInstanceService(base, ShortWaits()).listInstances(a.texts[0]);
         },
         {{"listFilter", 0}}},
        {GENERICINSTANCE_ENDPOINT,
         "linkInstance",
         [](const std::string& base, const Arguments& a) {
             return GenericInstanceService(base, ShortWaits()).linkInstance(a.texts[0]);
         },
         {{"linkInformation", 0}}},
        {STUDY_ENDPOINT,
         "createStudy",
         [](const std::string& base, const Arguments& a) {
             return StudyService(base, ShortWaits()).createStudy(a.texts[0]);
         },
         {{"studyInfo", 0}}},
        {STUDY_ENDPOINT,
         "getStudy",
         [](const std::string& base, const Arguments& a) {
             return StudyService(base, ShortWaits()).getStudy(a.texts[0]);
         },
         {{"studyInternalID", 0}}},
        {STUDY_ENDPOINT,
         "setStudy",
         [](const std::string& base, const Arguments& a) {
             return StudyService(base, ShortWaits()).setStudy(a.texts[0], a.texts[1]);
         },
         {{"studyInfo", 1}, {"studyInternalID", 0}}},
        {PRESENTATIONSTATE_ENDPOINT,
         "exportPresentationState",
         [](const std::string& base, const Arguments& a) {
             return PresentationStateService(base, ShortWaits())
                 .exportPresentationState(a.texts[0], a.texts[1]);
         },
         {{"exportType", 0}, {"presentationStateInternalID", 1}}},
        {PRESENTATIONSTATE_ENDPOINT,
         "setPresentationStateInfo",
         [](const std::string& base, const Arguments& a) {
             return PresentationStateService(base, ShortWaits())
                 .setPresentationStateInfo(a.texts[0], a.texts[1]);
         },
         {{"indexInfo", 0}, {"presentationStateInternalID", 1}}},
        {PRESENTATIONSTATE_ENDPOINT,
         "setPresentationState",
         [](const std::string& base, const Arguments& a) {
             return PresentationStateService(base, ShortWaits()).setPresentationState(a.texts[0], a.texts[1]);
         },
         {{"presentationStateInfo", 0}, {"presentationStateInternalID", 1}}},
        {PRESENTATIONSTATE_ENDPOINT,
         "getPresentationStateInfo",
         [](const std::string& base, const Arguments& a) {
             return PresentationStateService(base, ShortWaits()).getPresentationStateInfo(a.texts[0]);
         },
         {{"presentationStateUidList", 0}}},
        {PRESENTATIONSTATE_ENDPOINT,
         "createPresentationState",
         [](const std::string& base, const Arguments& a) {
             return PresentationStateService(base, ShortWaits())
                 .createPresentationState(a.texts[0], a.texts[1]);
         },
         {{"imageInternalID", 0}, {"presentationState", 1}}},
        {PRESENTATIONSTATE_ENDPOINT,
         "getPresentationState",
         [](const std::string& base, const Arguments& a) {
             return PresentationStateService(base, ShortWaits()).getPresentationState(a.texts[0]);
         },
         {{"presentationStateInternalID", 0}}},
        {PATIENT_ENDPOINT,
         "createPatient",
         [](const std::string& base, const Arguments& a) {
             return PatientService(base, ShortWaits()).createPatient(a.texts[0]);
         },
         {{"patientInfo", 0}}},
        {PATIENT_ENDPOINT,
         "queryPatients",
         [](const std::string& base, const Arguments& a) {
             return PatientService(base, ShortWaits()).queryPatients(a.texts[0]);
         },
         {{"filter", 0}}},
        {PATIENT_ENDPOINT,
         "initFindPatient",
         [](const std::string& base, const Arguments& a) {
             return PatientService(base, ShortWaits()).initFindPatient(a.texts[0]);
         },
         {{"filter", 0}}},
        {PATIENT_ENDPOINT,
         "findPatient",
         [](const std::string& base, const Arguments& a) {
             return PatientService(base, ShortWaits()).findPatient(a.texts[0]);
         },
         {{"filter", 0}}},
        {PATIENT_ENDPOINT,
         "setPatient",
         [](const std::string& base, const Arguments& a) {
             return PatientService(base, ShortWaits()).setPatient(a.texts[0], a.texts[1]);
         },
         {{"patientInfo", 0}, {"patientInternalID", 1}}},
        {PATIENT_ENDPOINT,
         "getPatient",
         [](const std::string& base, const Arguments& a) {
             return PatientService(base, ShortWaits()).getPatient(a.texts[0]);
         },
         {{"patientInternalID", 0}}},
        {PATIENT_ENDPOINT,
         "deletePatient",
         [](const std::string& base, const Arguments& a) {
             return PatientService(base, ShortWaits()).deletePatient(a.texts[0]);
         },
         {{"patientInternalID", 0}}},
        {PATIENT_ENDPOINT,
         "listObjects",
         [](const std::string& base, const Arguments& a) {
             return PatientService(base, ShortWaits()).listObjects(a.texts[0]);
         },
         {{"filter", 0}}},
        {PATIENT_ENDPOINT,
         "execFindPatient",
         [](const std::string& base, const Arguments& a) {
             return PatientService(base, ShortWaits()).execFindPatient(a.count, a.texts[1]);
         },
         {{"count", -1}, {"sessionUid", 1}}},
    };
    return methods;
}

// An answer that names the operation it answers, so that each call must read its own answer element.
ScriptedReply OperationEcho() {
    return ScriptedReply::Canned(
        200, "text/xml; charset=utf-8",
        "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><r:{operation}Response "
        "xmlns:r=\"{ns}\"><r:return>{operation}</r:return></r:{operation}Response></e:Body></e:Envelope>");
}

// Each method sends its operation to its service with its action, its arguments in the members of the same
// names in the message's order (setStudy's identifier goes second), and returns its answer's text; an empty
// argument is sent as an empty member, never left out.
TEST(ServiceWrappers, SendTheirArgumentsInTheMembersOfTheSameNames) {
    LoopbackServer server;
    server.SetDefaultReply(OperationEcho());
    const Arguments distinct{{"first <&> \xC3\xA9", "second"}, -7};
    const Arguments empty{{"", ""}, 0};
    std::string operationNamespace;
    std::size_t calls = 0;
    for (const Arguments* arguments : {&distinct, &empty}) {
        for (const Method& method : Methods()) {
            SCOPED_TRACE(method.operation);
            EXPECT_EQ(method.call(server.ServicesAddress(), *arguments), method.operation);
            const std::vector<RecordedRequest> requests = server.Requests();
            ASSERT_EQ(requests.size(), ++calls);
            const RecordedRequest& request = requests.back();
            EXPECT_EQ(request.target, std::string("/tarvos/services/") + method.suffix);
            EXPECT_EQ(request.Header("SOAPAction"), std::string("\"urn:") + method.operation + "\"");
            EXPECT_EQ(request.operation, method.operation);
            // Every service's messages are in the one namespace of the remote services.
            if (operationNamespace.empty())
                operationNamespace = request.operationNamespace;
            EXPECT_EQ(request.operationNamespace, operationNamespace);
            ASSERT_EQ(request.members.size(), method.members.size());
            for (std::size_t i = 0; i < method.members.size(); ++i) {
                const auto& [name, place] = method.members[i];
                EXPECT_EQ(request.members[i].name, name);
                EXPECT_EQ(request.members[i].text,
                          place < 0 ? std::to_string(arguments->count) : arguments->texts[place]);
            }
        }
    }
    EXPECT_FALSE(operationNamespace.empty());
}

// A base address is used as it is: the suffix follows it directly, with no "/" put in between.
TEST(ServiceWrappers, UseABaseAddressVerbatim) {
    LoopbackServer server;
    server.SetDefaultReply(OperationEcho());
    const std::string host = "http://127.0.0.1:" + std::to_string(server.Port());
    EXPECT_EQ(StudyService(host + "/archive/", ShortWaits()).getStudy("s"), "getStudy");
    EXPECT_EQ(ImageService(host + "/archive", ShortWaits()).getImageInfo("i"), "getImageInfo");
    const std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/archive/StudyService.StudyServiceHttpSoap12Endpoint/");
    EXPECT_EQ(requests[1].target, "/archiveImageService.ImageServiceHttpSoap12Endpoint/");
}

} // namespace
