// The implant library's search of its enciphered database, 5,000 models (50 manufacturers of 10 brands
// of 10 models, one selection row each): the search with every field ignored into the manager's cache
// of catalogue items followed by the place of the last model in that search (which runs it again),
// beside the same SELECT stepped through the SQLite wrapper's query, each column read once by position
// (BaselineRatio.h): at most 3 x (x_query).
//
// ImportIntoALargeLibrary: a manufacturer's catalogue of 20,000 new implants (ORVANE_BENCH_IMPLANTS sets
// the count) imported by the database manager into a library that already holds three times as many
// models (60,000) of another manufacturer, each with its selection row, beside the same catalogue imported
// into an empty library: each call on a fresh copy of its library file. "x_empty" is the first over the
// second, an implant's cost against the size of the library; at most 1.5. "per_implant_us" and
// "empty_per_implant_us" are the two per implant, "import_s" and "empty_import_s" the whole catalogue.
#include "BaselineRatio.h"
#include "ShortRun.h"

#include "Database/CDataBaseManager.h"
#include "Database/CImplantLibraryDataBase.h"
#include "SQLite/Database.h"
#include "SQLite/Query.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using Orvane::DataModule::ImplantModelDescription;

const char* const Key = "bench key";

std::string Name(const char* prefix, int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%02d", prefix, number);
    return text;
}

// The file of the models in a folder of its own, removed at the end.
class Library {
public:
    Library() {
        char pattern[] = "/tmp/implant-bench-XXXXXX";
        const char* folder = mkdtemp(pattern);
        if (folder == nullptr) {
            std::abort();
        }
        m_Folder = folder;
        path = m_Folder + "/implantLibrary.db";
        if (!database.Open(path, "anonymous", Key, Key)) {
            std::abort();
        }
        database.BeginTransaction();
        for (int manufacturer = 0; manufacturer < 50; ++manufacturer) {
            for (int brand = 0; brand < 10; ++brand) {
                for (int model = 0; model < 10; ++model) {
                    database.AddImplant(ImplantModelDescription(
                        Name("Maker", manufacturer), Name("Line", brand), Name("Model", model), "1", "1", "new",
                        "m.impl", 8.0 + model, 3.5, 4.0, 10, 20, 30, false, false, false, 8.0 + model, 4.5, 1.5));
                }
            }
        }
        database.CommitTransaction();
        manager.SetDataBase(&database);
    }
    ~Library() {
        database.Close();
        std::filesystem::remove_all(m_Folder);
    }

    std::string path;
    ImplantLibrary::CImplantLibraryDataBase database;
    ImplantLibrary::CDataBaseManager manager;

private:
    std::string m_Folder;
};

const char* const Select =
    "SELECT manufacturer_name, brand_name, model_name, length, apicaldiameter, diameter, issystem, red, green, blue, "
    "template, favorite, model_version, with_abutment, catalog_length, head_diameter, head_length, "
    "selection_updatetime, selection_inserttime, manufacturer_pkey, brand_pkey, model_pkey, selection_pkey FROM "
    "manufacturer, brand, model, selection WHERE manufacturer_pkey = manufacturer_fkey AND brand_pkey = brand_fkey "
    "AND model_pkey = model_fkey ORDER BY UPPER(manufacturer_name) ASC ;";

void SearchAllAndFindTheLast(benchmark::State& state) {
    Library library;
    const ImplantLibrary::ImplantSearchCriteria everything(true);
    Orvane::DataModule::SQLiteModule::Database plain(library.path, Key, nullptr);
    Orvane::DataModule::SQLiteModule::Query query(plain);
    int position = -1;
    size_t rows = 0;
    RunBesideBaseline(
        state,
        [&] {
            library.manager.searchToCache(everything);
            position = library.database.FindInLastSearch("Maker49", "Line09", "Model09");
            benchmark::DoNotOptimize(position);
        },
        [&] {
            rows = 0;
            query.get_result(Select);
            while (query.next_row()) {
                for (const int text : {0, 1, 2, 10, 12}) {
                    benchmark::DoNotOptimize(query.column_text(text));
                }
                for (const int real : {3, 4, 5, 14, 15, 16}) {
                    benchmark::DoNotOptimize(query.column_double(real));
                }
                for (const int integer : {7, 8, 9}) {
                    benchmark::DoNotOptimize(query.column_int(integer));
                }
                for (const int flag : {6, 11, 13}) {
                    benchmark::DoNotOptimize(query.column_text(flag));
                }
                ++rows;
            }
            query.release_result();
        },
        3.0, "x_query", 2);
    state.counters["cached"] = static_cast<double>(library.manager.getCache().size());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["position"] = position;
}
BENCHMARK(SearchAllAndFindTheLast)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(8)
    ->Apply(ShortRun);

