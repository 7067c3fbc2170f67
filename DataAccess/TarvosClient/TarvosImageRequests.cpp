/*
 * Turns each cross section or image operation into one or more server calls made through
 * short-lived service objects, with identifiers converted to UTF-8 on the way out and back to wide
 * text on the way in. An answer is kept as text, because both the outputs and the StatusInfo are
 * read from it. The creating functions chain several requests, where each needs the identifier
 * taken from an earlier answer, and finish with linkInstance from TarvosRequests. No state is kept
 * between calls.
 */
#include "TarvosClient/TarvosImageRequests.h"

#include "TarvosClient/Analysis3DService.h"
#include "TarvosClient/CrossSectionService.h"
#include "TarvosClient/GenericInstanceService.h"
#include "TarvosClient/ImageService.h"
#include "TarvosClient/ImageThumbnail.h"
#include "TarvosClient/PresentationStateService.h"
#include "TarvosClient/RequestText.h"
#include "TarvosClient/TarvosRequests.h"

#include <wx/filename.h>

#include <optional>
#include <string>
#include <vector>

namespace TarvosHelper {

using namespace RequestText;
using namespace TarvosInterfaces;

namespace {

// The answer listing the cross sections linked to this one as siblings.
std::string SiblingCrossSections(const wxString& crossSectionUID) {
    // Returns the raw answer rather than a list, so that both callers can read the identifiers and
    // the status from one request.
    return GenericInstanceService(LocalServer)
        .listLinkedInstance(Document("filter", {{"current_instance_internal_id", Utf8(crossSectionUID)},
                                                {"link_type", "sibling"},
                                                {"instance_type", "crosssection"}}));
}

} // namespace

StatusInfo deleteCrossSection(const wxString& crossSectionUID) {
    return StatusInfo(CrossSectionService(LocalServer).deleteCrossSection(Utf8(crossSectionUID)));
}

StatusInfo getCrossSection(const wxString& crossSectionUID, CrossSectionInfo& crossSectionInfo) {
    const std::string answer =
        CrossSectionService(LocalServer).getCrossSectionCompleteInfo(Utf8(crossSectionUID));
    // The document is filled before the status is judged, so a refused call also changes the
    // caller's object; check the status before using it.
    crossSectionInfo.FromString(answer);
    return StatusInfo(answer);
}

StatusInfo getCrossSectionUIDList(const wxString& analysisUID, std::list<wxString>& crossSectionUIDs) {
    const std::string answer =
        Analysis3DService(LocalServer).listCrossSectionsOfAnalysis3D(Utf8(analysisUID));
    crossSectionUIDs = AnswerWideValues(answer, "crosssection", "internal_id");
    return StatusInfo(answer);
}

StatusInfo getCrossSectionUIDListFromCrossSection(const wxString& crossSectionUID,
                                                  std::list<wxString>& crossSectionUIDs) {
    const std::string answer = SiblingCrossSections(crossSectionUID);
    // The generic instance service's answer is read through "instance", whereas the analysis
    // listing above is read through "crosssection", although both yield cross sections.
    crossSectionUIDs = AnswerWideValues(answer, "instance", "internal_id");
    return StatusInfo(answer);
}

StatusInfo getCrossSectionUIDFromCrossSection(const wxString& crossSectionUID, wxString& siblingUID) {
    const std::string answer = SiblingCrossSections(crossSectionUID);
    const std::vector<std::string> siblings = AnswerValues(answer, "instance", "internal_id");
    // No siblings and two siblings both end here: the caller gets the empty status even if the
    // server answered the listing successfully, and siblingUID is not touched.
    if (siblings.size() != 1)
        return StatusInfo();
    siblingUID = Wide(siblings.front());
    return StatusInfo(answer);
}

StatusInfo deleteImage(const wxString& imageUID) {
    return StatusInfo(ImageService(LocalServer)
                          .deleteImage(Utf8(imageUID), Document("preferences", {{"completedFlag", "true"}})));
}

StatusInfo getImage(const wxString& imageUID, wxString& imagePath) {
    const std::string answer = ImageService(LocalServer).getImageDescription(Utf8(imageUID));
    imagePath = Wide(AnswerValue(answer, "image", "path"));
    return StatusInfo(answer);
}

StatusInfo getImageUIDList(const wxString& analysisUID, std::list<wxString>& imageUIDs) {
    const std::string answer = Analysis3DService(LocalServer).listImagesOfAnalysis3D(Utf8(analysisUID));
    imageUIDs = AnswerWideValues(answer, "image", "internal_id");
    return StatusInfo(answer);
}

StatusInfo CreateCrossSectionProcess(const wxString& parentUID, const wxString& volumeUID,
                                     const CrossSectionInfo& crossSectionInfo, wxString& crossSectionUID) {
    const std::string answer =
        CrossSectionService(LocalServer).createCrossSection(Utf8(volumeUID), crossSectionInfo.ToString());
    // Held in a local until the creation is known to have succeeded, so that a refusal cannot
    // overwrite the caller's identifier.
    const wxString created = Wide(AnswerValue(answer, "crosssection", "internal_id"));
    StatusInfo status(answer);
    if (!status.IsOk())
        return status;
    // From here on the link's status replaces the creation's. If creation succeeds and the link is
    // refused, the caller sees a failure together with a valid new identifier, which it can still
    // use to link or delete the cross section.
    status = linkInstance(parentUID, created);
    crossSectionUID = created;
    return status;
}

StatusInfo createImage(const wxString& parentUID, const ImageInfo& imageInfo, wxString& imageUID) {
    ImageService images(LocalServer);
    PresentationStateService states(LocalServer);

    wxFileName imageFile;
    imageInfo.GetPath(imageFile);
    // Made from the image file's full path before anything is sent, since the presentation state
    // below carries it. An empty result does not stop the image from being created.
    const std::string thumbnail = ImageThumbnail::Make(Utf8(imageFile.GetFullPath()));

    std::string answer = images.createImage(imageInfo.ToString());
    const std::string created = AnswerValue(answer, "image", "internal_id");
    StatusInfo status(answer);
    if (!status.IsOk())
        return status;

    // The state belongs to the image just created, so this needs the identifier from the previous
    // answer. The variable `answer` is reused, which is why `created` was extracted first.
    answer = states.createPresentationState(
        created, Document("presentationstate", {{"current", "true"}, {"thumbnail", thumbnail}}));
    const std::string state = AnswerValue(answer, "presentationstate", "internal_id");
    status = StatusInfo(answer);
    if (!status.IsOk())
        return status;

    // The classification goes in a second request, addressed by the new state's own identifier and
    // not by the image's. Here the document comes first and the identifier second.
    status = StatusInfo(
        states.setPresentationStateInfo(Document("presentationstate", {{"classification", "3D"}}), state));
    if (!status.IsOk())
        return status;

    // Linking comes last, so the image is placed below its parent only once its presentation state
    // exists and is classified.
    status = linkInstance(parentUID, Wide(created));
    imageUID = Wide(created);
    return status;
}

StatusInfo setCrossSectionPS(const wxString& crossSectionUID, const PresentationStateInfo& sliceState,
                             const PresentationStateInfo& firstLocalizerState,
                             const PresentationStateInfo& secondLocalizerState) {
    CrossSectionService crossSections(LocalServer);
    ImageService images(LocalServer);
    PresentationStateService states(LocalServer);

    // One listing supplies all three image identifiers; a role the answer does not mention reads
    // as empty text.
    const std::string imagesList = crossSections.listImagesOfCrossSection(Utf8(crossSectionUID));
    const StatusInfo listed(imagesList);
    if (!listed.IsOk())
        return listed;
    const std::string slice = AnswerValue(imagesList, "images_list", "slice_internal_id");
    const std::string firstLocalizer = AnswerValue(imagesList, "images_list", "first_localizer_internal_id");
    const std::string secondLocalizer =
        AnswerValue(imagesList, "images_list", "second_localizer_internal_id");
    // Checked before anything is replaced. A slice alone is accepted, and so is a slice with both
    // localizers; a missing slice, or a first localizer without a second, returns the empty status
    // with no state changed.
    if (slice.empty() || (!firstLocalizer.empty() && secondLocalizer.empty()))
        return StatusInfo();

    // Holds references only: the identifiers are locals of this function and the states are its
    // parameters, so both outlive the list. Do not let a Replacement leave this function.
    struct Replacement {
        const std::string& image;
        const PresentationStateInfo& state;
    };
    std::vector<Replacement> replacements = {{slice, sliceState}};
    if (!firstLocalizer.empty()) {
        replacements.push_back({firstLocalizer, firstLocalizerState});
        replacements.push_back({secondLocalizer, secondLocalizerState});
    }

    const std::string currentOnly = Document("filter", {{"current", "true"}});
    // Every image's state is replaced even after a refusal, so that one refused image does not leave the
    // others stale; the first failure is what the caller learns.
    std::optional<StatusInfo> firstFailure;
    StatusInfo last;
    for (const Replacement& replacement : replacements) {
        // The state to overwrite is looked up per image. Should the filter return several current
        // states, only the first is replaced.
        const std::vector<std::string> current = AnswerValues(
            images.listPresentationState(currentOnly, replacement.image), "presentationstate", "internal_id");
        // A refusal already recorded for an earlier image takes precedence over the empty status.
        if (current.empty())
            return firstFailure ? *firstFailure : StatusInfo();
        last = StatusInfo(states.setPresentationState(replacement.state.ToString(), current.front()));
        if (!last.IsOk() && !firstFailure)
            firstFailure = last;
    }
    // The list always holds the slice, so `last` has been assigned by now. For example, if the
    // slice is refused and both localizers are accepted, `last` is a success but the slice's
    // refusal is returned.
    return firstFailure ? *firstFailure : last;
}

} // namespace TarvosHelper
