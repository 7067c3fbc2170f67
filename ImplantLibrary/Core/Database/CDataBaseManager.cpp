/*
 * Passes catalogue work on to a database object and keeps a list of descriptions, m_Cache, in step
 * with the models it adds, updates, replaces and deletes. Public calls take one recursive lock, so
 * they can call each other. An import runs in several transactions: each indexes the cache by
 * names, tries a batch of items and commits, after which the cache changes are kept, or else
 * rolled back with the database's. While such an index exists, cache entries must keep their
 * positions, so deletions are only marked until the transaction ends.
 */
#include "Database/CDataBaseManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include <wx/intl.h>
#include <wx/log.h>

#include "Catalogue/ImplantCatalogSerializer.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Win32/FileReplace.h"

namespace ImplantLibrary {

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// Compares the same three names that NamesOf joins, case and all, so both ways of searching in
// Cached agree on what a match is.
bool SameNames(const Orvane::DataModule::ImplantModelDescription& a,
               const Orvane::DataModule::ImplantModelDescription& b) {
    return a.m_ManufacturerName == b.m_ManufacturerName && a.m_BrandName == b.m_BrandName &&
           a.m_ModelName == b.m_ModelName;
}

// Every field ignored but the system flag, which must be clear.
ImplantSearchCriteria PersonalModels() {
    ImplantSearchCriteria criteria(true);
    criteria.ignoreIsSystem = false;
    criteria.m_SystemFlag = false;
    return criteria;
}

} // namespace

// Only the description is filled in; the item's other members, its abutment among them, keep their
// defaults. m_Items is the list given at construction, so rows land directly in the caller's list
// or in m_Cache.
bool CDataBaseManager::ImplantDataSetDest::Add(const Description& description) {
    ImplantCatalogItem item;
    item.m_Description = description;
    m_Items.push_back(item);
    return true;
}

void CDataBaseManager::ImplantDataSetDest::Clear() {
    m_Items.clear();
}

// Only the pointer changes: m_Cache and m_Path keep what the previous database left in them.
void CDataBaseManager::SetDataBase(InterfaceDataBase* database) {
    Guard guard(m_Lock);
    m_DataBase = database;
}

int64_t CDataBaseManager::CountImplants(const ImplantSearchCriteria& criteria) {
    Guard guard(m_Lock);
    return m_DataBase != nullptr ? m_DataBase->CountImplants(criteria) : 0;
}

int64_t CDataBaseManager::CountImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high) {
    Guard guard(m_Lock);
    return m_DataBase != nullptr ? m_DataBase->CountImplantsInRange(low, high) : 0;
}

bool CDataBaseManager::open(const std::string& path, const std::string& userName, const std::string& password,
                            const std::string& key) {
    Guard guard(m_Lock);
    if (m_DataBase == nullptr) {
        return false;
    }
    const bool opened = m_DataBase->Open(path, userName, password, key);
    // Kept whether or not the open succeeded; FileOpens tests this path for canRead, canWrite and
    // canDelete.
    m_Path = path;
    return opened;
}

