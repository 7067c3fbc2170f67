#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Manager/ImplantObservable.h"
#include "Manager/InterfaceManager.h"
#include "Web/ImplantWebFTP.h"

namespace Vantel {
class Settings;
}

namespace ImplantLibrary {

class CDataBaseManager;
struct CatalogImportReport;

// The implant library's one entry for the viewer: the library folder "Implant Library" under the
// suite's configuration root ("AppDataPath" of the machine-wide store "Classes/VANTEL"), its
// configuration file ".config" (key=value lines: the update server and its log-in), the enciphered
// database "implantLibrary.db" in it, opened as the user "anonymous" with the product's database key
// (the machine-wide setting of SQLiteModule::ImplantDatabaseKey) as password and key, the database
// manager with its cache, and the two workers (the start-up tasks, the updater's jobs), std::threads it
// owns and joins. Progress, the start and end of work and available updates go to its observers.
// Neither the key nor the configuration's values are ever logged.
//
// The GUI thread makes it and calls it; the workers call the operations their jobs need, which take
// the database manager's lock one at a time. The flags may be read from any thread. A subclass that
// overrides an operation a worker runs waits for the workers (WaitForWorkers) in its own destructor.
class CImplantManager : public InterfaceManager, public ImplantObservable {
public:
    // The process's manager, made on the first call (on the GUI thread, during start-up).
    static CImplantManager& GetInstance();

    // Prepares the folder, the configuration and the database at once (Initialize); a failure leaves
    // a manager whose database operations answer false. The program uses GetInstance's; tests make
    // their own.
    CImplantManager();
    // Waits for the workers, then closes the database.
    ~CImplantManager() override;

