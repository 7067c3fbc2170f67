// The art generator: draws every picture of the art table and writes them as a C++ source file of
// PNG bytes and XPM lines for the art provider. Optionally writes a contact sheet of all pictures
// (the small ones three times their size, on grey) for whoever edits the drawings.
//
//   ArtGenerator <table> <output.cpp> [--sheet <sheet.png>]
#include "ArtDesigns.h"
#include "ArtRaster.h"
#include "ImageWriters.h"

#include "Win32/FileReplace.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace ArtGenerator;

namespace {

// Index order ties a picture to its place in the vector. The rgba bytes are rows from the top,
// four per pixel, as Canvas::ToRgba8 gives them. The symbol stays empty until Source names the
// picture.
struct Picture {
    bool xpm = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::string symbol; // the C++ name of its stored form
};

// Both numbers are indices into the pictures vector, not pointers, so they hold while that vector
// grows. -1 means no picture, and several entries may carry the same index.
struct Entry {
    std::string id;
    int picture = -1;
    int framed = -1;
};

// Returns false so that a bool function can report and leave in one statement; main turns the same
// call into exit code 1 with a comma.
bool Fail(const std::string& message) {
    std::fprintf(stderr, "ArtGenerator: %s\n", message.c_str());
    return false;
}

// Splits at the last colon: "a+b:N" gives the design "a+b" and the state "N". The xpm flag doubles
// as the hard flag of the style. The out picture is written after the drawing has succeeded, so a
// failure leaves it as it was.
bool Draw(const std::string& drawing, bool xpm, int width, int height, Picture& out, std::string& error) {
    const std::size_t colon = drawing.rfind(':');
    if (colon == std::string::npos) {
        error = "no state in \"" + drawing + "\"";
        return false;
    }
    Canvas canvas(width, height);
    if (!DrawDesign(drawing.substr(0, colon), canvas, StyleForState(drawing.substr(colon + 1), xpm))) {
        error = "unknown design in \"" + drawing + "\"";
        return false;
    }
    out.xpm = xpm;
    out.width = width;
    out.height = height;
    out.rgba = canvas.ToRgba8();
    return true;
}

// Reads and draws in one pass and stops at the first bad row, with path and line number in the
// message. Row order matters: a picture can be shared only with rows further down.
bool ReadTable(const std::string& path, std::vector<Entry>& entries, std::vector<Picture>& pictures) {
    std::string text;
    if (!Platform::Win32::ReadFileContents(path, text))
        return Fail("cannot read " + path);
    // Maps an id to its index in entries, both to refuse duplicates and to find the picture behind
    // "=".
    std::map<std::string, std::size_t> known;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::string id, kind, size, drawing;
        // Blank rows and rows starting with # are skipped after the count went up, so reported
        // numbers match the file.
        if (!(words >> id) || id[0] == '#')
            continue;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        int width = 0, height = 0;
        char x = 0;
        std::istringstream sizeWords;
        if (!(words >> kind >> size >> drawing) || (kind != "png" && kind != "xpm"))
            return Fail(where + "expected: id png|xpm WxH drawing");
        sizeWords.str(size);
        // "16x24" reads as 16, 'x', 24. A zero or negative side is refused here, before a canvas
        // is made from it.
        if (!(sizeWords >> width >> x >> height) || x != 'x' || width < 1 || height < 1)
            return Fail(where + "bad size " + size);
        if (known.count(id) != 0)
            return Fail(where + "id given twice: " + id);
        Entry entry;
        entry.id = id;
        if (drawing == "=") {
            std::string other;
            words >> other;
            const auto found = known.find(other);
            if (found == known.end())
                return Fail(where + "shares the picture of an id not given before: " + other);
            // The row must repeat the kind and size of the picture it shares, so the table cannot
            // state 24x24 for a picture drawn at 16x16.
            const Picture& shared = pictures[entries[found->second].picture];
            if (shared.width != width || shared.height != height || shared.xpm != (kind == "xpm"))
                return Fail(where + "shares a picture of another form or size: " + other);
            entry.picture = entries[found->second].picture;
        } else {
            std::string error;
            Picture picture;
            if (!Draw(drawing, kind == "xpm", width, height, picture, error))
                return Fail(where + error);
            entry.picture = static_cast<int>(pictures.size());
            pictures.push_back(picture);
            std::string option;
            while (words >> option) {
                if (option.rfind("framed=", 0) != 0)
                    return Fail(where + "unknown option " + option);
                std::string framedDrawing = option.substr(7);
                // A framed drawing without a state takes that of the main drawing, colon included:
                // "disc:H" with "framed=box" draws "box:H". The rfind finds a colon because Draw
                // has already accepted the main drawing.
                if (framedDrawing.find(':') == std::string::npos)
                    framedDrawing += drawing.substr(drawing.rfind(':'));
                Picture framed;
                if (!Draw(framedDrawing, kind == "xpm", width, height, framed, error))
                    return Fail(where + error);
                entry.framed = static_cast<int>(pictures.size());
                pictures.push_back(framed);
            }
        }
        // The size before push_back is the index the new entry is about to get, so these two lines
        // must keep their order.
        known[id] = entries.size();
        entries.push_back(entry);
    }
    return true;
}

