/*
 * Runs the implant library behind one shared manager: it finds the library folder, opens the
 * database in it, imports the catalogue files lying there and passes queries and changes on to the
 * database. Construction leads through Initialize and Prepare to OpenDataBase; when another
 * program holds the file, a worker thread keeps trying. Start-up tasks and updates have worker
 * threads of their own, and all workers are joined before the database is closed for good. Two
 * locks divide the shared state: the database manager's recursive lock covers the database object,
 * while a plain mutex covers the texts, the configuration and the pending-import flag.
 */
#include "Manager/CImplantManager.h"

#include <algorithm>
#include <system_error>

#include <wx/intl.h>
#include <wx/log.h>

#include "Catalogue/CImplant3dObject.h"
#include "Catalogue/ImplantModelFiles.h"
#include "Database/CDataBaseManager.h"
#include "Database/CImplantLibraryDataBase.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Manager/LibraryConfiguration.h"
#include "Manager/LibraryFolder.h"
#include "SQLite/ImplantDatabaseKey.h"
#include "Settings/Settings.h"
#include "Win32/FileReplace.h"

namespace ImplantLibrary {

namespace {

using TextsGuard = std::lock_guard<std::mutex>;

const char* const DataBaseFile = "implantLibrary.db";
const char* const ConfigurationFile = ".config";
const char* const UserName = "anonymous";
// The upgrade applies to exactly this version; a database with another version string is left as
// it is.
const char* const DataBaseVersionToUpgrade = "1.1.0";

ImplantSearchCriteria PersonalModels() {
    ImplantSearchCriteria criteria(true);
    // The system flag takes part in the search and has to be false, which leaves out the system's
    // own models.
    criteria.ignoreIsSystem = false;
    criteria.m_SystemFlag = false;
    return criteria;
}

// Waits for the worker's end; a thread that never started is left alone.
void Join(std::thread& worker) {
    if (worker.joinable()) {
        worker.join();
    }
}

// A new worker in place of the ended one; false, logged, when none can be started.
template <typename Work> bool Start(std::thread& worker, Work&& work) {
    // A worker that has finished but was not joined still counts as joinable, and assigning over
    // it would end the program. If the earlier work is still running, the caller blocks here until
    // it is done.
    Join(worker);
    try {
        worker = std::thread(std::forward<Work>(work));
    } catch (const std::system_error&) {
        wxLogMessage("Error on creating thread.");
        return false;
    }
    return true;
}

} // namespace

CImplantManager& CImplantManager::GetInstance() {
    static CImplantManager manager;
    // Runs once, after the constructor has returned, so the waiting thread meets a fully built
    // manager. Prepare skips this start while m_Made is false.
    static const bool waiting = (manager.WaitForTheLibraryWhenHeld(), true);
    (void)waiting;
    return manager;
}

CImplantManager::CImplantManager() : m_DataBaseManager(std::make_unique<CDataBaseManager>()) {
    // Has to precede Initialize, which opens this database through the manager.
    SetDataBase(std::make_unique<CImplantLibraryDataBase>());
    Initialize();
    m_Made = true;
}

CImplantManager::~CImplantManager() {
    // The workers use the database and its manager: they end before either goes.
    WaitForWorkers(true);
    // Closing takes the lock that lives in the database manager, so it comes before the manager is
    // reset. The manager in turn goes before the database, to which it holds a plain pointer.
    CloseDataBase();
    m_DataBaseManager.reset();
    m_DataBase.reset();
}

// The mutex is recursive, so a method holding it may call another that takes it again, as
// NeedsDataBaseUpgrade does with GetDataBaseVersion. Without a manager the returned lock is empty
// and holds nothing; callers still test m_DataBase.
std::unique_lock<std::recursive_mutex> CImplantManager::LockDataBase() {
    return m_DataBaseManager != nullptr ? std::unique_lock<std::recursive_mutex>(m_DataBaseManager->GetLock())
                                        : std::unique_lock<std::recursive_mutex>();
}

void CImplantManager::NotifyWorkStarted() {
    // Counted before the observers are told, so one that asks IsBusy in its handler gets true.
    ++m_Busy;
    ImplantObservable::NotifyWorkStarted();
}

void CImplantManager::NotifyWorkFinished() {
    // The works run apart (the wait for the library beside the start's) or one within another.
    int busy = m_Busy.load();
    // Lowers the count by one but not below zero: a finish without a start leaves 0 at 0. A failed
    // exchange reloads busy with the current count, and the test is made again.
    while (busy > 0 && !m_Busy.compare_exchange_weak(busy, busy - 1)) {
    }
    ImplantObservable::NotifyWorkFinished();
}

// Prepare has several early returns; wrapping it here gives each of them its matching finish
// notice.
bool CImplantManager::Initialize() {
    NotifyWorkStarted();
    const bool prepared = Prepare();
    NotifyWorkFinished();
    return prepared;
}

bool CImplantManager::Prepare() {
    if (GetLibraryFolder().empty()) {
        const std::string folder = DefaultLibraryFolder();
        if (folder.empty()) {
            return false;
        }
        // An existing folder is taken as it is and a missing one is created. SetLibraryFolder then
        // also marks the import as pending.
        if ((!FileUtilsUTF8::IsDirectory(folder) && !FileUtilsUTF8::CreateFolders(folder)) ||
            !SetLibraryFolder(folder)) {
            return false;
        }
    }
    const std::string folder = GetLibraryFolder();
    if (!FileUtilsUTF8::IsDirectory(folder)) {
        return false;
    }
    // A configuration that cannot be read is logged and does not stop the opening of the database.
    ReadConfiguration(folder);
    if (!OpenDataBase()) {
        // Another program's changes hold the file for now: it is waited for, not told. A manager still
        // being made starts its wait once made (its subclass's part too).
        if (m_Made) {
            WaitForTheLibraryWhenHeld();
        }
        return false;
    }
    bool import = false;
    {
        const TextsGuard guard(m_TextsLock);
        // Taking and clearing the flag in one step under the lock lets one thread alone run the
        // import. When the opening failed, this point is not reached and the flag stays set for
        // WaitForTheLibrary. The import itself runs after the lock is released, because it can
        // take long.
        std::swap(import, m_ImportPending);
    }
    if (import) {
        ImportFolderCatalogues(folder);
    }
    return true;
}

void CImplantManager::ReadConfiguration(const std::string& folder) {
    std::string text;
    if (!Platform::Win32::ReadFileContents(FileUtilsUTF8::JoinPath(folder, ConfigurationFile), text)) {
        wxLogError("Error config file for ImplantLibrary Update not found");
        return;
    }
    std::map<std::string, std::string> configuration = ParseLibraryConfiguration(text);
    const TextsGuard guard(m_TextsLock);
    // Parsing is done before the lock is taken, so readers wait just for the swap. An unreadable
    // file returns earlier and leaves the previous configuration in place.
    m_Configuration.swap(configuration);
}

std::map<std::string, std::string> CImplantManager::GetConfiguration() {
    const TextsGuard guard(m_TextsLock);
    return m_Configuration;
}

bool CImplantManager::OpenDataBase() {
    if (m_DataBaseManager == nullptr) {
        return false;
    }
    const std::string path = FileUtilsUTF8::JoinPath(GetLibraryFolder(), DataBaseFile);
    // While the database is readable the path is not used, so a folder set in the meantime has no
    // effect on this call.
    if (m_DataBaseManager->canRead()) {
        return true;
    }
    const std::string key = Orvane::DataModule::SQLiteModule::ImplantDatabaseKey::Read(MachineStore());
    if (m_DataBaseManager->open(path, UserName, key, key)) {
        m_OpenBusy = false;
        const TextsGuard guard(m_TextsLock);
        m_DataBaseProblem.clear();
        return true;
    }
    std::string reason;
    bool busy = false;
    {
        const auto guard = LockDataBase();
        if (m_DataBase != nullptr) {
            reason = m_DataBase->GetOpenFailure();
            // Tells a file held by another program, which is worth trying again, from one that
            // cannot be opened at all.
            busy = m_DataBase->WasBusy();
            // Nothing more is asked of a file that does not open: each statement would fail, reported
            // as if the library had been emptied.
            m_DataBase->Close();
        }
    }
    // The file is there and whole, held by another program for its changes: whoever opens waits for it
    // (WaitForTheLibrary) or tries again later, and tells it only when it stays so.
    if (busy) {
        {
            const TextsGuard guard(m_TextsLock);
            // Kept apart from m_DataBaseProblem, so GetDataBaseProblem does not report a file that
            // is merely held for the moment. WaitForTheLibrary copies it over if the hold outlasts
            // the wait.
            m_OpenBusyReason = path + ": " + reason;
        }
        m_OpenBusy = true;
        return false;
    }
    m_OpenBusy = false;
    {
        // The inner block releases the mutex before GetDataBaseProblem takes it again below; it is
        // not recursive, so holding it until then would deadlock.
        const TextsGuard guard(m_TextsLock);
        m_DataBaseProblem = reason.empty() ? path : path + ": " + reason;
    }
    SetMessage(wxGetTranslation("Cannot open the data base"));
    wxLogError("MANAGER::DATABASE::cannot open data base %s", wxString::FromUTF8(GetDataBaseProblem()));
    return false;
}

void CImplantManager::WaitForTheLibraryWhenHeld() {
    // The order of the tests matters: m_Opening is raised only when the file is busy, and the
    // exchange lets just one caller start the thread. If no thread can be started, the flag is
    // lowered again so that a later call may try.
    if (m_OpenBusy && !m_Opening.exchange(true) && !Start(m_OpeningThread, [this] { WaitForTheLibrary(); })) {
        m_Opening = false;
    }
}

void CImplantManager::WaitForTheLibrary() {
    NotifyWorkStarted();
    wxLogMessage("MANAGER::waiting for another program's changes to the implant library");
    SetMessage(wxGetTranslation("Waiting for another program's changes to the implant library..."));
    // Each try waits the busy timeout for the other program's lock; one told busy at once is not tried
    // again at once.
    const auto start = std::chrono::steady_clock::now();
    bool opened = false;
    // The time limit is tested after a try, so at least one is made. The loop ends on success, on
    // a failure other than busy, on a cancel request or when the write wait has run out.
    while (!(opened = OpenDataBase()) && m_OpenBusy && !IsCancelRequested() &&
           std::chrono::steady_clock::now() < start + GetWriteWait()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (opened) {
        bool import = false;
        {
            const TextsGuard guard(m_TextsLock);
            // Prepare left the import pending when it found the file held, so it is made up for
            // here.
            std::swap(import, m_ImportPending);
        }
        if (import) {
            ImportFolderCatalogues(GetLibraryFolder());
        } else {
            SetMessage(DescribeUpdateCheck());
        }
    } else if (m_OpenBusy) {
        // Still held by the other program: now the user is told.
        std::string problem;
        {
            const TextsGuard guard(m_TextsLock);
            problem = m_DataBaseProblem = m_OpenBusyReason;
        }
        SetMessage(wxGetTranslation("Cannot open the data base"));
        wxLogError("MANAGER::DATABASE::cannot open data base %s", wxString::FromUTF8(problem));
    }
    {
        // Lowering the flag under the waiters' mutex keeps a thread in WaitForOpening from testing
        // it, missing the notification and then sleeping on. The finish notice comes later, so
        // IsBusy can still be true when that thread wakes.
        const std::lock_guard<std::mutex> guard(m_OpeningLock);
        m_Opening = false;
    }
    m_OpeningEnded.notify_all();
    NotifyWorkFinished();
}

void CImplantManager::WaitForOpening() {
    std::unique_lock<std::mutex> guard(m_OpeningLock);
    m_OpeningEnded.wait(guard, [this] { return !m_Opening.load(); });
}

// True means that the file is not known to be held and no wait is running, not that the database
// is open. While the waiting thread is at work the attempt is left to it and the answer is false.
bool CImplantManager::OpenAgainIfBusy() {
    if (!m_OpenBusy || m_Opening) {
        return !m_OpenBusy && !m_Opening;
    }
    return OpenDataBase();
}

std::string CImplantManager::GetDataBaseProblem() {
    const TextsGuard guard(m_TextsLock);
    return m_DataBaseProblem;
}

// Takes the text under the lock itself, since GetDataBaseProblem is not const and cannot be called
// from here.
wxString CImplantManager::DescribeDataBaseProblem() const {
    std::string problem;
    {
        const TextsGuard guard(m_TextsLock);
        problem = m_DataBaseProblem;
    }
    return problem.empty()
               ? wxString()
               : wxGetTranslation("Cannot open the data base") + "\n" + wxString::FromUTF8(problem);
}

wxString CImplantManager::ReportDataBaseProblem() {
    const std::string problem = GetDataBaseProblem();
    if (!problem.empty()) {
        wxLogError("MANAGER::DATABASE::cannot open data base %s", wxString::FromUTF8(problem));
    }
    return DescribeDataBaseProblem();
}

// Needs an open database, since the manager is used without a test; both callers open it first.
void CImplantManager::ImportFolderCatalogues(const std::string& folder) {
    SetMessage(wxGetTranslation("Initialization of the implant database"));
    double progress = 0.2;
    SetProgress(progress);
    std::vector<std::string> found;
    FileUtilsUTF8::ListFilesWithExtension(folder, "xml", found);
    std::vector<std::string> files;
    for (const std::string& path : found) {
        std::string name;
        // Files whose names begin with a dot are passed over.
        if (FileUtilsUTF8::GetFileName(path, name) && !name.empty() && name.front() != '.') {
            files.push_back(path);
        }
    }
    // Fixes the order of import by path, whatever order the listing returned.
    std::sort(files.begin(), files.end());
    // The gauge starts at 0.2 and the steps add up to 0.9, so the sums are capped at 1. With 4
    // files a step is 0.225: 0.425, 0.65, 0.875, then 1.1 cut to 1.0.
    const double step = files.empty() ? 0.0 : 0.9 / static_cast<double>(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        SetMessage(wxString::Format("%s: %zu/%zu", wxGetTranslation("Updating manufacturer data"), i + 1,
                                    files.size()));
        // The gauge moves with the catalogue's items, a catalogue of many thousands taking a while.
        CatalogImportControl control;
        // progress is captured by value, as it stood before this file. In the first of 4 files,
        // 500 of 1000 items give 0.2 + 0.225 * 0.5 = 0.3125.
        control.progress = [this, progress, step](std::size_t done, std::size_t total) {
            // Also keeps a total of 0 from being divided by, as no count is below it. The full
            // step is set after the import returns.
            if (done < total) {
                SetProgress(std::min(1.0, progress + step * static_cast<double>(done) / static_cast<double>(total)));
            }
        };
        // A file is removed only once its import succeeded; a failed one stays in the folder and
        // is found again by the next import.
        if (m_DataBaseManager->importXmlCatalog(files[i], control)) {
            if (!FileUtilsUTF8::RemoveFile(files[i])) {
                wxLogError("cannot remove file %s", wxString::FromUTF8(files[i]));
            }
        } else {
            wxLogError("cannot add catalog in data base");
        }
        progress = std::min(1.0, progress + step);
        SetProgress(progress);
    }
    SetMessage(wxGetTranslation("Updating data done"));
    SetProgress(1.0);
}

void CImplantManager::StartStartupTasks() {
    Start(m_StartupThread, [this] { RunStartupTasks(); });
}

bool CImplantManager::StartUpdater(const std::string& sourceFolder, const Libraries& install,
                                   const Libraries& update, const std::vector<std::string>& removals,
                                   const std::string& importFolder, const std::string& exportPath) {
    // The arguments are captured by value because the thread outlives this call. The jobs run one
    // after another in the order written, and empty ones are skipped. The result tells that the
    // thread started, not that the jobs succeeded.
    return Start(m_UpdaterThread, [this, sourceFolder, install, update, removals, importFolder, exportPath] {
        if (!install.empty()) {
            InstallLibraries(install, sourceFolder);
        }
        if (!update.empty()) {
            UpdateLibraries(update);
        }
        if (!removals.empty()) {
            RemoveLibraries(removals);
        }
        if (!importFolder.empty()) {
            ImportPersonalImplants(importFolder);
        }
        if (!exportPath.empty()) {
            ExportPersonalImplants(exportPath);
        }
    });
}

void CImplantManager::WaitForWorkers(bool cancel) {
    // Raised before the joins so that running workers can see it, and lowered after them so that
    // the next worker does not start out cancelled. Neither a worker nor a holder of the database
    // lock may call this: the join would wait for itself or for a worker needing that lock.
    m_CancelRequested = cancel;
    Join(m_OpeningThread);
    Join(m_UpdaterThread);
    Join(m_StartupThread);
    m_CancelRequested = false;
}

bool CImplantManager::IsCancelRequested() {
    return m_CancelRequested.load();
}

// Ends the workers and closes the database but keeps both objects, unlike the destructor.
void CImplantManager::Shutdown() {
    WaitForWorkers(true);
    CloseDataBase();
}

bool CImplantManager::IsBusy() {
    return m_Busy.load() > 0;
}

ImplantObservable* CImplantManager::GetObservable() {
    return this;
}

bool CImplantManager::CloseDataBase() {
    const auto guard = LockDataBase();
    return m_DataBase != nullptr && m_DataBase->Close();
}

bool CImplantManager::CanRead() {
    return m_DataBaseManager != nullptr && m_DataBaseManager->canRead();
}

bool CImplantManager::CanWrite() {
    return m_DataBaseManager != nullptr && m_DataBaseManager->canWrite();
}

bool CImplantManager::CanDelete() {
    return m_DataBaseManager != nullptr && m_DataBaseManager->canDelete();
}

bool CImplantManager::GetDataBaseVersion(std::string& version) {
    const auto guard = LockDataBase();
    return m_DataBase != nullptr && m_DataBase->GetDataBaseVersion(version);
}

bool CImplantManager::NeedsDataBaseUpgrade() {
    const auto guard = LockDataBase();
    std::string version;
    GetDataBaseVersion(version);
    // A version that could not be read stays empty and ends here too, as does a missing database,
    // so m_DataBase is known to exist below.
    if (version != DataBaseVersionToUpgrade) {
        return false;
    }
    // With no personal models there is nothing to ask the user about, so this query upgrades the
    // database itself and answers false.
    if (CountImplants(PersonalModels()) <= 0) {
        m_DataBase->UpgradeTo111();
        return false;
    }
    return true;
}

bool CImplantManager::UpgradeDataBase(const ImplantCatalogList& headAndBody, const ImplantCatalogList& bodyOnly) {
    const auto guard = LockDataBase();
    if (m_DataBase == nullptr) {
        return false;
    }
    std::string version;
    const bool read = GetDataBaseVersion(version);
    if (version != DataBaseVersionToUpgrade) {
        // Nothing to upgrade counts as success, while a version that could not be read gives
        // false.
        return read;
    }
    // Whole or not at all: a file that another program holds is upgraded at a later start.
    if (!m_DataBase->BeginTransaction()) {
        return false;
    }
    bool upgraded = m_DataBase->UpgradeTo111();
    for (const ImplantCatalogItem& item : headAndBody) {
        // The update stands to the left of &&, so one failed item does not keep the following ones
        // from being tried.
        upgraded = m_DataBase->UpdateCatalogLength(item.m_Description, true) && upgraded;
    }
    for (const ImplantCatalogItem& item : bodyOnly) {
        upgraded = m_DataBase->UpdateCatalogLength(item.m_Description, false) && upgraded;
    }
    if (!m_DataBase->CommitTransaction()) {
        m_DataBase->RollbackTransaction();
        return false;
    }
    return upgraded;
}

bool CImplantManager::AddImplant(const Description& description) {
    return m_DataBaseManager != nullptr && m_DataBaseManager->addImplant(description);
}

bool CImplantManager::DeleteImplant(const Description& description) {
    return m_DataBaseManager != nullptr && m_DataBaseManager->deleteImplant(description, false);
}

bool CImplantManager::DeleteImplantCopy(const Description& description) {
    // The argument may refer to an item in a list that the deletion changes; the copy keeps its
    // values through the call.
    const Description copy = description;
    return DeleteImplant(copy);
}

bool CImplantManager::UpdatePersonalImplant(const Description& old, const Description& updated) {
    return m_DataBaseManager != nullptr && m_DataBaseManager->replaceImplant(old, updated);
}

bool CImplantManager::ExportTables(unsigned char tables, const std::string& folder) {
    const auto guard = LockDataBase();
    return m_DataBase != nullptr && m_DataBase->ExportTables(tables, folder);
}

bool CImplantManager::GetManufacturerVersions(Versions& versions) {
    const auto guard = LockDataBase();
    return m_DataBase != nullptr && m_DataBase->GetManufacturerVersions(versions);
}

bool CImplantManager::SetFavorite(const Description& description, bool favourite) {
    return m_DataBaseManager != nullptr && m_DataBaseManager->setFavourite(description, favourite);
}

bool CImplantManager::HasPersonalImplants() {
    return m_DataBaseManager != nullptr && m_DataBaseManager->hasImplants();
}

int64_t CImplantManager::CountImplants(const ImplantSearchCriteria& criteria) {
    // Without a manager the count is 0, which a caller cannot tell from an empty result.
    return m_DataBaseManager != nullptr ? m_DataBaseManager->CountImplants(criteria) : 0;
}

int64_t CImplantManager::CountImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high) {
    return m_DataBaseManager != nullptr ? m_DataBaseManager->CountImplantsInRange(low, high) : 0;
}

bool CImplantManager::LoadAllImplants() {
    // The result is not used: if the file is still held, the load goes on and gives its own
    // answer. The two searches below do the same.
    OpenAgainIfBusy();
    return m_DataBaseManager != nullptr && m_DataBaseManager->loadAllToCache();
}

bool CImplantManager::SearchImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high) {
    OpenAgainIfBusy();
    return m_DataBaseManager != nullptr && m_DataBaseManager->searchRangesToCache(low, high);
}