    // InterfaceManager
    bool Initialize() override;
    bool RunStartupTasks() override;
    bool CloseDataBase() override;
    bool CanRead() override;
    bool CanWrite() override;
    bool CanDelete() override;
    bool ExportPersonalImplants(const std::string& archivePath) override;
    bool ImportPersonalImplants(const std::string& folder) override;
    bool StartUpdater(const std::string& sourceFolder, const Libraries& install, const Libraries& update,
                      const std::vector<std::string>& removals, const std::string& importFolder,
                      const std::string& exportPath) override;
    bool AddImplant(const Description& description) override;
    bool DeleteImplant(const Description& description) override;
    bool DeleteImplantCopy(const Description& description) override;
    bool UpdatePersonalImplant(const Description& old, const Description& updated) override;
    bool ExportTables(unsigned char tables, const std::string& folder) override;
    bool GetManufacturerVersions(Versions& versions) override;
    bool GetServerLibraries(Libraries& libraries, TransferFailure* failure = nullptr,
                            const std::function<bool()>& stop = std::function<bool()>()) override;
    std::string GetUpdateServer() override;
    bool CheckUpdates(Versions& versions) override;
    bool UpgradeDataBase(const ImplantCatalogList& headAndBody, const ImplantCatalogList& bodyOnly) override;
    bool SetFavorite(const Description& description, bool favourite) override;
    bool HasPersonalImplants() override;
    int64_t CountImplants(const ImplantSearchCriteria& criteria) override;
    int64_t CountImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high) override;
    bool LoadAllImplants() override;
    bool SearchImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high) override;
    bool SearchImplants(const ImplantSearchCriteria& criteria) override;
    bool GetAbutment(const Description& description, AbutmentData& abutment) override;
    bool BuildImplantObject(const ImplantCatalogItem& item, ImplantPartMeshes& parts, bool templatesAsGiven,
                            const ImplantPartSelector* selector) override;
    std::string GetLibraryFolder() override;
    std::string GetModelFileName(const std::string& first, const std::string& second,
                                 const std::string& folder) override;
    std::string CopyText(const std::string& text) override;
    int FindInLastSearch(const std::string& manufacturer, const std::string& brand,
                         const std::string& model) override;
    ImplantCatalogList& GetCatalogItems() override;
    bool GetImplantMeshText(const ImplantCatalogItem& item, PartTexts& texts) override;
    bool FindTemplateFiles(std::string& head, std::string& body, const std::string& templateText,
                           const std::string& second, const std::string& folder) override;
    bool IsBusy() override;
    ImplantObservable* GetObservable() override;
    void SetDataBase(std::unique_ptr<InterfaceDataBase> database) override;
    void SetOpaqueValue(int32_t value) override;
    bool SetLibraryFolder(const std::string& folder) override;
    void SetUserCatalogName(const std::string& name) override;
    bool UpdateLibraries(const Libraries& libraries) override;
    bool InstallLibraries(const Libraries& libraries, const std::string& sourceFolder) override;
    bool RemoveLibraries(const std::vector<std::string>& names) override;
    void WaitForWorkers(bool cancel) override;
    bool IsCancelRequested() override;
    std::string GetDataBaseProblem() override;

    // ImplantObservable: the busy flag follows the work.
    void NotifyWorkStarted() override;
    void NotifyWorkFinished() override;

    // Asked at start-up before the patient dialog: whether the 1.1.0 file holds personal models whose
    // catalogue length needs the user's choice (UpgradeDataBase). A 1.1.0 file without them is brought
    // to 1.1.1 at once.
    bool NeedsDataBaseUpgrade();
    // The start-up tasks on their worker, once the previous run ended.
    void StartStartupTasks();
    // The workers stopped and waited for, then the database closed.
    void Shutdown();
    // What the last update check found: none made yet, no other version on the server, an update, or
    // the server's list out of reach. Any thread.
    enum class UpdateCheck { NotMade, UpToDate, Available, ServerUnreachable };
    UpdateCheck GetUpdateCheck() const { return m_UpdateCheck.load(); }
    bool IsUpdateAvailable() const { return GetUpdateCheck() == UpdateCheck::Available; }
    // What the user is told of it (translated): empty before the first check; for a list out of reach,
    // why (no server set, the server and the system's reason, the server's error status, a silent
    // server, an answer that is no update list). While the database cannot be used, that: no update can
    // be told of a library that cannot be read.
    wxString DescribeUpdateCheck() const;
    // The database that cannot be used, for the user (translated, "Cannot open the data base", then its
    // file and why); empty when it opened.
    wxString DescribeDataBaseProblem() const;
    // The same logged again as an error, as the opening logged it, for a program whose log did not
    // hear the opening (the viewer silences the toolkit's log until its main frame exists); the text
    // for the user, empty (nothing logged) when the database opened.
    wxString ReportDataBaseProblem();
    bool GetDataBaseVersion(std::string& version);
    // Opens the database when it is not open. A file another program holds for its changes (a large
    // write of another viewer's locks out even its readers) is no problem to tell yet: the opening
    // (Initialize) then waits for it on a thread of its own (WaitForTheLibraryWhenHeld), telling the
    // observers so, and opens it once free (then imports the folder's catalogues); a library that stays
    // busy past the write wait is told as the problem, and the next use of it (a search, the check of a
    // context's implant) tries again.
    bool OpenDataBase();
    // The wait of an opening that found the library held, started when none runs: by Initialize once the
    // manager is made, by GetInstance for the opening its making did; a manager a test makes itself
    // calls it once made.
    void WaitForTheLibraryWhenHeld();
    // The pairs of the folder's ".config".
    std::map<std::string, std::string> GetConfiguration();

    // One catalogue text into the database; false, logged, when it does not read or is refused. While
    // another program writes to the library the import waits for it (telling the observers so), up to
    // the write wait or a stop request, then takes nothing more and says why. The progress moves by the
    // share as the catalogue's items go in. With a report, what became of the text and its items goes
    // there too.
    bool ImportCatalog(const std::string& text, CatalogImportReport* report = nullptr, double share = 0.0);
    // The versions above the installed one downloaded (all or none), then their catalogues imported in
    // order, the progress advanced by the weight. True, nothing done, when the version is not above the
    // installed one (their leading integers). A library that could not be taken is logged, and told in
    // `why` when given: its name, the version asked for and the cause, the request that failed with what
    // it asked for and the server's answer.
    bool UpdateLibrary(const std::string& name, const std::string& installed, const std::string& version,
                       double weight, wxString* why = nullptr);
    // The manufacturer removed from the database, then its models' folder (a direct sub-folder of the
    // library folder) from the disk; whether the database removed it.
    bool RemoveLibrary(const std::string& name);
    // The implant of a loaded context against the database: an item whose model files and head
    // measures leave nothing to compare only gets its missing catalogue length (0.8 of its length);
    // another takes the database's values when they differ, and the user is told of a changed implant
    // or of one the database no longer holds (a message box, queued to the GUI thread). While the
    // database cannot be used the item stays as it is, untold: nothing says it left the library. Any
    // thread.
    void CheckContextImplant(ImplantCatalogItem* item);
    // False when the item's templates are found (or it has none) and neither head measure is given.
    static bool ShouldCheckImplant(const ImplantCatalogItem& item);
    // The removals listed in the folder's "deleteLibrary.tmp", which is deleted first; false when there
    // is no such file.
    bool RunPendingRemovals();

