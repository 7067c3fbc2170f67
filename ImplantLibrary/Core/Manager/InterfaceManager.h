#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Catalogue/ImplantCatalogItem.h"
#include "Catalogue/ImplantPartSelector.h"
#include "Database/ImplantSearchCriteria.h"
#include "Web/TransferFailure.h"

namespace ImplantLibrary {

class ImplantObservable;
class InterfaceDataBase;
// The five part meshes of an implant (implant, axis, abutment, sleeve, restorative space), in
// Catalogue/CImplant3dObject.h.
struct ImplantPartMeshes;

// How the viewer and the implant library's windows reach the implant library (CImplantManager): its
// database with the searches into the cache of catalogue items, the library folder, the jobs on its
// worker threads and its observable. Texts are UTF-8. Operations answer false (or 0, -1) when the
// database is missing or the work failed; they never throw. Unless an operation says otherwise it is
// made on the GUI thread.
class InterfaceManager {
public:
    using Description = Orvane::DataModule::ImplantModelDescription;
    // Manufacturer name to version.
    using Versions = std::map<std::string, std::string>;
    // Manufacturer name to (version, size) of a library.
    using Libraries = std::map<std::string, std::pair<std::string, std::string>>;
    using PartTexts = std::array<std::string, 5>;

    virtual ~InterfaceManager() = default;

    // Prepares the library folder, its configuration and the database (with the folder's catalogues
    // when the folder was newly set).
    virtual bool Initialize() = 0;
    // The start-up tasks (the start-up worker's body): the pending library updates and removals of the
    // library folder, then the check for library updates, told to the observers when one is found.
    // Always true.
    virtual bool RunStartupTasks() = 0;
    virtual bool CloseDataBase() = 0;
    // The user's rights together with the database file's access.
    virtual bool CanRead() = 0;
    virtual bool CanWrite() = 0;
    virtual bool CanDelete() = 0;
    virtual bool ExportPersonalImplants(const std::string& archivePath) = 0;
    virtual bool ImportPersonalImplants(const std::string& folder) = 0;
    // A job on the updater worker, once the previous job ended: install, update, remove, import and
    // export, each step whose input is not empty. False when no worker could be started.
    virtual bool StartUpdater(const std::string& sourceFolder, const Libraries& install, const Libraries& update,
                              const std::vector<std::string>& removals, const std::string& importFolder,
                              const std::string& exportPath) = 0;
    // The database's operation, the cache kept in step.
    virtual bool AddImplant(const Description& description) = 0;
    // System models are refused.
    virtual bool DeleteImplant(const Description& description) = 0;
    virtual bool DeleteImplantCopy(const Description& description) = 0;
    virtual bool UpdatePersonalImplant(const Description& old, const Description& updated) = 0;
    // The database's tables of the bits as semicolon-separated files of the folder.
    virtual bool ExportTables(unsigned char tables, const std::string& folder) = 0;
    virtual bool GetManufacturerVersions(Versions& versions) = 0;
    // The libraries the update server offers. False when its list did not come or is none, why then
    // in the failure when one is given. A stop asked for through the limits' stop (called on this thread
    // while the server is waited for) gives the wait up. Any thread.
    virtual bool GetServerLibraries(Libraries& libraries, TransferFailure* failure = nullptr,
                                    const std::function<bool()>& stop = std::function<bool()>()) = 0;
    // The update server's address as the user may be shown it (without a log-in part); empty when the
    // library's configuration names none. Any thread.
    virtual std::string GetUpdateServer() { return std::string(); }
    // The check for library updates; its answer is kept as the updates-available flag.
    virtual bool CheckUpdates(Versions& versions) = 0;
    // The 1.1.0 file brought to 1.1.1 with the catalogue lengths of its personal models: those of the
    // first list measured over head and body, those of the second over the body alone.
    virtual bool UpgradeDataBase(const ImplantCatalogList& headAndBody, const ImplantCatalogList& bodyOnly) = 0;
    virtual bool SetFavorite(const Description& description, bool favourite) = 0;
    virtual bool HasPersonalImplants() = 0;
    virtual int64_t CountImplants(const ImplantSearchCriteria& criteria) = 0;
    virtual int64_t CountImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high) = 0;
    // The cache replaced by every model, by the models between the two records, by the models matching.
    virtual bool LoadAllImplants() = 0;
    virtual bool SearchImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high) = 0;
    virtual bool SearchImplants(const ImplantSearchCriteria& criteria) = 0;
    virtual bool GetAbutment(const Description& description, AbutmentData& abutment) = 0;
    // The part meshes of the item (all parts without a selector).
    virtual bool BuildImplantObject(const ImplantCatalogItem& item, ImplantPartMeshes& parts, bool templatesAsGiven,
                                    const ImplantPartSelector* selector) = 0;
    virtual std::string GetLibraryFolder() = 0;
    // The template text of a model: the first name, with ",", the second one when there is one.
    virtual std::string GetModelFileName(const std::string& first, const std::string& second,
                                         const std::string& folder) = 0;
    virtual std::string CopyText(const std::string& text) = 0;
    // The model's row in the last search that gave rows, -1 when it is not there.
    virtual int FindInLastSearch(const std::string& manufacturer, const std::string& brand,
                                 const std::string& model) = 0;
    virtual ImplantCatalogList& GetCatalogItems() = 0;
    // The part meshes of the item as mesh texts.
    virtual bool GetImplantMeshText(const ImplantCatalogItem& item, PartTexts& texts) = 0;
    virtual bool FindTemplateFiles(std::string& head, std::string& body, const std::string& templateText,
                                   const std::string& second, const std::string& folder) = 0;
    // True between a work-started and a work-finished notification. Any thread.
    virtual bool IsBusy() = 0;
    virtual ImplantObservable* GetObservable() { return nullptr; }
    virtual void SetDataBase(std::unique_ptr<InterfaceDataBase> database) = 0;
    virtual void SetOpaqueValue(int32_t value) = 0;
    // False, nothing changed, when the folder does not exist; else its catalogues are imported by the
    // next Initialize.
    virtual bool SetLibraryFolder(const std::string& folder) = 0;
    virtual void SetUserCatalogName(const std::string& name) = 0;
    virtual bool UpdateLibraries(const Libraries& libraries) = 0;
    virtual bool InstallLibraries(const Libraries& libraries, const std::string& sourceFolder) = 0;
    virtual bool RemoveLibraries(const std::vector<std::string>& names) = 0;
    // Waits for the workers, asking long work to stop between libraries when cancel is set.
    virtual void WaitForWorkers(bool cancel) = 0;
    // While WaitForWorkers waits with cancel set. Any thread.
    virtual bool IsCancelRequested() = 0;
    // Why the database cannot be used: its file and what met its opening ("/.../implantLibrary.db: file is
    // encrypted or is not a database"); empty when it opened (or nothing was tried). Any thread.
    virtual std::string GetDataBaseProblem() { return std::string(); }
};

} // namespace ImplantLibrary