const char* const kSuiteNamespace = "VantelGUIFramework::Managers";

// Adds no escapes, so the text has to be free of quotes and backslashes.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Needs the symbols that Source assigns while writing the arrays. The four values are kind, PNG
// bytes, byte count and XPM lines; an index of -1 gives the None form, as for an entry without a
// framed picture.
std::string ImageInitialiser(const std::vector<Picture>& pictures, int index) {
    if (index < 0)
        return "{ArtImageKind::None, nullptr, 0, nullptr}";
    const Picture& p = pictures[index];
    if (p.xpm)
        return "{ArtImageKind::Xpm, nullptr, 0, " + p.symbol + "}";
    return "{ArtImageKind::Png, " + p.symbol + ", sizeof " + p.symbol + ", nullptr}";
}

// The table's entries are defined in the namespace given (the suite's own by default), so that a
// second table, such as the film composer's, links beside the suite's.
std::string Source(std::vector<Picture>& pictures, const std::vector<Entry>& entries, const std::string& space) {
    std::string out = "// Written by the art generator from an art table; edit the table or the drawings, not this file.\n"
                      "#include \"Art/ArtTable.h\"\n\n"
                      "namespace " + space + " {\n";
    // A const at namespace scope is private to its source file unless declared extern first, hence
    // the two declarations. The using line makes the suite's types visible from the other
    // namespace.
    if (space != kSuiteNamespace)
        out += "using namespace VantelGUIFramework::Managers;\n"
               "extern const ArtEntry ArtEntries[];\nextern const std::size_t ArtEntryCount;\n";
    out += "namespace {\n\n";
    // The arrays come first because the entries below refer to them by symbol. The index in the
    // name keeps symbols unique, and a shared picture is written once.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Picture& p = pictures[i];
        if (p.xpm) {
            p.symbol = "xpm" + std::to_string(i);
            out += "const char* const " + p.symbol + "[] = {\n";
            for (const std::string& line : EncodeXpm(p.width, p.height, p.rgba))
                out += "    " + Quoted(line) + ",\n";
            out += "};\n\n";
        } else {
            p.symbol = "png" + std::to_string(i);
            const std::string bytes = EncodePng(p.width, p.height, p.rgba);
            out += "const unsigned char " + p.symbol + "[] = {";
            // Sixteen bytes to a line. The longest piece is a line break, four spaces and "0x89,",
            // ten characters and the terminator. Without the cast a signed char of 0x89 would be
            // widened to a negative int and print more digits.
            for (std::size_t b = 0; b < bytes.size(); ++b) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "%s0x%02x,", b % 16 == 0 ? "\n    " : "",
                              static_cast<unsigned char>(bytes[b]));
                out += hex;
            }
            out += "\n};\n\n";
        }
    }
    // The unnamed namespace is closed first, so the arrays stay private to the written file while
    // the table can be linked to.
    out += "} // namespace\n\nconst ArtEntry ArtEntries[] = {\n";
    for (const Entry& e : entries)
        out += "    {" + Quoted(e.id) + ", " + ImageInitialiser(pictures, e.picture) + ", " +
               ImageInitialiser(pictures, e.framed) + "},\n";
    out += "};\n\nconst std::size_t ArtEntryCount = sizeof ArtEntries / sizeof ArtEntries[0];\n\n"
           "} // namespace " + space + "\n";
    return out;
}

