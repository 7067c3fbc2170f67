#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Catalogue/ImplantCatalogItem.h"
#include "Database/IDataDestImplant.h"
#include "Database/ImplantSearchCriteria.h"
#include "Database/InterfaceDataBase.h"

namespace ImplantLibrary {

// What an import did with a catalogue: how many items the database took, and one line for each item it
// refused, naming the model and why ("Own Mine M1: already in the library"), or for a text that gave
// no item. A catalogue the database could not take at all (another program writing to the file, a
// file that refuses changes) takes nothing: then why, and whether another program held the file.
struct CatalogImportReport {
    int taken = 0;
    std::vector<std::string> problems;
    std::string refusal;
    bool busy = false;
};

// How an import goes on with its catalogue: told how far it is each time a part of it went into the
// library, and asked, whenever another program holds the library, whether to wait for it.
struct CatalogImportControl {
    // The items tried and kept so far, of the catalogue's; called between the import's transactions,
    // with neither the file nor the manager's lock held.
    std::function<void(std::size_t done, std::size_t total)> progress;
    // Whether to try again, each time a transaction could not begin or commit for another program's
    // (after the busy timeout); without it, the first such failure ends the import.
    std::function<bool()> keepWaiting;
};

// The implant manager's handle on its database: the file's path, the cache of catalogue items (the rows
// of the last search made into it, kept in step by the adds, updates and deletions made through it),
// the user's rights checked together with the file's access, and the import of catalogues (new items
// added, "update" items updated, "delete" items deleted, abutments stored with their implants, the
// manufacturer's catalogue version recorded). Items match in the cache by their manufacturer, brand and
// model names; the first match counts.
//
// The GUI thread and the manager's workers share it: each operation holds the manager's lock from start
// to end, so that an import's transaction is never entered by another thread's statements, and the
// cache changes under the lock. The cache's reference (getCache) is for the GUI thread while no worker
// runs. Reports go to the toolkit's log as errors. Every operation answers false (or 0) without a
// database.
class CDataBaseManager {
public:
    using Description = Orvane::DataModule::ImplantModelDescription;

    // The destination of a search that appends an item (abutment and sleeve at their defaults) for each
    // row to a list it does not own.
    class ImplantDataSetDest : public IDataDestImplant {
    public:
        explicit ImplantDataSetDest(ImplantCatalogList& items) : m_Items(items) {}
        bool Add(const Description& description) override;
        void Clear() override;

    private:
        ImplantCatalogList& m_Items;
    };

    CDataBaseManager() = default;
    explicit CDataBaseManager(const std::string& path) : m_Path(path) {}
    CDataBaseManager(const CDataBaseManager&) = delete;
    CDataBaseManager& operator=(const CDataBaseManager&) = delete;

    // Not owned.
    void SetDataBase(InterfaceDataBase* database);
    InterfaceDataBase* GetDataBase() const { return m_DataBase; }
    // Held by the caller around work of several operations (a transaction of its own).
    std::recursive_mutex& GetLock() { return m_Lock; }

    int64_t CountImplants(const ImplantSearchCriteria& criteria);
    int64_t CountImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high);

    // Opens the database, then keeps the path, also when the open failed.
    bool open(const std::string& path, const std::string& userName, const std::string& password,
              const std::string& key);
    // The rights together with an existing file at the path (not a folder) that opens for reading,
    // respectively writing.
    bool canRead();
    bool canWrite();
    bool canDelete();

    // The models that are not system models, into the list.
    bool getPersonalImplants(ImplantCatalogList& items);
    bool searchToCache(const ImplantSearchCriteria& criteria);
    bool searchRangesToCache(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high);
    bool loadAllToCache();
    // Whether the database holds a personal model.
    bool hasImplants();
    bool addImplant(const Description& description);
    // True only when the database took it and the cache held it.
    bool updateImplant(const Description& description);
    bool replaceImplant(const Description& old, const Description& updated);
    bool deleteImplant(const Description& description, bool alsoSystemModels);
    bool setFavourite(const Description& description, bool favourite);
    bool getAbutment(const Description& description, AbutmentData& abutment);
    bool deleteManufacturer(const std::string& name);
    ImplantCatalogList& getCache() { return m_Cache; }

    // The items of one catalogue, each tried once, in short transactions of some of them each (a tenth of
    // a second of work, or a thousand items, at most), so that another program's import goes on between them; then, when all
    // went through and any went in, the first item's manufacturer version recorded. True only when every
    // item went in and the version was recorded. A transaction that cannot begin (another program writes
    // to the file) or be committed takes nothing of its items, the cache as it was before them: the
    // import waits for the other program as the control says, or ends there, what earlier transactions
    // took staying in the library (a later import of the catalogue takes the rest). With a report, what
    // became of the items goes there too.
    bool importLibrary(const ImplantCatalogList& items, CatalogImportReport* report = nullptr,
                       const CatalogImportControl& control = CatalogImportControl());
    // The catalogue file read whole, then importLibrary; nothing imported when it cannot be read or does
    // not read as a catalogue to its end.
    bool importXmlCatalog(const std::string& path, const CatalogImportControl& control = CatalogImportControl());

private:
    // The cache's entries by their names while one transaction of an import runs (an import's thousands
    // of look-ups would each walk the cache otherwise), the entries its deletions took out (erased once
    // the transaction is kept) and what it changed, to be put back when the transaction is not kept.
    struct ImportedCache {
        std::unordered_map<std::string, std::vector<std::size_t>> byNames;
        std::vector<char> erased;
        std::size_t sizeBefore = 0;
        std::vector<std::pair<std::size_t, Description>> changed;
    };
    // Indexes the cache for one transaction of an import; Kept or Dropped ends that.
    void IndexCache();
    // The transaction's changes to the cache kept (the deleted entries erased), or undone.
    void KeepCacheChanges();
    void DropCacheChanges();
    static std::string NamesOf(const Description& description);
    // The description of a cached entry, about to change, noted for a transaction that may be undone.
    void NoteChange(ImplantCatalogList::iterator entry);
    // The cached entry gone from the cache (only marked while an import's transaction runs).
    void Uncache(ImplantCatalogList::iterator entry);

    bool FileOpens(bool forWriting) const;
    ImplantCatalogList::iterator Cached(const Description& description);
    // The import of one item, by its status; when refused, why (translated).
    bool ImportItem(const ImplantCatalogItem& item, std::string& refusal);
    // Whether the database holds a model of the description's names.
    bool HoldsModel(const Description& description);
    // A catalogue the database took nothing of, why logged and reported. False.
    bool Refused(CatalogImportReport* report, bool busy);

    std::recursive_mutex m_Lock;
    std::string m_Path;
    ImplantCatalogList m_Cache;
    // While an import's transaction runs.
    std::unique_ptr<ImportedCache> m_Imported;
    InterfaceDataBase* m_DataBase = nullptr;
};

} // namespace ImplantLibrary
