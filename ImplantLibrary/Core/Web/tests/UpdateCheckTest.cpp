// The check of the installed libraries against the update server's list "update.xml", and the list as
// the library wizard reads it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ImplantManagerTesting.h"
#include "UpdateServerTesting.h"
#include "Web/Updater.h"

namespace UpdateServerTest {
namespace {

using ImplantLibrary::Updater;
using ImplantManagerTest::Describe;
using ImplantManagerTest::PostingObserver;
using ImplantTest::LogRecords;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

using Versions = std::map<std::string, std::string>;

// The returned lookup owns a copy of the map, so a temporary map may be passed and gone before the
// updater asks. For a name that is not in the map it returns false and leaves the version argument
// untouched.
Updater::InstalledVersion InstalledFrom(const Versions& installed) {
    return [installed](const std::string& name, std::string& version) {
        const auto found = installed.find(name);
        if (found == installed.end()) {
            return false;
        }
        version = found->second;
        return true;
    };
}

std::string List(const std::string& manufacturers) {
    return "<?xml version=\"1.0\"?><vantel>" + manufacturers + "</vantel>";
}

// The values go into the attributes as they are, so they must not hold quotes, "&" or "<".
std::string Entry(const std::string& name, const std::string& version, const std::string& size = "100") {
    return "<manufacturer name=\"" + name + "\" version=\"" + version + "\" size=\"" + size + "\"/>";
}

// Compare gets the list as plain text, so neither a server nor scrambling takes part. Each row
// starts with a fresh updater and an empty result map, so no row can pass on what an earlier one
// announced.
TEST(UpdateCheck, OnlyTheFirstInstalledManufacturerWithAnotherVersionCounts) {
    struct Case {
        const char* name;
        Versions installed;
        std::string list;
        bool found;
        Versions announced;
    };
    // A different version counts, not a newer one: 4 on the server against 5 installed is
    // announced. With A and B both installed at 1 and the list giving B 2 before A 3, only B 2 is
    // announced: the order of the list decides, not the order of the names.
    const std::vector<Case> cases = {
        {"one at its version, one not installed", {{"A", "4"}}, List(Entry("A", "4") + Entry("B", "7")), false, {}},
        {"two with other versions: the first in the list",
         {{"A", "1"}, {"B", "1"}},
         List(Entry("B", "2") + Entry("A", "3")),
         true,
         {{"B", "2"}}},
        {"an older version on the server", {{"A", "5"}}, List(Entry("A", "4")), true, {{"A", "4"}}},
        {"4.9 over 4 is the same version", {{"A", "4"}}, List(Entry("A", "4.9")), false, {}},
        {"a sibling of another name is read too",
         {{"A", "1"}},
         List(Entry("B", "1") + "<other name=\"A\" version=\"2\"/>"),
         true,
         {{"A", "2"}}},
        {"another root", {{"A", "1"}}, "<root>" + Entry("A", "2") + "</root>", false, {}},
        {"no manufacturer under the root", {{"A", "1"}}, List("<other/>"), false, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LogRecords log;
        Updater updater(nullptr, InstalledFrom(test.installed), {}, "");
        Versions announced;
        EXPECT_EQ(test.found, updater.Compare(test.list, announced));
        EXPECT_EQ(test.announced, announced);
        EXPECT_EQ("", log.Text());
    }
    // A list that cannot be parsed also gives false and an empty result, just as an up-to-date one
    // does. The log line is what tells the two apart, which is why the rows above insist on an
    // empty log.
    LogRecords log;
    Versions announced;
    EXPECT_FALSE(Updater(nullptr, InstalledFrom({{"A", "1"}}), {}, "").Compare("<vantel><manufacturer", announced));
    EXPECT_THAT(log.Text(), HasSubstr("DATABASEMANAGER::cannot read flux implant xml"));
    EXPECT_THAT(announced, IsEmpty());
}

TEST(UpdateCheck, TellsItsObserversHowTheCheckWent) {
    ServerTree tree;
    tree.Document("update.xml", List(Entry("A", "2")));
    HttpUpdateServer server(tree);
    struct Case {
        Versions installed;
        bool reachable;
        bool found;
        std::vector<std::string> told;
    };
    // Each entry is the percentage and text after one change, and each step changes one of the
    // two: the text, then 20, the next text, then 100, and at last the verdict. A failed check
    // goes back to 0 instead of reaching 100.
    const std::vector<Case> cases = {
        {{{"A", "2"}},
         true,
         false,
         {"progress 0 ", "progress 0 Checking updates from the web", "progress 20 Checking updates from the web",
          "progress 20 Checking updates from the web done", "progress 100 Checking updates from the web done",
          "progress 100 Up To Date"}},
        {{{"A", "1"}},
         true,
         true,
         {"progress 0 ", "progress 0 Checking updates from the web", "progress 20 Checking updates from the web",
          "progress 20 Checking updates from the web done", "progress 100 Checking updates from the web done",
          "progress 100 Update available"}},
        {{{"A", "1"}},
         false,
         false,
         {"progress 0 ", "progress 0 Checking updates from the web", "progress 20 Checking updates from the web",
          "progress 20 Impossible to get update", "progress 0 Impossible to get update"}},
    };
    for (const Case& test : cases) {
        std::map<std::string, std::string> configuration = server.Configuration();
        if (!test.reachable) {
            // The server keeps running here; the wrong password makes it answer 401, so
            // "unreachable" means that the list is refused.
            configuration["password"] = "wrong";
        }
        Updater updater(nullptr, InstalledFrom(test.installed), configuration, "");
        PostingObserver observer;
        updater.Register(&observer);
        Versions announced;
        EXPECT_EQ(test.found, updater.checkForUpdates(announced));
        // The observer is declared after the updater and so is destroyed first; it is taken off
        // before that.
        updater.Unregister(&observer);
        EXPECT_EQ(test.told, Describe(observer.Handle()));
    }
    // Only the row with the wrong password is refused, and exactly once: a failed check must not
    // ask again.
    EXPECT_EQ(1, server.Refused());
}

// The libraries are keyed by name, so the second A (4, size 9) replaces the first (3, size 1200).
// An entry without a name is kept under the empty name, and its missing size reads as an empty
// text.
TEST(UpdateCheck, TheServerListingHoldsEveryLibraryWithItsSize) {
    ServerTree tree;
    tree.Document("update.xml", List(Entry("A", "3", "1200") + "<manufacturer version=\"1\"/>" + Entry("A", "4", "9")));
    HttpUpdateServer server(tree);
    Updater::Libraries libraries;
    // The lookup of installed versions is null, as the listing must work without asking what is
    // installed.
    Updater(nullptr, nullptr, server.Configuration(), "").getServerListing(libraries);
    EXPECT_THAT(libraries, ElementsAre(Pair("", Pair("1", "")), Pair("A", Pair("4", "9"))));

    LogRecords log;
    Updater::Libraries none;
    std::map<std::string, std::string> configuration = server.Configuration();
    // Here the password key is missing altogether, rather than wrong as in the test before; the
    // listing must fail, log it and leave the map empty.
    configuration.erase("password");
    EXPECT_FALSE(Updater(nullptr, nullptr, configuration, "").getServerListing(none));
    EXPECT_THAT(none, IsEmpty());
    EXPECT_THAT(log.Text(), HasSubstr("UPDATER::cannot get update implant xml"));
}

} // namespace
} // namespace UpdateServerTest
