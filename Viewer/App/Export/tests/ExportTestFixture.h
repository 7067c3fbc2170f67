#pragma once

#include "ExportTestSupport.h"
#include "RecordingLogger.h"
#include "ViewerTestSupport.h"

#include <memory>
#include <string>
#include <vector>

// The exports' tests: an installation of the viewer of the test's own (ExportTestSupport.h), the
// application manager logging into a recording logger, the dialogs answered, and a patient: a phantom
// series with one analysis, opened as the current data source.
class ExportFixture : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override;
    void TearDown() override;

    // The patient's folder ("patients/Doe"), made and opened by the first call.
    const std::string& Patient();
    // The analysis stored with the patient's volume.
    static const char* const AnalysisText;
    // The log's messages of a severity, in order.
    std::vector<std::string> Logged(int severity) const;
    // A folder's files and folders at every depth, one a line in name order: folders end with "/",
    // programs (executable files) with "*", links with "@"; the patient's series UID reads "<series>".
    std::string Tree(const std::string& folder) const;

    std::unique_ptr<ViewerTest::ExportInstallation> m_Installation;
    ViewerTest::RecordingLogger m_Log;
    ViewerTest::DialogAnswers m_Dialogs;
    std::string m_Patient;
    std::string m_SeriesUid;
};
