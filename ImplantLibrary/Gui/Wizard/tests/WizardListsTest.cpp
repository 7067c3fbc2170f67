// The lists behind the library wizard: the manufacturers installed in a real implant database, those a
// loopback update server offers and those a source folder's scrambled local listing offers, and the
// candidates to add computed from them by the versions' leading integers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GuiTest.h"
#include "Web/TextScrambler.h"
#include "Wizard/LibraryWizardData.h"
#include "WizardTesting.h"

using ImplantLibrary::LibraryWizardData;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using UpdateServerTest::Catalogue;
using UpdateServerTest::HttpUpdateServer;
using UpdateServerTest::ServerTree;

namespace WizardTest {
namespace {

// The candidates as "name version size web|folder".
std::vector<std::string> Described(const LibraryWizardData& data) {
    // The blanks are added even around an empty field, so a candidate without a version reads
    // "Delta  1 web" and one without a size "Zeta x  web", each with two blanks in a row.
    std::vector<std::string> described;
    for (const auto& [name, candidate] : data.candidates)
        described.push_back(name + " " + candidate.version + " " + candidate.size + " " +
                            (candidate.fromWeb ? "web" : "folder"));
    return described;
}

// One round of the table test. An installed pair is name and version; a server or local entry is
// name, version and size; the candidates are written as Described gives them.
struct ListCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> installed;
    std::vector<std::array<std::string, 3>> server;
    std::vector<std::array<std::string, 3>> local;
    std::vector<std::string> candidates;
};

class WizardLists : public WizardFixture {};

TEST_F(WizardLists, CandidatesAreTheOfferedLibrariesNewerThanTheInstalledOnes) {
    // Only the leading integer of a version counts: "4.9" reads as 4 and is no update to an
    // installed 4, and "v5" has none, so it does not beat an installed 1. A manufacturer that is
    // not installed is offered whatever its version, even an empty one. Where both lists name
    // Gamma, version and size come from the local entry, and the server only decides the source: 5
    // against 2 gives "web", 2 against 2 gives "folder".
    const std::vector<ListCase> cases = {
        {"an update and a new manufacturer",
         {{"Alpha", "3"}},
         {{"Alpha", "4", "7"}, {"Beta", "1", "2"}},
         {},
         {"Alpha 4 7 web", "Beta 1 2 web"}},
        {"the same leading integer", {{"Alpha", "4"}}, {{"Alpha", "4.9", "1"}}, {}, {}},
        {"an older offer", {{"Alpha", "4"}}, {{"Alpha", "3", "1"}}, {}, {}},
        {"empty and lettered versions",
         {{"Epsilon", "1"}},
         {{"Delta", "", "1"}, {"Epsilon", "v5", "1"}, {"Zeta", "x", ""}},
         {},
         {"Delta  1 web", "Zeta x  web"}},
        {"the local listing decides for its names",
         {},
         {{"Gamma", "5", "9"}},
         {{"Gamma", "2", "3"}},
         {"Gamma 2 3 web"}},
        {"a local library the server does not have newer",
         {},
         {{"Gamma", "2", "9"}},
         {{"Gamma", "2", "3"}},
         {"Gamma 2 3 folder"}},
    };
    for (const ListCase& each : cases) {
        SCOPED_TRACE(each.what);
        LibraryWizardData data;
        ServerTree tree;
        tree.Document("update.xml", ServerList(each.server));
        HttpUpdateServer server(tree);
        UseServer(server);
        // The manager is let go before its database file is deleted, so that the next Manager()
        // call works on a new one without the previous round's manufacturers. In the first round
        // the file may not exist yet, which remove accepts without an error.
        m_Manager.reset();
        std::filesystem::remove(LibraryFolder() + "/implantLibrary.db");
        for (const auto& [name, version] : each.installed)
            ASSERT_TRUE(Manager().ImportCatalog(Catalogue(name, version, {name + "1"})));
        std::string local = "<vantel>";
        for (const auto& [name, version, size] : each.local)
            local +=
                "<manufacturer name=\"" + name + "\" version=\"" + version + "\" size=\"" + size + "\"/>";
        // The listing goes in as plain XML, since unscrambling belongs to reading the file. With
        // no local entries it is an empty root, which adds nothing.
        data.AddLocalListing(local + "</vantel>");
        ImplantLibrary::InterfaceManager::Libraries libraries;
        ImplantLibrary::TransferFailure failure;
        ASSERT_TRUE(Manager().GetServerLibraries(libraries, &failure));
        data.SetServerListing(libraries, failure);
        // Both listings are in place before the manager is set: no Refresh follows, so the
        // candidates have to be complete when this call returns.
        data.SetManager(&Manager());
        // The vectors are compared whole, so the order of the candidates counts as well as their
        // text.
        EXPECT_EQ(each.candidates, Described(data));
    }
}

TEST_F(WizardLists, TheServerIsAskedOnceAndARemovedManufacturerIsOfferedAgain) {
    ServerTree tree;
    tree.Document("update.xml", ServerList({{"Alpha", "2", "1"}}));
    HttpUpdateServer server(tree);
    UseServer(server);
    // Installed at the very version the server offers, Alpha is no candidate at first.
    ASSERT_TRUE(Manager().ImportCatalog(Catalogue("Alpha", "2", {"A1"})));
    MakeWizard()->SetImplantManager(&Manager());
    LibraryWizardData& data = m_Wizard->GetData();
    EXPECT_THAT(data.installed, ElementsAre(::testing::Pair("Alpha", "2")));
    EXPECT_THAT(data.candidates, IsEmpty());
    ASSERT_TRUE(Manager().RemoveLibraries({"Alpha"}));
    // The removal went through the manager, not through the data, so the candidates follow only
    // once Refresh reads the installed manufacturers again.
    data.Refresh();
    EXPECT_THAT(Described(data), ElementsAre("Alpha 2 1 web"));
    // The server's log covers the whole test, so a single entry shows that Refresh worked from the
    // list already fetched.
    EXPECT_THAT(server.Requested(), ElementsAre("update.xml")) << "the second Refresh asks nothing";
}

TEST_F(WizardLists, TheLocalListingIsReadScrambledFromTheSourceFolder) {
    // The file name is appended to the folder as it stands, so the folder has to end in a slash.
    const std::string folder = m_Folder.File("source") + "/";
    std::filesystem::create_directories(folder);
    // An element of another name after the first manufacturer is an entry too.
    OrvaneTest::WriteFile(
        folder + "locallisting.xml",
        ImplantLibrary::TextScrambler().Scramble(
            "<vantel><other name=\"X\"/><manufacturer name=\"Gamma\" version=\"2\" size=\"3\"/>"
            "<library name=\"Omega\" version=\"1\" size=\"4\"/></vantel>"));
    ImplantLibrary::wxImplantLibraryWizardDialog* wizard = MakeWizard();
    wizard->SetImplantManager(&Manager());
    wizard->SetSourceFolder(wxString::FromUTF8(folder));
    // X stands before the first manufacturer element and is left out, while Omega follows it and
    // counts. The test sets no server, so both come from the folder. The folder was given after
    // the manager, so setting it has to bring the candidates up to date too.
    EXPECT_THAT(Described(wizard->GetData()), ElementsAre("Gamma 2 3 folder", "Omega 1 4 folder"));

    // A plain (not scrambled) file and a root without a manufacturer add nothing.
    LibraryWizardData data;
    data.AddLocalListing("<vantel><library name=\"A\"/></vantel>");
    data.AddLocalListing("not a document");
    EXPECT_THAT(data.localListing, IsEmpty());
    const std::string plain = m_Folder.File("plain") + "/";
    std::filesystem::create_directories(plain);
    OrvaneTest::WriteFile(plain + "locallisting.xml", "<vantel><manufacturer name=\"P\"/></vantel>");
    // Read as scrambled text, the plain file yields no usable listing; otherwise P would show up
    // here.
    data.AddLocalListing(ImplantLibrary::ReadScrambledFile(plain + "locallisting.xml"));
    EXPECT_THAT(data.localListing, IsEmpty());
}

} // namespace
} // namespace WizardTest