bool CImplantManager::SearchImplants(const ImplantSearchCriteria& criteria) {
    OpenAgainIfBusy();
    return m_DataBaseManager != nullptr && m_DataBaseManager->searchToCache(criteria);
}

bool CImplantManager::GetAbutment(const Description& description, AbutmentData& abutment) {
    return m_DataBaseManager != nullptr && m_DataBaseManager->getAbutment(description, abutment);
}

int CImplantManager::FindInLastSearch(const std::string& manufacturer, const std::string& brand,
                                      const std::string& model) {
    const auto guard = LockDataBase();
    return m_DataBase != nullptr ? m_DataBase->FindInLastSearch(manufacturer, brand, model) : -1;
}

ImplantCatalogList& CImplantManager::GetCatalogItems() {
    // Gives the manager's own list rather than a copy, and needs the manager to exist.
    return m_DataBaseManager->getCache();
}

std::string CImplantManager::GetLibraryFolder() {
    const TextsGuard guard(m_TextsLock);
    return m_LibraryFolder;
}

// A path that is not a directory is refused and the former folder kept. Setting a folder opens
// nothing: it marks the import as pending, and Initialize has to follow.
bool CImplantManager::SetLibraryFolder(const std::string& folder) {
    if (!FileUtilsUTF8::IsDirectory(folder)) {
        return false;
    }
    const TextsGuard guard(m_TextsLock);
    m_LibraryFolder = folder;
    m_ImportPending = true;
    return true;
}

