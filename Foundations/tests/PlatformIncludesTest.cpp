// The platform stand-ins lie below every library of the suite: no source under Platform/ includes a
// header of the foundations, of the viewer, of the film composer or of the visualization library (a
// program over them has its folder among the programs). Read from the sources themselves: each quoted
// or angled include is looked for beside its source, then by its path within those four folders at any
// depth, as their libraries' include folders find it.
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const UpperFolders[] = {"Foundations", "Viewer", "FilmComposer", "Visualization"};

struct Scan {
    std::size_t sources = 0;
    std::size_t includes = 0;
    // "<source>: <include>", one for each include of an upper folder's header.
    std::vector<std::string> upperIncludes;
};

bool IsSource(const fs::path& path) {
    static const std::set<std::string> extensions{".h", ".hpp", ".hh", ".inl", ".c", ".cc", ".cpp", ".cxx"};
    return extensions.count(path.extension().string()) != 0;
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

// Every file of the upper folders by its path from the top of the tree.
std::vector<std::string> UpperFiles(const fs::path& top) {
    std::vector<std::string> files;
    for (const char* folder : UpperFolders) {
        if (!fs::is_directory(top / folder))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top / folder))
            if (entry.is_regular_file())
                files.push_back(entry.path().lexically_relative(top).generic_string());
    }
    return files;
}

bool EndsWithPath(const std::string& file, const std::string& include) {
    return file == include ||
           (file.size() > include.size() && file.compare(file.size() - include.size(), include.size(), include) == 0 &&
            file[file.size() - include.size() - 1] == '/');
}

Scan ScanPlatform(const fs::path& top) {
    Scan scan;
    const std::vector<std::string> upper = UpperFiles(top);
    const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top / "Platform")) {
        if (!entry.is_regular_file() || !IsSource(entry.path()))
            continue;
        ++scan.sources;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch match;
            if (line.find("include") == std::string::npos || !std::regex_search(line, match, include))
                continue;
            ++scan.includes;
            const std::string name = match[1].str();
            const fs::path beside = entry.path().parent_path() / name;
            bool found = false;
            if (fs::exists(beside)) {
                for (const char* folder : UpperFolders)
                    found = found || IsWithin(beside, top / folder);
            } else {
                const std::string normal = fs::path(name).lexically_normal().generic_string();
                for (const std::string& file : upper)
                    found = found || EndsWithPath(file, normal);
            }
            if (found)
                scan.upperIncludes.push_back(entry.path().lexically_relative(top).generic_string() + ": " + name);
        }
    }
    return scan;
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "  " + line + "\n";
    return text;
}

} // namespace

TEST(PlatformIncludes, NoPlatformSourceIncludesAHeaderOfTheViewerTheFilmComposerOrTheVisualizationLibrary) {
    const Scan scan = ScanPlatform(ORVANE_SOURCE_DIR);
    // The scan read the stand-ins' sources and their includes.
    EXPECT_GT(scan.sources, 100u);
    EXPECT_GT(scan.includes, 500u);
    EXPECT_TRUE(scan.upperIncludes.empty()) << "Platform sources that include headers of the upper layers:\n"
                                            << Listed(scan.upperIncludes);
}

// The scan itself, on a tree of the test's own: an upper folder's header (the foundations' too) is found
// by its path within that folder, at any depth, by a path from the top or beside the source; the
// stand-ins' own headers, the system's and a header of the same name in another place are not.
TEST(PlatformIncludes, FindsAnUpperHeaderByItsPathWithinItsFolderAtAnyDepthOrBesideTheSource) {
    OrvaneTest::ScopedTempDir dir;
    const fs::path top = dir.Path();
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((top / file).parent_path());
        std::ofstream(top / file) << text;
    };
    write("Viewer/App/Start/ApplicationStartUp.h", "");
    write("FilmComposer/FcLib/Printing/PrintEntry.h", "");
    write("Visualization/Visualization/Processing/BlendImages.h", "");
    write("Foundations/TraceLog/Logger.h", "");
    write("Viewer/Core/Shared.h", "");
    write("Platform/Stand/Shared.h", "");
    write("Platform/Stand/Own.h", "");
    write("Platform/Stand/Program.cpp",
          "#include \"Stand/Own.h\"\n"
          "#include \"Own.h\"\n"
          "#include <vector>\n"
          "  #  include \"App/Start/ApplicationStartUp.h\"\n"
          "#include <FcLib/Printing/PrintEntry.h>\n"
          "#include \"Processing/BlendImages.h\"\n"
          "#include \"TraceLog/Logger.h\"\n"
          "#include \"Shared.h\"\n"
          "#include \"../../Viewer/Core/Shared.h\"\n"
          "// #include is only a word here\n");
    const Scan scan = ScanPlatform(top);
    EXPECT_EQ(scan.sources, 3u);
    EXPECT_EQ(scan.includes, 9u);
    EXPECT_EQ(scan.upperIncludes, (std::vector<std::string>{
                                      "Platform/Stand/Program.cpp: App/Start/ApplicationStartUp.h",
                                      "Platform/Stand/Program.cpp: FcLib/Printing/PrintEntry.h",
                                      "Platform/Stand/Program.cpp: Processing/BlendImages.h",
                                      "Platform/Stand/Program.cpp: TraceLog/Logger.h",
                                      "Platform/Stand/Program.cpp: ../../Viewer/Core/Shared.h",
                                  }));
}