bool WriteSheet(const std::string& path, const std::vector<Picture>& pictures) {
    const int cell = 150, columns = 12;
    // Rounds up: 13 pictures give (13 + 11) / 12 = 2 rows.
    const int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
    const int width = columns * cell, height = rows * cell;
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < sheet.size(); i += 4) {
        sheet[i] = sheet[i + 1] = sheet[i + 2] = 150;
        sheet[i + 3] = 255;
    }
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        const Picture& p = pictures[n];
        const int left = static_cast<int>(n % columns) * cell + 4, top = static_cast<int>(n / columns) * cell + 4;
        // A picture of 48 pixels would be 144 wide at three times its size; the loops below cut at
        // 142, which keeps it out of the next cell.
        const int zoom = std::max(p.width, p.height) <= 48 ? 3 : 1;
        for (int y = 0; y < p.height * zoom && y < cell - 8; ++y) {
            for (int x = 0; x < p.width * zoom && x < cell - 8; ++x) {
                const std::uint8_t* s = &p.rgba[(static_cast<std::size_t>(y / zoom) * p.width + x / zoom) * 4];
                std::uint8_t* d = &sheet[(static_cast<std::size_t>(top + y) * width + left + x) * 4];
                // Lays the picture over the opaque grey, whose alpha stays 255. White at alpha 128
                // gives (255 * 128 + 150 * 127) / 255 = 202.
                for (int c = 0; c < 3; ++c)
                    d[c] = static_cast<std::uint8_t>((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
            }
        }
    }
    return Platform::Win32::ReplaceFileContents(path, EncodePng(width, height, sheet));
}

} // namespace

// Exit codes are 0 for success, 1 for a failed read, drawing or write, and 2 for wrong usage. The
// whole table is read and drawn before the output is replaced, so a bad row leaves the former
// output in place.
int main(int argc, char** argv) {
    std::string space = kSuiteNamespace, sheet;
    bool usage = argc < 3;
    // Options come in pairs from the third argument on. The condition amounts to i < argc, so a
    // last option without its value still enters the loop and is caught as wrong usage.
    for (int i = 3; i + 1 < argc + 1 && !usage; i += 2) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            usage = true;
        else if (option == "--sheet")
            sheet = argv[i + 1];
        else if (option == "--namespace")
            space = argv[i + 1];
        else
            usage = true;
    }
    if (usage) {
        std::fprintf(stderr, "usage: ArtGenerator <table> <output.cpp> [--sheet <sheet.png>] [--namespace <name>]\n");
        return 2;
    }
    std::vector<Entry> entries;
    std::vector<Picture> pictures;
    if (!ReadTable(argv[1], entries, pictures))
        return 1;
    if (!Platform::Win32::ReplaceFileContents(argv[2], Source(pictures, entries, space)))
        return Fail(std::string("cannot write ") + argv[2]), 1;
    // The source file is already written at this point; a sheet that fails still makes the exit
    // code 1.
    if (!sheet.empty() && !WriteSheet(sheet, pictures))
        return Fail("cannot write " + sheet), 1;
    return 0;
}
