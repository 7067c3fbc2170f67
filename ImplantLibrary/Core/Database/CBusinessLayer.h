#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Catalogue/ImplantCatalogItem.h"
#include "Database/IDataDestImplant.h"
#include "Database/ImplantSearchCriteria.h"
#include "Database/cSystemLyr.h"

namespace ImplantLibrary {

// The catalogue operations of the implant database: implant models added with their manufacturer,
// brand and selection rows, updated, read and deleted with what only they used, favourites,
// manufacturer versions and abutments. Every operation works on the models of the logged-in user:
// a model is found by manufacturer, brand and model name and that user as its builder, and has a
// selection row of that user carrying the favourite flag.
//
// A write that SQLite refuses counts as run (cPhysicalLyr::Run): each insert is followed by a new
// look-up of its row, and what follows depends on that look-up. Keys are signed 64-bit, -1 for none.
//
// The searches list the models of every user: one row per selection row of a model, ordered by the
// upper-cased manufacturer name. Names match when they contain the criteria's text (SQLite's LIKE: any
// case of ASCII letters, "%" and "_" as wildcards) or, with the exact flag, when they are equal; the
// measures of one criteria record match by equality, those of a range between its two records.
class CBusinessLayer : public cSystemLyr {
public:
    using Description = Orvane::DataModule::ImplantModelDescription;
    using Descriptions = std::vector<Description>;
    using Keys = std::vector<int64_t>;

    // The rows the search would give; 0 also when the count could not be run.
    int64_t CountImplants(const ImplantSearchCriteria& criteria);
    int64_t CountImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high);
    // Clears the destination and hands it each row; the search that gave a row is kept for
    // FindInLastSearch. True when the statement ran, also without rows.
    bool SearchImplants(const ImplantSearchCriteria& criteria, IDataDestImplant& destination);
    bool SearchImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high,
                               IDataDestImplant& destination);
    // The same rows into the emptied list; the last search stays as it was.
    bool ListImplants(const ImplantSearchCriteria& criteria, Descriptions& list);
    bool ListImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high,
                             Descriptions& list);
    // Every model with a favourite selection row (read or write right).
    bool ListFavorites(Descriptions& list);
    // The row of the model in the last search that gave rows, counted from 0: its statement runs again.
    // -1 when the model does not exist, no search gave rows yet or the model is not among them.
    int FindInLastSearch(const std::string& manufacturer, const std::string& brand, const std::string& model);
    // The tables of the bits (0x01 manufacturers, 0x02 brands, 0x04 models with their brand and
    // manufacturer names, 0x08 selections, 0x10 abutments, 0x20 users without their passwords, 0x40
    // status) as files of the folder: a header line of the column names joined by ";", then one line per
    // row of the column texts joined by " ; " (nothing escaped), UTF-8. True when every file was
    // written and its table read (a table without rows gives the header alone).
    bool ExportTables(unsigned char tables, const std::string& folder);

    // With the delete right, empties the tables of models, brands, manufacturers, selections and
    // abutments (users and status stay). Always false.
    bool DeleteAll();
    // Adds a model for the logged-in user (read or write right), with its manufacturer, brand and
    // selection rows when missing. True when the model was added, or when a stored system model was
    // replaced by one of a higher version (the integer its version text begins with) or is at least
    // as new; false for a personal model already there, on either side.
    bool AddImplant(const Description& description);
    bool GetDataBaseVersion(std::string& version);
    bool GetManufacturerVersion(const std::string& name, std::string& version);
    bool SetManufacturerVersion(const std::string& name, const std::string& version);
    // Every manufacturer's version, added to the map (not emptied); true when it is not empty then.
    bool GetManufacturerVersions(std::map<std::string, std::string>& versions);
    // The model of the old description takes the new one's names, measures, colour, flags and
    // favourite; false when it cannot be resolved or the new name is another model's of the brand.
    bool UpdateImplant(const Description& old, const Description& updated);
    // The same for personal models only.
    bool UpdatePersonalImplant(const Description& old, const Description& updated);
    // The selection row's favourite flag from the description (read or write right).
    bool SetFavorite(const Description& description);
    // The personal model's catalogue length from the description's body length, plus its head length
    // when asked.
    bool UpdateCatalogLength(const Description& description, bool addHeadLength);
    // The names of the model of a template (the last one that has it).
    bool FindByTemplate(const std::string& templateName, Description& description, std::string& brandName,
                        std::string& modelName);
    // The stored model of the description's names, whoever built it (found by its template when the
    // names are empty and the system flag is set), read into the description.
    bool GetImplant(Description& description);
    // The model with its abutment and selection rows, then its brand and manufacturer when they have
    // no other model or brand. A system model only when asked.
    bool DeleteImplant(const Description& description, bool alsoSystemModels);
    // The manufacturer with every brand, model, selection and abutment row of its own.
    bool RemoveManufacturer(const std::string& name);
    bool ListBrandKeys(int64_t manufacturerKey, Keys& keys);
    bool ListModelKeys(int64_t brandKey, Keys& keys);
    // The model's abutment; the description receives the model's system flag.
    bool GetAbutment(Description& description, AbutmentData& abutment);
    // Changes the model's abutment row, or adds one when it has none.
    bool SaveAbutment(const Description& description, const AbutmentData& abutment);
    bool UpdateAbutment(const Description& description, const AbutmentData& abutment);
    // False for a model without abutment.
    bool DeleteAbutment(const Description& description);