// The implants a catalogue of the bench brings: ORVANE_BENCH_IMPLANTS, 20,000 by default.
int CatalogueSize() {
    return SizeSetting("ORVANE_BENCH_IMPLANTS", 20000);
}

// A new catalogue of one manufacturer: 100 implants a brand.
ImplantLibrary::ImplantCatalogList Catalogue(int count) {
    ImplantLibrary::ImplantCatalogList items(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        items[static_cast<size_t>(i)].m_Description = ImplantModelDescription(
            "Imported maker", "Imported line " + std::to_string(i / 100), "Imported " + std::to_string(i), "2", "2", "new",
            "imported.impl", 8.0 + i % 10, 3.5, 4.0, 10, 20, 30, false, true, false, 8.0 + i % 10, 4.5, 1.5);
    }
    return items;
}

// A library file of `models` system models of one manufacturer (1,000 a brand), each with its
// selection row, as catalogues leave it; written by statements, in one transaction.
std::string LibraryOf(const std::string& folder, int models) {
    const std::string path = folder + "/library-" + std::to_string(models) + ".db";
    {
        ImplantLibrary::CImplantLibraryDataBase database;
        if (!database.Open(path, "anonymous", Key, Key)) {
            std::abort();
        }
        database.Close();
    }
    if (models == 0) {
        return path;
    }
    Orvane::DataModule::SQLiteModule::Database file(path, Key, nullptr);
    Orvane::DataModule::SQLiteModule::Query query(file);
    const std::string count = std::to_string(models);
    for (const std::string& statement :
         {std::string("BEGIN;"),
          std::string("INSERT INTO manufacturer (manufacturer_name, manufacturer_customdata, manufacturer_version) "
                      "VALUES ('Library maker', '1', '1');"),
          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < (" + count +
              " + 999) / 1000) INSERT INTO brand (brand_name, manufacturer_fkey) SELECT printf('Line%03d', i), 1 "
              "FROM n;",
          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " + count +
              ") INSERT INTO model (model_name, brand_fkey, builder_user_fkey, apicaldiameter, diameter, issystem, "
              "red, green, blue, template, length, model_version, with_abutment, catalog_length, head_diameter, "
              "head_length) SELECT printf('Model%06d', i), 1 + i / 1000, 1, 3.5, 4, 'true', 10, 20, 30, 'm.impl', "
              "8 + i % 10, '1', 'false', 8 + i % 10, 4.5, 1.5 FROM n;",
          std::string("INSERT INTO selection (model_fkey, user_fkey, favorite) SELECT model_pkey, 1, 'false' FROM "
                      "model;"),
          std::string("COMMIT;")}) {
        if (!query.execute(statement)) {
            std::abort();
        }
    }
    return path;
}

void ImportIntoALargeLibrary(benchmark::State& state) {
    char pattern[] = "/tmp/implant-import-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) {
        std::abort();
    }
    const std::string folder = made;
    const int count = CatalogueSize();
    const ImplantLibrary::ImplantCatalogList items = Catalogue(count);
    const std::string large = LibraryOf(folder, 3 * count);
    const std::string empty = LibraryOf(folder, 0);
    const std::string work = folder + "/implantLibrary.db";
    bool imported = true;
    double seconds[2] = {0, 0};
    int calls[2] = {0, 0};
    // One import of the catalogue into a fresh copy of the library; its time kept apart.
    const auto importInto = [&](const std::string& library, int side) {
        std::filesystem::copy_file(library, work, std::filesystem::copy_options::overwrite_existing);
        ImplantLibrary::CImplantLibraryDataBase database;
        ImplantLibrary::CDataBaseManager manager;
        const auto start = std::chrono::steady_clock::now();
        imported = database.Open(work, "anonymous", Key, Key) && (manager.SetDataBase(&database), true) &&
                   manager.importLibrary(items) && imported;
        database.Close();
        seconds[side] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++calls[side];
    };
    RunBesideBaseline(
        state, [&] { importInto(large, 0); }, [&] { importInto(empty, 1); }, 1.5, "x_empty", 1, false);
    state.counters["implants"] = count;
    state.counters["imported"] = imported ? 1 : 0;
    state.counters["import_s"] = calls[0] > 0 ? seconds[0] / calls[0] : 0;
    state.counters["empty_import_s"] = calls[1] > 0 ? seconds[1] / calls[1] : 0;
    state.counters["per_implant_us"] = calls[0] > 0 ? seconds[0] / calls[0] / count * 1e6 : 0;
    state.counters["empty_per_implant_us"] = calls[1] > 0 ? seconds[1] / calls[1] / count * 1e6 : 0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(ImportIntoALargeLibrary)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(2)->Apply(ShortRun);

} // namespace