void CImplantManager::SetUserCatalogName(const std::string& name) {
    const TextsGuard guard(m_TextsLock);
    m_UserCatalogName = name;
}

void CImplantManager::SetOpaqueValue(int32_t value) {
    m_OpaqueValue = value;
}

void CImplantManager::SetDataBase(std::unique_ptr<InterfaceDataBase> database) {
    // Covers both assignments: the first destroys the former database while the manager still
    // points to it, and the second gives it the new pointer. Ownership stays here.
    const auto guard = LockDataBase();
    m_DataBase = std::move(database);
    m_DataBaseManager->SetDataBase(m_DataBase.get());
}

std::string CImplantManager::GetModelFileName(const std::string& first, const std::string& second,
                                              const std::string&) {
    // "a" and "b" give "a,b"; with an empty second name the result is "a". The third argument is
    // ignored.
    return second.empty() ? first : first + "," + second;
}

std::string CImplantManager::CopyText(const std::string& text) {
    return text;
}

bool CImplantManager::BuildImplantObject(const ImplantCatalogItem& item, ImplantPartMeshes& parts,
                                         bool templatesAsGiven, const ImplantPartSelector* selector) {
    const ImplantModelFiles files(item.m_Description.m_ModelCode);
    std::string first;
    std::string second;
    files.readModel(first, second);
    CImplant3dObject object;
    object.setItem(item);
    // Without any model text the parts are built from the catalogue item alone.
    if (first.empty() && second.empty()) {
        object.setScaleToCatalogue(true);
    } else if (files.hasOwnFile()) {
        object.setMeshText(first);
    } else {
        std::string headName;
        std::string bodyName;
        if (!templatesAsGiven) {
            files.classifyTemplates(headName, bodyName);
        }
        // When just one template is recognised, its text serves as the whole mesh: the first text
        // for a head, the second for a body. With both, with neither, or with templatesAsGiven,
        // the texts are used as head and body in the order read.
        if (!templatesAsGiven && !headName.empty() && bodyName.empty()) {
            object.setMeshText(first);
        } else if (!templatesAsGiven && headName.empty() && !bodyName.empty()) {
            object.setMeshText(second);
        } else {
            object.setHeadTemplate(first);
            object.setBodyTemplate(second);
        }
        // Applies to the three template cases above; a model with a file of its own is not scaled
        // to the catalogue.
        object.setScaleToCatalogue(true);
    }
    object.buildParts(parts, selector);
    // Success depends on the implant part alone; other parts may be missing.
    return parts.parts[ImplantPartMeshes::Implant] != nullptr;
}

bool CImplantManager::GetImplantMeshText(const ImplantCatalogItem& item, PartTexts& texts) {
    return buildImplantPartTexts(item, texts);
}

bool CImplantManager::FindTemplateFiles(std::string& head, std::string& body, const std::string& templateText,
                                        const std::string& second, const std::string& folder) {
    return ImplantModelFiles(templateText, second, folder).classifyTemplates(head, body);
}

} // namespace ImplantLibrary
