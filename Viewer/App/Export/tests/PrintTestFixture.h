#pragma once

#include "App/Export/ISnapshotManagerNotificationHandler.h"
#include "ConfigTestSupport.h"
#include "Core/Images/PrintImageMap.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "ViewerTestSupport.h"

#include "Services/ServiceSlot.h"
#include "VisuCore/Layouts/VisuImageCollection.h"

#include <memory>
#include <string>
#include <vector>

// What the snapshot manager told the gallery, one line a notification: "added <file>", "linked <image>
// <localizer>", "removed <file>", "cleared", "review <image> <localizer 1> <localizer 2>", "overlay <file>".
class RecordingGallery : public VeloCore::ISnapshotManagerNotificationHandler {
public:
    std::vector<std::string> lines;
    void OnSnapshotAdded(const wxFileName& file, const Portability::XmlStream& overlay) override;
    void OnFilesLinked(const wxFileName& image, const wxFileName& localizer) override;
    void OnSnapshotRemoved(const wxFileName& file) override;
    void OnSnapshotsCleared() override;
    void OnReview(const wxFileName& image, const Portability::XmlStream&, const wxFileName& localizer1,
                  const Portability::XmlStream&, const wxFileName& localizer2, const Portability::XmlStream&) override;
    void OnOverlayChanged(const wxFileName& file, const Portability::XmlStream& overlay) override;
};

// Settings stores of the test's own, a patient (a CT series made by the volume helper) opened as the
// current file-system data source with one analysis that the snapshot manager lists, the medical object
// "Volume" the image collection takes its images from, the gallery recording, dialogs answered.
class PrintFixture : public VeloTest::FreshStores {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the patient again through a source that refuses every store with the code.
    void RefuseStores(int code);
    // Images of the pipelines (reference images first when asked) written by the image collection
    // builder into the screenshot folder: 12-bit slices, each its own group.
    VeloCore::PrintImageMap WriteImages(const std::vector<std::pair<int, bool>>& pipelines, bool crossSectionOutput);
    static VisuImageContainer Slice(int pipeline, int group, bool reference, const std::string& overlay = "");
    // A secondary-capture DICOM file of the test's folder.
    std::string ScFile(const std::string& name, const std::string& instance, const std::string& series);
    std::string PatientFolder() const { return m_Patient; }

    RecordingGallery gallery;
    ViewerTest::DialogAnswers dialogs;
    wxString analysis;

private:
    std::string m_Patient;
    std::unique_ptr<VeloMedicalObjectRegistry> m_Registry;
    Orvane::ServiceToken m_Token;
};
