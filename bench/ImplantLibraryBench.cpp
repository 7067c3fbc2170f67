// The implant library's search of its enciphered database, 5,000 models (50 manufacturers of 10 brands
// of 10 models, one selection row each): the search with every field ignored into the manager's cache
// of catalogue items followed by the place of the last model in that search (which runs it again),
// beside the same SELECT stepped through the SQLite wrapper's query, each column read once by position
// (BaselineRatio.h): at most 3 x (x_query).
#include "BaselineRatio.h"

#include "Database/CDataBaseManager.h"
#include "Database/CImplantLibraryDataBase.h"
#include "SQLite/Database.h"
#include "SQLite/Query.h"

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
BENCHMARK(SearchAllAndFindTheLast)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

} // namespace
