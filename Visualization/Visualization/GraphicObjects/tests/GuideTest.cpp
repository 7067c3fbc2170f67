/*
 * Guides are written to their XML text and read back here, one by one and as a collection, to pin
 * the matrix attribute down to its bits and to show what reading refuses. Small helpers build
 * element text by hand, so refused input does not depend on what the writer can produce. A guide
 * read on its own throws on bad text, while a collection leaves the bad element out and reads on.
 */
#include "FakeDataImporter.h"

#include "Security/Data.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/GraphicObjects/MeshContainer.h"
#include "Visualization/GraphicObjects/Guide.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

using Visualization::GraphicObjects::Guide;
using Visualization::GraphicObjects::GuideCollection;

// A matrix whose values need every bit of their doubles.
Guide::Matrix Placement() {
    // The translation stands in the fourth column, at indices 3, 7 and 11. A value such as 12.0 /
    // 7.0 has no exact binary form, so a detour through shortened decimal text would change it.
    return {{std::cos(0.3), -std::sin(0.3), 0.0, 12.0 / 7.0, std::sin(0.3), std::cos(0.3), 0.0, -1e-300,
             0.0, 0.0, 1.0, 3.141592653589793, 0.0, 0.0, 0.0, 1.0}};
}

// A "Guide" element with that matrix text, of the version of its collection.
std::string GuideElement(const std::string& mat, const std::string& id = "G1") {
    return "<Guide visibility=\"1\" ID=\"" + id + "\" mat=\"" + mat + "\"/>";
}

// The element read on its own, as of version 1.1.
std::string VersionOf(const std::string& element) {
    // The 6 characters of "<Guide" are cut off and put back with the version behind them, so the
    // element must begin with exactly that tag.
    return "<Guide version=\"1.1\"" + element.substr(6);
}

std::string Base64Of(const void* bytes, std::size_t length) {
    Security::Data data;
    data.Assign(bytes, length);
    return data.ToBase64();
}

class GuideTest : public ::testing::Test {
protected:
    GraphicObjectsTesting::FakeDataImporter importer;
};

// The guide goes through a collection, so its state and colour are checked along with the matrix.
TEST_F(GuideTest, TheMatrixRoundTripsBitForBit) {
    Guide guide = Guide::Create();
    guide.SetModel("upper guide", Placement());
    guide.SetColor(Visualization::Entities::Color(0.2, 0.4, 0.6));
    guide.GetState().SetVisible(false);
    GuideCollection guides;
    guides.Add(guide);
    const std::string text = guides.Write();
    EXPECT_TRUE(GraphicObjectsTesting::PassesXmllint(text));
    EXPECT_NE(text.find("version=\"1.1\""), std::string::npos);

    GuideCollection read;
    read.Read(text);
    ASSERT_EQ(read.GetList().GetCount(), 1u);
    const Guide back = read.GetAt(0);
    // The id belongs to the object in memory and is not restored by reading; the key is what
    // survives.
    EXPECT_NE(back.GetId(), guide.GetId());
    EXPECT_EQ(back.GetKey(), "upper guide");
    const Guide::Matrix matrix = back.GetMatrix();
    const Guide::Matrix expected = Placement();
    // Bytes are compared because == would take -0.0 for 0.0.
    EXPECT_EQ(std::memcmp(matrix.data(), expected.data(), sizeof(expected)), 0);
    const auto info = back.GetObjectInfo();
    // A cast to a reference throws std::bad_cast if the container is of another type, so the test
    // fails there.
    const auto& record = dynamic_cast<const MeshContainer&>(*info.GetContainer());
    EXPECT_FALSE(record.visible);
    EXPECT_NEAR(record.green, 0.4, 1e-6);
    EXPECT_EQ(record.reference, "upper guide");
}

TEST_F(GuideTest, TheMatrixIsWrittenAsLittleEndianDoubles) {
    Guide guide;
    Guide::Matrix matrix{};
    matrix[0] = 1.0;
    guide.SetModel("G", matrix);
    const std::string text = guide.Write();
    // 1.0 is 00 00 00 00 00 00 F0 3F, then 120 zero bytes.
    unsigned char bytes[128] = {};
    bytes[6] = 0xF0;
    bytes[7] = 0x3F;
    // The closing quote is part of the search, so trailing bytes in the attribute would fail it.
    EXPECT_NE(text.find("mat=\"" + Base64Of(bytes, sizeof(bytes)) + "\""), std::string::npos) << text;
}

TEST_F(GuideTest, OlderVersionsAreNotRead) {
    Guide guide;
    guide.SetModel("G", Placement());
    const std::string mat = Base64Of(Placement().data(), 128);
    GuideCollection read;
    read.Read("<Guides version=\"1\"><Global visibility=\"1\"/>" + GuideElement(mat) + "</Guides>");
    EXPECT_EQ(read.GetList().GetCount(), 0u);
    // Without a version the collection is of 1.1.
    read.Read("<Guides><Global visibility=\"1\"/>" + GuideElement(mat) + "</Guides>");
    EXPECT_EQ(read.GetList().GetCount(), 1u);
    // Read on its own a guide without version is of 1.0.
    EXPECT_THROW(guide.Read(GuideElement(mat)), Visualization::VisuVersionSerializationException);
}

// Each element differs from a readable one in a single respect: key, finiteness, length or
// presence of the matrix. The length must be exactly 128 bytes, so 120 and 127 + 8 = 135 are both
// refused.
TEST_F(GuideTest, GuidesWithoutKeyOrWithABadMatrixAreLeftOut) {
    const Guide::Matrix good = Placement();
    Guide::Matrix notANumber = good;
    notANumber[5] = std::numeric_limits<double>::quiet_NaN();
    Guide::Matrix infinite = good;
    infinite[3] = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        std::string element;
    } refused[] = {
        {"empty key", GuideElement(Base64Of(good.data(), 128), "")},
        {"not a number", GuideElement(Base64Of(notANumber.data(), 128))},
        {"infinite", GuideElement(Base64Of(infinite.data(), 128))},
        {"short matrix", GuideElement(Base64Of(good.data(), 120))},
        {"long matrix", GuideElement(Base64Of(good.data(), 127) + Base64Of(good.data(), 8))},
        {"no matrix", "<Guide ID=\"G\"/>"},
    };
    for (const auto& bad : refused) {
        Guide guide;
        const int id = guide.GetId();
        EXPECT_THROW(guide.Read(VersionOf(bad.element)), Visualization::VisuUnknownException) << bad.what;
        // A failed read leaves the guide's id as it was.
        EXPECT_EQ(guide.GetId(), id) << bad.what;
        GuideCollection read;
        // A valid guide follows the bad one: a count of 0 would mean that the refusal ended the
        // reading, 2 that the bad element was taken.
        read.Read("<Guides version=\"1.1\">" + bad.element + GuideElement(Base64Of(good.data(), 128)) + "</Guides>");
        EXPECT_EQ(read.GetList().GetCount(), 1u) << bad.what;
    }
    Guide guide;
    EXPECT_THROW(guide.SetModel("G", notANumber), Visualization::VisuException);
}

} // namespace