protected:
    // Where the update check keeps its answer.
    void SetUpdateCheck(UpdateCheck check, const TransferFailure& failure = TransferFailure());
    void SetUpdatesAvailable(bool available) {
        SetUpdateCheck(available ? UpdateCheck::Available : UpdateCheck::UpToDate);
    }
    // How long the update server's transfers may wait (tests shorten it).
    void SetTransferLimits(const TransferLimits& limits) { m_TransferLimits = limits; }
    // How long a catalogue's import waits while another program writes to the library (tests shorten it).
    void SetWriteWait(std::chrono::milliseconds wait) { m_WriteWait = wait.count(); }
    std::chrono::milliseconds GetWriteWait() const { return std::chrono::milliseconds(m_WriteWait.load()); }

private:
    bool Prepare();
    // The wait for a library another program holds at its opening (OpenDataBase), on its thread.
    void WaitForTheLibrary();
    // Until that wait ended, when one runs.
    void WaitForOpening();
    // A library found busy at its opening and not opened since, while no wait for it runs: opened now
    // when it is free (waiting at most the busy timeout); whether it is open.
    bool OpenAgainIfBusy();
    void ReadConfiguration(const std::string& folder);
    // The folder's catalogue files imported one by one; each imported whole is deleted.
    void ImportFolderCatalogues(const std::string& folder);
    // The updates listed in the folder's "updateLibrary.tmp" ("version;name" lines), which is deleted
    // before they run.
    void ResumePendingUpdates();
    std::unique_lock<std::recursive_mutex> LockDataBase();

    // Guards the texts and the configuration, which the workers read.
    mutable std::mutex m_TextsLock;
    std::string m_LibraryFolder;
    // The database's file and what met its opening, while it cannot be used.
    std::string m_DataBaseProblem;
    bool m_ImportPending = false;
    std::string m_UserCatalogName;
    std::unique_ptr<CDataBaseManager> m_DataBaseManager;
    int32_t m_OpaqueValue = 0;
    std::unique_ptr<InterfaceDataBase> m_DataBase;
    std::thread m_UpdaterThread;
    std::thread m_StartupThread;
    std::thread m_OpeningThread;
    // The last opening found the file held by another program (what it said, under the texts' lock);
    // the wait for it runs (its end signalled under m_OpeningLock).
    std::atomic<bool> m_OpenBusy{false};
    std::string m_OpenBusyReason;
    std::atomic<bool> m_Opening{false};
    // The constructor (its Initialize) is done.
    bool m_Made = false;
    std::mutex m_OpeningLock;
    std::condition_variable m_OpeningEnded;
    std::map<std::string, std::string> m_Configuration;
    // The works under way (each from its NotifyWorkStarted to its NotifyWorkFinished).
    std::atomic<int> m_Busy{0};
    std::atomic<bool> m_CancelRequested{false};
    std::atomic<UpdateCheck> m_UpdateCheck{UpdateCheck::NotMade};
    // Why the last check had no list (under the texts' lock).
    TransferFailure m_UpdateCheckFailure;
    TransferLimits m_TransferLimits;
    // In milliseconds; a wait that runs (the opening's) takes a new one at its next try.
    std::atomic<std::chrono::milliseconds::rep> m_WriteWait{std::chrono::milliseconds(std::chrono::minutes(5)).count()};
};

} // namespace ImplantLibrary
