/*
 * Checks three composite value types made of nullable attributes: the file meta information, a
 * DICOM peer and a file repository. Their tests cover when a value is complete, how equality
 * treats null members, and what assignment and CopyFrom do with a null identifier. Generated UIDs
 * start with the configured UIDRoot, which is shared state, so the tests that change it run in a
 * fixture that restores it. An attribute can hold a default while it is null, which is why
 * GetDefault, GetValue and IsNull are checked separately.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataTypes/DicomFileMetaInformationDataType.h"
#include "DataTypes/DicomServerDataType.h"
#include "DataTypes/FileRepositoryDataType.h"
#include "DataTypes/UIDGenerator.h"
#include "DataTypes/UIDRoot.h"
#include "DataTypes/UIDText.h"

using namespace Orvane::DataModule;

namespace {

// An empty text leaves the instance UID null instead of setting it to an empty value. The copy
// tests below rely on this to get a source without a UID.
DicomFileMetaInformationDataType MetaForFile(const std::string& instanceUid) {
    CodedStringDataType<SOPClass::Enum> sopClass(SOPClass::XRay3DCraniofacialImageStorage);
    UIDDataType instance;
    if (!instanceUid.empty()) {
        instance.SetValue(instanceUid);
    }
    return DicomFileMetaInformationDataType(sopClass, instance, TransferSyntax::ExplicitVRLittleEndian);
}

// Puts the configured root back after a test that changes it.
class FileMetaInformation : public ::testing::Test {
protected:
    void SetUp() override { m_Root = UIDRoot::Get(); }
    // GoogleTest runs TearDown even when an ASSERT leaves the test early, so the root does not
    // leak into later tests.
    void TearDown() override { UIDRoot::Set(m_Root); }
    std::string m_Root;
};

} // namespace

TEST_F(FileMetaInformation, ForAFileToWriteCarriesVersionSyntaxAndOurImplementation) {
    ASSERT_TRUE(UIDRoot::Set("1.2.3.44"));
    const auto meta = MetaForFile("1.2.3.4.5");
    // ASSERT, because the lines below read items 0 and 1.
    ASSERT_EQ(meta.FileMetaInformationVersion.Count(), 2u);
    EXPECT_EQ(meta.FileMetaInformationVersion.GetValue(0).GetValue(), 0x00);
    EXPECT_EQ(meta.FileMetaInformationVersion.GetValue(1).GetValue(), 0x01);
    // The first version byte is zero, and a zero that was set must not be taken for null.
    EXPECT_FALSE(meta.FileMetaInformationVersion.GetValue(0).IsNull());
    EXPECT_EQ(meta.TransferSyntaxUID.ToString(), "1.2.840.10008.1.2.1");
    EXPECT_FALSE(meta.TransferSyntaxUID.IsNull());
    EXPECT_EQ(meta.MediaStorageSOPClassUID.GetValue(), SOPClass::XRay3DCraniofacialImageStorage);
    EXPECT_EQ(meta.MediaStorageSOPInstanceUID.GetValue(), "1.2.3.4.5");
    EXPECT_EQ(meta.ImplementationVersionName.GetValue(), "NxPelagor");
    EXPECT_EQ(meta.ImplementationClassUID.GetValue(), "1.2.3.44.50.7.0.0.0");
    EXPECT_FALSE(meta.ImplementationClassUID.IsNull());
    EXPECT_EQ(meta.PrivateInformationCreatorUID.GetValue(), meta.ImplementationClassUID.GetValue());
    EXPECT_TRUE(meta.SourceApplicationEntityTitle.IsNull());
    EXPECT_TRUE(meta.PrivateInformation.IsNull());
    // The source title and the private information are null at this point, so neither is needed
    // for completeness.
    EXPECT_FALSE(meta.IsIncomplete());
    // The same for every file, whenever it is written.
    EXPECT_EQ(MetaForFile("1.2.3.4.6").ImplementationClassUID.GetValue(), "1.2.3.44.50.7.0.0.0");
}

TEST_F(FileMetaInformation, AnEmptyOrMalformedRootNeverMakesAUidStartingWithADot) {
    // Covers an empty root, a lone dot, a leading, doubled and trailing dot, a component with a
    // leading zero, and a letter.
    for (const char* bad : {"", ".", ".1.2", "1..2", "1.2.", "01.2", "1.2a"}) {
        EXPECT_FALSE(UIDRoot::Set(bad)) << bad;
        const auto meta = MetaForFile("1.2.3");
        const std::string uid = meta.ImplementationClassUID.GetValue();
        // A refused root leaves the earlier one in force, so the UID is still built from what Get
        // returns.
        EXPECT_EQ(uid, UIDRoot::Get() + ".50.7.0.0.0") << bad;
        EXPECT_TRUE(UIDText::IsWellFormed(uid)) << uid;
        EXPECT_TRUE(UIDText::IsWellFormed(meta.MediaStorageSOPInstanceUID.GetDefault()));
        // A generator given the bad root directly refuses too.
        EXPECT_EQ(UIDGenerator::NewUIDWithRoot(bad, UIDGenerator::FileMetaInformation, "7.0.0.0"), "") << bad;
        // A generator of its own with the bad root: an empty one follows the configured root.
        const std::string own =
            UIDGenerator(bad).NewUIDWithOwnRoot(UIDGenerator::FileMetaInformation, "7.0.0.0");
        // Only the empty text differs from the static call above: this generator then uses the
        // configured root and gives the same UID as the file, while ".1.2", for example, gives an
        // empty text.
        EXPECT_EQ(own, std::string(bad).empty() ? uid : std::string()) << bad;
    }
}

TEST_F(FileMetaInformation, ClearMakesEveryMemberNullAndTheSyntaxImplicitAgain) {
    auto meta = MetaForFile("1.2.3.4.5");
    meta.Clear();
    EXPECT_TRUE(meta.FileMetaInformationVersion.IsNull());
    EXPECT_EQ(meta.FileMetaInformationVersion.Count(), 0u);
    EXPECT_TRUE(meta.MediaStorageSOPClassUID.IsNull());
    EXPECT_TRUE(meta.MediaStorageSOPInstanceUID.IsNull());
    EXPECT_TRUE(meta.TransferSyntaxUID.IsNull());
    // A null syntax still answers with a usable value, so IsNull must be asked to tell a cleared
    // syntax from one that was set to implicit.
    EXPECT_EQ(meta.TransferSyntaxUID.GetValue(), TransferSyntax::ImplicitVRLittleEndian);
    EXPECT_TRUE(meta.ImplementationClassUID.IsNull());
    EXPECT_TRUE(meta.ImplementationVersionName.IsNull());
    EXPECT_TRUE(meta.PrivateInformationCreatorUID.IsNull());
    EXPECT_TRUE(meta.IsIncomplete());
}

TEST_F(FileMetaInformation, CopyFromKeepsTheTargetsUidWhereAssignmentLeavesItNull) {
    const auto withoutUid = MetaForFile("");
    EXPECT_TRUE(withoutUid.MediaStorageSOPInstanceUID.IsNull());
    EXPECT_TRUE(withoutUid.IsIncomplete());

    auto copied = MetaForFile("1.2.3.4.5");
    // CopyFrom passes over the null instance UID of the source, so the target keeps "1.2.3.4.5".
    copied.CopyFrom(withoutUid);
    EXPECT_FALSE(copied.MediaStorageSOPInstanceUID.IsNull());
    EXPECT_EQ(copied.MediaStorageSOPInstanceUID.GetValue(), "1.2.3.4.5");

    auto assigned = MetaForFile("1.2.3.4.5");
    // Plain assignment takes over the null as well, so the target loses its UID. Swapping one way
    // of copying for the other changes which identifier a file ends up with.
    assigned = withoutUid;
    EXPECT_TRUE(assigned.MediaStorageSOPInstanceUID.IsNull());
    EXPECT_EQ(assigned.ImplementationClassUID.GetValue(), withoutUid.ImplementationClassUID.GetValue());

    const DicomFileMetaInformationDataType constructed(copied);
    EXPECT_EQ(constructed.MediaStorageSOPInstanceUID.GetValue(), "1.2.3.4.5");
    EXPECT_EQ(constructed.FileMetaInformationVersion.Count(), 2u);
}

namespace {
// Sets just the members needed for IsIncomplete(false) to be false. Guid and UserName stay null,
// so tests can add an identity themselves.
DicomServerDataType ReachablePeer() {
    DicomServerDataType peer;
    peer.CallingAeTitle.SetValue("VIEWER");
    peer.CalledAeTitle.SetValue("PACS");
    peer.CalledHostName.SetValue("pacs.example");
    peer.CalledPortNumber.SetValue(104);
    return peer;
}
} // namespace

TEST(DicomPeer, IsIncompleteUntilReachableAndIdentifiedWhenAskedFor) {
    // One flag sets both titles. The last two columns are the answers expected from
    // IsIncomplete(false) and IsIncomplete(true), and the second also asks for Guid and UserName.
    struct Case {
        const char* label;
        bool titles, host, port, guid, name;
        bool incomplete, incompleteWithIdentity;
    };
    const Case cases[] = {
        {"new", false, false, false, false, false, true, true},
        {"no calling or called title", false, true, true, true, true, true, true},
        {"no host", true, false, true, true, true, true, true},
        {"no port", true, true, false, true, true, true, true},
        {"reachable", true, true, true, false, false, false, true},
        {"reachable, no name", true, true, true, true, false, false, true},
        {"reachable, no identity", true, true, true, false, true, false, true},
        {"reachable and identified", true, true, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        DicomServerDataType peer;
        if (c.titles) {
            peer.CallingAeTitle.SetValue("VIEWER");
            peer.CalledAeTitle.SetValue("PACS");
        }
        if (c.host) {
            peer.CalledHostName.SetValue("pacs.example");
        }
        if (c.port) {
            peer.CalledPortNumber.SetValue(104);
        }
        if (c.guid) {
            // Turns the default that the null attribute already holds into its set value, so Guid
            // is no longer null.
            peer.Guid.UseDefault();
        }
        if (c.name) {
            peer.UserName.SetValue("Archive");
        }
        EXPECT_EQ(peer.IsIncomplete(false), c.incomplete) << c.label;
        EXPECT_EQ(peer.IsIncomplete(true), c.incompleteWithIdentity) << c.label;
    }
}

TEST(DicomPeer, EqualityIgnoresTheRunTimeFlagButNoStoredMember) {
    DicomServerDataType peer = ReachablePeer();
    peer.VerificationSupported.FromString("true");
    EXPECT_TRUE(peer.VerificationSupported.GetValue());
    // The copy must also carry the representation, which decides how a flag is written and is not
    // visible in its value.
    DicomServerDataType other(peer);
    EXPECT_TRUE(peer == other);
    EXPECT_EQ(other.VerificationSupported.GetRepresentation(), BooleanRepresentation::TrueFalse);
    // Set on one side only, and the peers still compare equal.
    other.RunTimeFlag.FromString("YES");
    EXPECT_TRUE(peer == other);
    other.DebugTracing.FromString("TRUE");
    EXPECT_TRUE(peer != other);
    // Back to null, so the timeout is the sole stored difference in the next comparison.
    other.DebugTracing.SetNull();
    other.ResponseTimeout.SetValue(30);
    EXPECT_FALSE(peer == other);
    // Null members are equal whatever they hold.
    DicomServerDataType first;
    DicomServerDataType second;
    EXPECT_TRUE(first == second);
    // Each object gets its own default identity, yet the two are equal because neither Guid has
    // been set.
    EXPECT_NE(first.Guid.GetDefault(), second.Guid.GetDefault());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the UID begins with the root and ".10.".
    EXPECT_EQ(first.Guid.GetDefault().rfind(UIDRoot::Get() + ".10.", 0), 0u) << first.Guid.GetDefault();
}

TEST(DicomPeer, TextNamesThePeerWithAndWithoutAName) {
    DicomServerDataType peer = ReachablePeer();
    // The space before the bracket stays when the name is null, so the text then starts with a
    // blank.
    EXPECT_EQ(peer.ToString(), " ('PACS' on 'pacs.example' / 104)");
    peer.UserName.SetValue("Archive");
    EXPECT_EQ(peer.ToString(), "Archive ('PACS' on 'pacs.example' / 104)");
    // Null members print as empty texts and a null port prints as 0.
    EXPECT_EQ(DicomServerDataType().ToString(), " ('' on '' / 0)");
}

TEST(DicomPeer, AssignmentFromAPeerWithoutIdentityLeavesTheIdentityNull) {
    DicomServerDataType target = ReachablePeer();
    target.Guid.UseDefault();
    DicomServerDataType source = ReachablePeer();
    target = source;
    EXPECT_TRUE(target.Guid.IsNull());
    EXPECT_EQ(target.CalledAeTitle.GetValue(), "PACS");
    // Guid is set again because the assignment above has cleared it. CopyFrom from the same source
    // must then leave it alone.
    target.Guid.UseDefault();
    target.CopyFrom(source);
    EXPECT_FALSE(target.Guid.IsNull());
}

TEST(DicomPeer, FlagsReadTrueOnlyFromTrueInAnyCase) {
    DicomServerDataType peer;
    // The first pair spells out its type so that the braced pairs after it can be converted to it.
    for (const auto& [text, value] : {std::pair<std::string, bool>{"true", true},
                                      {"TRUE", true},
                                      {"yes", false},
                                      {"1", false},
                                      {"", false}}) {
        peer.StorageSupported.FromString(text);
        EXPECT_EQ(peer.StorageSupported.GetValue(), value) << text;
        // Reading a text sets the flag whatever the text is: even an empty one gives a definite
        // false, not null.
        EXPECT_FALSE(peer.StorageSupported.IsNull()) << text;
    }
}

TEST(FileRepository, NewValuesAreNullEqualAndCarryDifferentIdentities) {
    const FileRepositoryDataType first;
    const FileRepositoryDataType second;
    // Null members do not mean empty defaults: the Guid default below is already a distinct UID in
    // each object.
    EXPECT_TRUE(first.Guid.IsNull() && first.UserName.IsNull() && first.Location.IsNull() &&
                first.Enabled.IsNull());
    EXPECT_TRUE(first == second);
    EXPECT_NE(first.Guid.GetDefault(), second.Guid.GetDefault());
    EXPECT_EQ(first.Guid.GetDefault().rfind(UIDRoot::Get() + ".10.", 0), 0u);
    EXPECT_EQ(first.Enabled.GetRepresentation(), BooleanRepresentation::TrueFalse);
}

TEST(FileRepository, CompletenessTextAndAssignment) {
    FileRepositoryDataType repository;
    EXPECT_TRUE(repository.IsIncomplete(false));
    EXPECT_TRUE(repository.IsIncomplete(true));
    repository.Location.SetValue("C:\\Data");
    // A location is enough without identity. With identity asked for, the repository becomes
    // complete further down, once the name and Guid are set too.
    EXPECT_FALSE(repository.IsIncomplete(false));
    EXPECT_TRUE(repository.IsIncomplete(true));
    EXPECT_EQ(repository.ToString(), " ('C:\\Data')");
    repository.UserName.SetValue("Images");
    EXPECT_EQ(repository.ToString(), "Images ('C:\\Data')");
    repository.Guid.UseDefault();
    EXPECT_FALSE(repository.IsIncomplete(true));

    FileRepositoryDataType target;
    // Guid is set first so that the assignment has something to clear. The source's null replaces
    // it.
    target.Guid.UseDefault();
    FileRepositoryDataType source;
    source.Location.SetValue("/srv/images");
    target = source;
    EXPECT_TRUE(target.Guid.IsNull());
    EXPECT_EQ(target.Location.GetValue(), "/srv/images");
    EXPECT_TRUE(target == source);
    // The source still has this flag null, so setting it on one side is enough to make the two
    // unequal.
    target.InDistributionList.FromString("TRUE");
    EXPECT_TRUE(target != source);
}
