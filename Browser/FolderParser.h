#pragma once

#include "Browser/BrowserRecords.h"

#include <atomic>
#include <functional>
#include <string>

#include <wx/string.h>

namespace Glimmer {

// The scan of an export's two folders, once, on the parsing thread: the Documents folder for its PDF
// reports (at every depth, a folder's sub-folders before its own files), the Data folder for its
// volumes (one sub-folder each), each volume read through the viewer's file-system data source, its
// DICOM description and its analyses' context documents, one volume record per analysis. Its progress
// goes to the GUI thread as category-1 status messages with a fraction: 0.47 of the bar for the reports,
// 0.49 for the volumes, after 0.03 at the start.
//
// The volumes are independent: they are read at once on the process's worker threads, each through a
// file-system data source of its own, and handed over in the Data folder's order, so that the progress
// and the records come as reading them one after the other gives them. The scanner releases the
// data-source holder's current source when it goes (it is left out of the scan). A cancel flag, when
// given, is read before each entry of the Data folder is read and handed over: once set, the entries
// left are neither read nor taken.
class FolderParser {
public:
    // Posts "Parsing Data and Documents repositories" at 0.02.
    FolderParser(const std::string& dataFolder, const std::string& documentsFolder,
                 const std::atomic<bool>* cancel = nullptr);
    // Releases the current data source.
    virtual ~FolderParser();
    FolderParser(const FolderParser&) = delete;
    FolderParser& operator=(const FolderParser&) = delete;

    // The whole scan. True when at least one volume record was made; false when the Data folder
    // cannot be listed, holds nothing, or none of its entries gave a volume. The records found are
    // there either way.
    bool Parse();

    const ReportRecords& GetReports() const { return m_Reports; }
    const VolumeRecords& GetVolumes() const { return m_Volumes; }
    // The fraction last posted.
    double GetProgress() const { return m_Progress; }

    // A category-1 message with the text, translated where a catalogue is loaded, and the progress,
    // queued for the GUI thread. Any thread.
    static void SendStatus(const char* text, double progress);

private:
    struct VolumeFolderScan;

    void ParseDocuments();
    // What one entry of the Data folder gives, from its first volume file (none: an entry without a
    // volume): its records and the progress steps taken for it (shares of a volume folder's step),
    // handed over on the scan's thread. Any thread: each volume is read through a data source of its
    // own; quiet, the toolkit's messages are shown on none of the threads that read it. `alongside`
    // runs once, at the same time as the volume is read.
    VolumeFolderScan ScanVolumeFolder(const std::string& first, bool quiet,
                                      const std::function<void()>& alongside) const;
    // Adds the step to the progress and posts the text with it.
    void Advance(double step, const char* text);

    ReportRecords m_Reports;
    VolumeRecords m_Volumes;
    std::string m_DataFolder;
    std::string m_DocumentsFolder;
    const std::atomic<bool>* m_Cancel;
    double m_Progress = 0.0;
    double m_VolumeStep = 0.0;
};

} // namespace Glimmer