private:
    // A statement with the values of its "?", in order.
    struct Statement {
        std::string text;
        Values values;
    };

    // The search's select with its conditions: the measures by equality without a high record, else
    // between the two records.
    static Statement SearchStatement(const ImplantSearchCriteria& criteria, const ImplantSearchCriteria* high);
    static Statement Ordered(Statement statement);
    int64_t CountRows(const Statement& search);
    // Runs the statement and hands each row's description on; false when it did not run.
    template <typename Row> bool EachRow(const Statement& statement, Row&& row);
    bool Search(const Statement& statement, IDataDestImplant& destination);
    bool List(const Statement& statement, Descriptions& list);
    bool ExportTable(const std::string& path, const std::vector<const char*>& columns, const std::string& select);

    // The last search that gave a row.
    Statement m_LastSearch;
    bool m_HasLastSearch = false;

    // The rows of a model of the logged-in user.
    struct Resolved {
        int64_t manufacturer = -1;
        int64_t brand = -1;
        int64_t model = -1;
        int64_t user = -1;
        int64_t selection = -1;
        bool isSystem = false;
    };
    // True only when the model and its selection row were found.
    bool Resolve(const Description& description, Resolved& keys);
    bool SelectKey(const std::string& statement, const Values& values, const char* column, int64_t& key);
    bool ManufacturerKey(const std::string& name, int64_t& key);
    bool BrandKey(int64_t manufacturerKey, const std::string& name, int64_t& key);
    bool UserKey(int64_t& key);
    // The current row's model columns into the description (colours read as reals and cut).
    void ReadModelColumns(Description& description);
    // The model of the brand, user and the description's name, read into the description.
    bool ReadModel(int64_t brandKey, int64_t userKey, Description& description, int64_t& key);
    bool SelectionKey(int64_t userKey, int64_t modelKey, int64_t& key, bool& favourite);
    // False when the count could not be run.
    bool Count(const std::string& statement, int64_t key, int64_t& count);
    bool InsertModel(int64_t brandKey, int64_t userKey, const Description& description);
    bool UpdateModel(int64_t modelKey, const Description& description);
    bool UpdateFavorite(int64_t selectionKey, bool favourite);
    bool ChangeImplant(const Description& old, const Description& updated, bool personalOnly);
    bool ReadAbutment(int64_t modelKey, AbutmentData& abutment, int64_t& abutmentKey);
    bool UpdateAbutmentRow(int64_t abutmentKey, const AbutmentData& abutment);
    bool KeyList(const std::string& statement, int64_t key, const char* column, Keys& keys);
};

} // namespace ImplantLibrary
