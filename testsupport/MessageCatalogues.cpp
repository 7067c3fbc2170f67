/*
 * Writes the pairs as PO text into a temporary folder and has msgfmt compile it to the path asked
 * for.
 */
#include "MessageCatalogues.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <filesystem>

namespace OrvaneTest {
namespace {

// A PO string literal.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        // A PO literal cannot run over a line's end, so a newline is written as a backslash and an
        // n.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

} // namespace

bool CompileCatalogue(const std::vector<std::pair<std::string, std::string>>& entries,
                      const std::string& moPath) {
    if (!HaveTool("msgfmt"))
        return false;
    // The entry with the empty msgid is the catalogue's header; its charset tells gettext that the
    // translations are UTF-8.
    std::string po = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (const auto& [original, translation] : entries)
        po += "msgid " + Quoted(original) + "\nmsgstr " + Quoted(translation) + "\n\n";
    ScopedTempDir dir;
    const std::string poPath = dir.File("catalogue.po");
    WriteFile(poPath, po);
    std::filesystem::create_directories(std::filesystem::path(moPath).parent_path());
    return RunTool({"msgfmt", "-o", moPath, poPath}).Succeeded();
}

} // namespace OrvaneTest
