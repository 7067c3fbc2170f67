/*
 * Points the process-wide configuration at throwaway folders, switches the number locales and
 * carries XML elements to text and back for the configuration tests. The fixture's order matters:
 * the environment variables and the program folder are set up before the configuration is opened
 * on them. The store helpers each take a fresh store object from that configuration and climb to
 * its root, so their paths don't depend on the group the store was opened in. The XML helpers hand
 * node ownership in and out through unique_ptr, while the wx document owns the nodes in between.
 */
#include "ConfigTestSupport.h"

#include "CommaLocale.h"

#include <wx/gdicmn.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace VeloTest {

void FreshStores::SetUp() {
    setenv("ORVANE_REGISTRY_USER_DIR", m_Dir.File("registry-user").c_str(), 1);
    setenv("ORVANE_REGISTRY_MACHINE_DIR", m_Dir.File("registry-machine").c_str(), 1);
    m_Program = m_Dir.File("program");
    std::filesystem::create_directories(m_Program);
    Reopen();
}

void FreshStores::TearDown() {
    VeloConfigPaths::ReplaceInstance(nullptr);
    unsetenv("ORVANE_REGISTRY_USER_DIR");
    unsetenv("ORVANE_REGISTRY_MACHINE_DIR");
}

void FreshStores::Reopen() {
    // The argument of the next call is built before the call runs, so without this line the new
    // configuration would be constructed while the old one was still installed.
    VeloConfigPaths::ReplaceInstance(nullptr);
    VeloConfigPaths::ReplaceInstance(std::make_unique<VeloConfigPaths>(m_Program));
}

namespace {

// GetStore can hand out a store with groups already open. Closing them until Group() is empty
// makes "Tessaly/Export/x" count from the root.
Vantel::Settings AtRoot(const VeloConfigPaths& paths, bool local) {
    Vantel::Settings store = paths.GetStore(local);
    while (!store.Group().empty()) {
        store.EndGroup();
    }
    return store;
}

} // namespace

std::string FreshStores::Stored(bool local, const std::string& path) {
    return AtRoot(Paths(), local).Value(path, std::string());
}

bool FreshStores::IsStored(bool local, const std::string& path) {
    return AtRoot(Paths(), local).Contains(path);
}

void FreshStores::ClearStores() {
    for (const bool local : {false, true}) {
        Vantel::Settings store = AtRoot(Paths(), local);
        store.Clear();
        // A failed ASSERT leaves only this function: the failure is recorded, the second store may
        // stay uncleared, and the calling test runs on.
        ASSERT_TRUE(store.Sync());
    }
}

void FreshStores::Put(bool local, const std::string& path, const std::string& value) {
    Vantel::Settings store = AtRoot(Paths(), local);
    store.SetValue(path, value);
    ASSERT_TRUE(store.Sync()) << path;
}

CommaLocales::CommaLocales() : m_PreviousCpp(std::locale::global(OrvaneTest::CommaLocale(false))) {
    // Copied into a string below, because a later setlocale call may overwrite the text this
    // pointer refers to.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    m_PreviousC = previous != nullptr ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            char text[16];
            // An accepted locale name is not taken as proof: 0.5 has to print as "0,5" before
            // HaveCLocale answers true.
            std::snprintf(text, sizeof text, "%g", 0.5);
            m_HaveCLocale = std::string(text) == "0,5";
            break;
        }
    }
}

CommaLocales::~CommaLocales() {
    std::setlocale(LC_NUMERIC, m_PreviousC.c_str());
    std::locale::global(m_PreviousCpp);
}

std::string XmlText(std::unique_ptr<wxXmlNode> root) {
    wxXmlDocument document;
    // The document deletes its root when it goes, hence release(): two owners would free the node
    // twice.
    document.SetRoot(root.release());
    wxMemoryOutputStream stream;
    document.Save(stream);
    std::string text(stream.GetLength(), '\0');
    stream.CopyTo(text.data(), text.size());
    return text;
}

std::unique_ptr<wxXmlNode> ParseXml(const std::string& text) {
    wxMemoryInputStream stream(text.data(), text.size());
    wxXmlDocument document;
    if (!document.Load(stream) || document.GetRoot() == nullptr) {
        return nullptr;
    }
    // Detached first, or the document's destructor would delete the node being returned.
    return std::unique_ptr<wxXmlNode>(document.DetachRoot());
}

std::unique_ptr<wxXmlNode> ThroughText(std::unique_ptr<wxXmlNode> element) {
    return ParseXml(XmlText(std::move(element)));
}

void UseColourNames() {
    if (wxTheColourDatabase == nullptr) {
        wxInitializeStockLists();
    }
}

} // namespace VeloTest