// Tries the file itself, since a right in the database says nothing of a read-only file or folder.
// The mode "r+b" needs an existing file and write access but neither creates nor empties it, so
// the test leaves the contents alone.
bool CDataBaseManager::FileOpens(bool forWriting) const {
    if (m_Path.empty() || !FileUtilsUTF8::Exists(m_Path) || FileUtilsUTF8::IsDirectory(m_Path)) {
        return false;
    }
    std::FILE* file = FileUtilsUTF8::OpenFile(m_Path, forWriting ? "r+b" : "rb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

bool CDataBaseManager::canRead() {
    Guard guard(m_Lock);
    return m_DataBase != nullptr && m_DataBase->HasAnyRight() && FileOpens(false);
}

bool CDataBaseManager::canWrite() {
    Guard guard(m_Lock);
    return m_DataBase != nullptr && m_DataBase->HasReadOrWriteRight() && FileOpens(true);
}

bool CDataBaseManager::canDelete() {
    Guard guard(m_Lock);
    return m_DataBase != nullptr && m_DataBase->HasDeleteRight() && FileOpens(true);
}

// True means that the search ran, also when it found nothing, so a caller who needs models must
// look at the list as well.
bool CDataBaseManager::getPersonalImplants(ImplantCatalogList& items) {
    Guard guard(m_Lock);
    ImplantDataSetDest destination(items);
    return m_DataBase != nullptr && m_DataBase->SearchImplants(PersonalModels(), destination);
}

// The search writes straight into m_Cache, whose entries are what updateImplant, replaceImplant
// and deleteImplant later look for.
bool CDataBaseManager::searchToCache(const ImplantSearchCriteria& criteria) {
    Guard guard(m_Lock);
    ImplantDataSetDest destination(m_Cache);
    return m_DataBase != nullptr && m_DataBase->SearchImplants(criteria, destination);
}

bool CDataBaseManager::searchRangesToCache(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high) {
    Guard guard(m_Lock);
    ImplantDataSetDest destination(m_Cache);
    return m_DataBase != nullptr && m_DataBase->SearchImplantsInRange(low, high, destination);
}

bool CDataBaseManager::loadAllToCache() {
    return searchToCache(ImplantSearchCriteria(true));
}

// Counts personal models only: a library holding nothing but system models gives false.
bool CDataBaseManager::hasImplants() {
    ImplantCatalogList items;
    return getPersonalImplants(items) && !items.empty();
}

std::string CDataBaseManager::NamesOf(const Description& description) {
    // Names hold no NUL: it keeps the three apart.
    return description.m_ManufacturerName + '\0' + description.m_BrandName + '\0' + description.m_ModelName;
}

// Called once a transaction has begun, and ended by KeepCacheChanges or DropCacheChanges. The
// index spares a walk through the whole cache for each imported item. Several entries may share
// their names, so each key holds a list of positions, in ascending order.
void CDataBaseManager::IndexCache() {
    m_Imported = std::make_unique<ImportedCache>();
    m_Imported->sizeBefore = m_Cache.size();
    m_Imported->erased.assign(m_Cache.size(), 0);
    m_Imported->byNames.reserve(m_Cache.size());
    for (std::size_t i = 0; i < m_Cache.size(); ++i) {
        m_Imported->byNames[NamesOf(m_Cache[i].m_Description)].push_back(i);
    }
}

// Closes the gaps of the marked entries in one pass and keeps the order of the rest. With five
// entries of which 1 and 3 are marked, entry 2 moves to place 1, entry 4 to place 2, and the list
// is cut to 3.
void CDataBaseManager::KeepCacheChanges() {
    if (!m_Imported) {
        return;
    }
    const std::vector<char>& erased = m_Imported->erased;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_Cache.size(); ++i) {
        // Entries added during the transaction lie beyond the end of the marks unless one of them
        // was deleted again, hence the test of the size first.
        if (i < erased.size() && erased[i] != 0) {
            continue;
        }
        // An entry already in its place is left alone, as moving an object onto itself could lose
        // its contents.
        if (kept != i) {
            m_Cache[kept] = std::move(m_Cache[i]);
        }
        ++kept;
    }
    m_Cache.resize(kept);
    m_Imported.reset();
}

void CDataBaseManager::DropCacheChanges() {
    if (!m_Imported) {
        return;
    }
    // Newest first, so that an entry changed twice gets back its first description.
    for (auto change = m_Imported->changed.rbegin(); change != m_Imported->changed.rend(); ++change) {
        m_Cache[change->first].m_Description = std::move(change->second);
    }
    // Entries added since IndexCache stand at the end and are cut off here. Deleted ones were only
    // marked, so they are still in place and their marks go with the index.
    m_Cache.resize(m_Imported->sizeBefore);
    m_Imported.reset();
}

// Must run before the entry is overwritten, as it saves the present description. Entries added in
// this transaction need no copy, because DropCacheChanges cuts them off anyway.
void CDataBaseManager::NoteChange(ImplantCatalogList::iterator entry) {
    const std::size_t at = static_cast<std::size_t>(entry - m_Cache.begin());
    if (m_Imported && at < m_Imported->sizeBefore) {
        m_Imported->changed.emplace_back(at, entry->m_Description);
    }
}

// Outside an import the entry is erased at once. During one, erasing would shift all later
// positions in byNames and in the saved changes, so the entry is marked and its position taken out
// of the index; Cached then gives the next entry of these names, or none.
void CDataBaseManager::Uncache(ImplantCatalogList::iterator entry) {
    if (!m_Imported) {
        m_Cache.erase(entry);
        return;
    }
    const std::size_t at = static_cast<std::size_t>(entry - m_Cache.begin());
    // An entry added in this transaction has no mark yet: with 10 marks and position 12, the marks
    // grow to 13.
    if (at >= m_Imported->erased.size()) {
        m_Imported->erased.resize(at + 1, 0);
    }
    m_Imported->erased[at] = 1;
    const auto found = m_Imported->byNames.find(NamesOf(entry->m_Description));
    if (found != m_Imported->byNames.end()) {
        std::vector<std::size_t>& places = found->second;
        places.erase(std::remove(places.begin(), places.end(), at), places.end());
    }
}

ImplantCatalogList::iterator CDataBaseManager::Cached(const Description& description) {
    if (m_Imported) {
        const auto found = m_Imported->byNames.find(NamesOf(description));
        // An empty list is what Uncache leaves after the last entry of these names. The front
        // position is the lowest, so the result is the same entry that the walk below would reach
        // first.
        return found == m_Imported->byNames.end() || found->second.empty()
                   ? m_Cache.end()
                   : m_Cache.begin() + static_cast<std::ptrdiff_t>(found->second.front());
    }
    auto item = m_Cache.begin();
    while (item != m_Cache.end() && !SameNames(item->m_Description, description)) {
        ++item;
    }
    return item;
}

bool CDataBaseManager::addImplant(const Description& description) {
    Guard guard(m_Lock);
    if (m_DataBase == nullptr || !m_DataBase->AddImplant(description)) {
        return false;
    }
    ImplantDataSetDest(m_Cache).Add(description);
    // The new entry has the highest position, so appending it keeps its list in ascending order.
    if (m_Imported) {
        m_Imported->byNames[NamesOf(description)].push_back(m_Cache.size() - 1);
    }
    return true;
}

bool CDataBaseManager::updateImplant(const Description& description) {
    Guard guard(m_Lock);
    if (m_DataBase == nullptr || !m_DataBase->UpdateImplant(description)) {
        return false;
    }
    // False from here on means that the database took the update but the cache has no such entry.
    // ImportItem tells this from a refusal by asking Cached itself, and then adds the model.
    const auto cached = Cached(description);
    if (cached == m_Cache.end()) {
        return false;
    }
    NoteChange(cached);
    // The entry was found by these same names, so its key in the index still holds after the
    // change.
    cached->m_Description = description;
    return true;
}

bool CDataBaseManager::replaceImplant(const Description& old, const Description& updated) {
    Guard guard(m_Lock);
    if (m_DataBase == nullptr || !m_DataBase->UpdatePersonalImplant(old, updated)) {
        return false;
    }
    // The cache still has the entry under its former names, so the look-up must use the old
    // description.
    const auto cached = Cached(old);
    if (cached == m_Cache.end()) {
        return false;
    }
    cached->m_Description = updated;
    return true;
}

bool CDataBaseManager::deleteImplant(const Description& description, bool alsoSystemModels) {
    Guard guard(m_Lock);
    if (m_DataBase == nullptr || !m_DataBase->DeleteImplant(description, alsoSystemModels)) {
        return false;
    }
    const auto cached = Cached(description);
    if (cached == m_Cache.end()) {
        return false;
    }
    Uncache(cached);
    return true;
}

bool CDataBaseManager::setFavourite(const Description& description, bool favourite) {
    Guard guard(m_Lock);
    // The favourite flag travels inside the description, so a copy carries it and the caller's own
    // description stays as it was.
    Description marked = description;
    marked.m_FirstFlag = favourite;
    return m_DataBase != nullptr && m_DataBase->SetFavorite(marked);
}

bool CDataBaseManager::getAbutment(const Description& description, AbutmentData& abutment) {
    Guard guard(m_Lock);
    // GetAbutment may write into the description it is given; the copy takes that and is dropped.
    Description copy = description;
    return m_DataBase != nullptr && m_DataBase->GetAbutment(copy, abutment);
}

bool CDataBaseManager::deleteManufacturer(const std::string& name) {
    Guard guard(m_Lock);
    return m_DataBase != nullptr && m_DataBase->RemoveManufacturer(name);
}

// Needs a database to be set. ImportItem uses it only after a failed add, to choose between the
// two refusal texts.
bool CDataBaseManager::HoldsModel(const Description& description) {
    ImplantSearchCriteria criteria(true);
    criteria.m_ManufacturerName = description.m_ManufacturerName;
    criteria.m_BrandName = description.m_BrandName;
    criteria.m_ModelName = description.m_ModelName;
    // The criteria begin with every field ignored, so the names count only once these flags are
    // cleared. Exact matching keeps a stored "Max Plus" from passing for "Max".
    criteria.ignoreManufacturer = criteria.ignoreBrand = criteria.ignoreModel = false;
    criteria.exactManufacturer = criteria.exactBrand = criteria.exactModel = true;
    return m_DataBase->CountImplants(criteria) > 0;
}

// Runs inside the transaction of importLibrary and with its lock held. The refusal is set whenever
// the result is false. An abutment that cannot be saved is only logged: the model itself went in,
// so the item counts as taken.
bool CDataBaseManager::ImportItem(const ImplantCatalogItem& item, std::string& refusal) {
    const Description& description = item.m_Description;
    if (description.m_ModelStatus == "delete") {
        if (deleteImplant(description, true)) {
            return true;
        }
        refusal = wxGetTranslation("cannot be deleted from the library").utf8_string();
        return false;
    }
    if (description.m_ModelStatus == "update") {
        if (updateImplant(description)) {
            if (description.m_AbutmentFlag && !m_DataBase->SaveAbutment(description, item.m_Abutment)) {
                wxLogError("DATABASEMANAGER::cannot update abutment in data base");
            }
            return true;
        }
        if (Cached(description) != m_Cache.end()) {
            wxLogError("DATABASEMANAGER::cannot update implant in data base");
            refusal = wxGetTranslation("cannot be updated in the library").utf8_string();
            return false;
        }
        // Not in the cache: added as new.
    }
    if (!addImplant(description)) {
        wxLogError("DATABASEMANAGER::cannot add implant in data base");
        refusal = (HoldsModel(description) ? wxGetTranslation("already in the library")
                                           : wxGetTranslation("cannot be added to the library"))
                      .utf8_string();
        return false;
    }
    if (description.m_AbutmentFlag && !m_DataBase->SaveAbutment(description, item.m_Abutment)) {
        wxLogError("DATABASEMANAGER::cannot add abutment in data base");
    }
    return true;
}

// Gives false in every case, so that importLibrary can return it directly.
bool CDataBaseManager::Refused(CatalogImportReport* report, bool busy) {
    const wxString why = busy ? wxGetTranslation("the implant library is busy with another program's changes")
                              : wxGetTranslation("the implant library does not take the changes");
    // A caller with a report may wait for another program and try again: it tells the outcome.
    if (!busy || report == nullptr) {
        wxLogError("DATABASEMANAGER::cannot write the catalogue into the data base: %s", why);
    }
    if (report != nullptr) {
        report->refusal = why.utf8_string();
        report->busy = busy;
    }
    return false;
}

bool CDataBaseManager::importLibrary(const ImplantCatalogList& items, CatalogImportReport* report,
                                     const CatalogImportControl& control) {
    {
        Guard guard(m_Lock);
        if (m_DataBase == nullptr) {
            wxLogError("DATABASEMANAGER::cannot find a database");
            return false;
        }
    }
    if (items.empty()) {
        return false;
    }
    // A transaction holds the file's write lock: it ends after this much work, or this many items, for
    // another program's import to go on before the next one begins.
    constexpr auto TransactionWork = std::chrono::milliseconds(100);
    constexpr std::size_t TransactionItems = 1000;
    // Another program's readers may hold the file a moment past the busy timeout: a commit is tried again;
    // one that cannot be made takes its items back.
    constexpr int CommitAttempts = 5;
    // Left between two transactions for another program's writer waiting for the file to take it: it
    // looks for it every millisecond (the SQLite wrapper's busy wait), and this thread's next begin would
    // otherwise come first every time.
    constexpr auto Turn = std::chrono::milliseconds(3);
    // Every item is tried; one that failed fails the catalogue, so that its file is kept.
    bool imported = true;
    int taken = 0;
    std::vector<std::string> problems;
    // Adds to the report's count and problems rather than replacing them, so one report can gather
    // several imports. It runs once on either way out, with the totals of the committed
    // transactions.
    const auto tell = [&] {
        if (report != nullptr) {
            report->taken += taken;
            report->problems.insert(report->problems.end(), problems.begin(), problems.end());
        }
    };
    bool prepared = false;
    std::size_t next = 0;
    while (next < items.size()) {
        bool committed = false;
        bool busy = false;
        std::size_t end = next;
        {
            Guard guard(m_Lock);
            // The begin takes the file's write lock: while another program writes, nothing is tried,
            // rather than every item refused one by one.
            if (!m_DataBase->BeginTransaction()) {
                busy = m_DataBase->WasBusy();
            } else {
                // Asked for within the transaction, and again in the next one as long as it has
                // not succeeded.
                if (!prepared) {
                    prepared = m_DataBase->PrepareImport();
                }
                IndexCache();
                // These results belong to this attempt alone and join the totals only after the
                // commit. A batch that is rolled back and tried again would otherwise be counted
                // twice.
                bool done = true;
                int took = 0;
                std::vector<std::string> refused;
                const auto start = std::chrono::steady_clock::now();
                // The first item is taken whatever the clock says, so every transaction moves on
                // by at least one. With 2500 quick items the batches are 1000, 1000 and 500; with
                // slow ones a batch ends after the item that passes the 100 ms.
                while (end < items.size() &&
                       (end == next || (end - next < TransactionItems &&
                                        std::chrono::steady_clock::now() - start < TransactionWork))) {
                    const ImplantCatalogItem& item = items[end++];
                    std::string refusal;
                    const bool itemDone = ImportItem(item, refusal);
                    done = itemDone && done;
                    took += itemDone ? 1 : 0;
                    if (!itemDone) {
                        const Description& model = item.m_Description;
                        refused.push_back(model.m_ManufacturerName + " " + model.m_BrandName + " " +
                                          model.m_ModelName + ": " + refusal);
                    }
                }
                committed = m_DataBase->CommitTransaction();
                // The commit above is the first attempt, so at most four more follow; a failure
                // for any other reason than a busy file ends the loop at once.
                for (int attempt = 1; !committed && m_DataBase->WasBusy() && attempt < CommitAttempts; ++attempt) {
                    committed = m_DataBase->CommitTransaction();
                }
                if (committed) {
                    KeepCacheChanges();
                    imported = done && imported;
                    taken += took;
                    problems.insert(problems.end(), refused.begin(), refused.end());
                } else {
                    // Read before the rollback, so that it tells why the commit failed.
                    busy = m_DataBase->WasBusy();
                    m_DataBase->RollbackTransaction();
                    DropCacheChanges();
                }
            }
        }
        if (committed) {
            // Moves on only after a commit; otherwise the next round starts again with the same
            // items. Progress therefore counts items dealt with, refused ones included.
            next = end;
            if (control.progress) {
                control.progress(next, items.size());
            }
            if (next < items.size()) {
                std::this_thread::sleep_for(Turn);
            }
            continue;
        }
        // The other program's work goes on meanwhile, between this import's transactions.
        if (busy && control.keepWaiting && control.keepWaiting()) {
            continue;
        }
        // Transactions committed earlier stay in the library, so their items are reported even
        // though the import as a whole fails.
        tell();
        Guard guard(m_Lock);
        return Refused(report, busy);
    }
    tell();
    // A catalogue of which nothing went in leaves the library as it was, its manufacturer's version too.
    if (taken == 0) {
        return false;
    }
    Guard guard(m_Lock);
    // The first item stands for the whole catalogue here; the list is known not to be empty. False
    // can therefore also mean that items went in but one was refused or the version could not be
    // stored.
    const Description& first = items.front().m_Description;
    const bool versioned = m_DataBase->SetManufacturerVersion(first.m_ManufacturerName, first.m_CatalogueVersion);
    return imported && versioned;
}

// Passes no report: the refusal texts of single items are not handed on, and a busy library is
// logged instead of reported.
bool CDataBaseManager::importXmlCatalog(const std::string& path, const CatalogImportControl& control) {
    std::string text;
    ImplantCatalogList items;
    if (!Platform::Win32::ReadFileContents(path, text) || !ImplantCatalogSerializer::DeserializeText(text, items)) {
        wxLogError("DATABASEMANAGER::cannot import implant xml catalog");
        return false;
    }
    return importLibrary(items, nullptr, control);
}

} // namespace ImplantLibrary
