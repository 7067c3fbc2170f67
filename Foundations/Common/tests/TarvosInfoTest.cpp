/*
 * Checks how Info turns typed values into parameter text and back. The fixture hands Info an
 * in-memory store and keeps a raw pointer to it, so a test can plant the text a Get will read or
 * inspect the exact text a Set wrote. The tests hold Info to one contract across the value types:
 * a failed read returns false and leaves the caller's variable as it was. Tests that change the
 * process-wide time zone or locale put the old one back.
 */
#include "Common/TarvosInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <locale>
#include <map>
#include <optional>
#include <vector>

#include <wx/datetime.h>
#include <wx/filename.h>

#include "FileUtils/XmlStream.h"

using TarvosHelper::Info;

namespace {

// A parameter document reduced to its key-to-text map, one value a key.
class MapStore : public TarvosHelper::ParameterTextStore {
public:
    // A missing key answers like a key with empty text, so through this call Info cannot tell the
    // two apart. GetValueList does keep them apart, with no element against one.
    std::string GetValue(const std::string& key) const override {
        const auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
    std::vector<std::string> GetValueList(const std::string& key) const override {
        const auto it = values.find(key);
        return it == values.end() ? std::vector<std::string>() : std::vector<std::string>{it->second};
    }
    bool SetValue(const std::string& key, const std::string& text) override {
        if (refuseWrites)
            return false;
        values[key] = text;
        return true;
    }
    // The map holds one text a key, so each text overwrites the one before: the list a, b leaves
    // b. An empty list writes nothing and still succeeds.
    bool SetValueList(const std::string& key, const std::vector<std::string>& texts) override {
        for (const std::string& text : texts)
            if (!SetValue(key, text))
                return false;
        return true;
    }
    std::string ToString() const override {
        std::string text;
        for (const auto& [key, value] : values)
            text += key + "=" + value + "\n";
        return text;
    }
    void FromString(const std::string&) override { values.clear(); }
    std::map<std::string, std::string> values;
    // When set, SetValue fails before it touches the map.
    bool refuseWrites = false;
};

class TarvosInfo : public testing::Test {
protected:
    TarvosInfo() {
        auto store = std::make_unique<MapStore>();
        // The pointer has to be taken before the move, which leaves store null.
        m_Store = store.get();
        m_Info = std::make_unique<Info>(std::move(store));
    }
    // Writes straight into the map, past Info and refuseWrites, so a test can plant text that Info
    // itself would not write.
    void Store(const std::string& key, const std::string& text) { m_Store->values[key] = text; }

    // Not owned: the store went to Info, so this pointer must not be used after m_Info is gone.
    MapStore* m_Store = nullptr;
    std::unique_ptr<Info> m_Info;
};

// Runs the test body under another local time zone and puts the old one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TZ"))
            m_Old = old;
        setenv("TZ", zone, 1);
        // The C library picks up the changed TZ here; the destructor has to do the same after
        // restoring it.
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_Old)
            setenv("TZ", m_Old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, which differs from TZ set to an empty text; the destructor
    // then removes the variable.
    std::optional<std::string> m_Old;
};

// Formats in UTC so that the expected texts hold under whichever zone is set.
std::string Utc(const wxDateTime& moment) {
    return moment.Format("%Y-%m-%d %H:%M:%S", wxDateTime::UTC).ToStdString();
}

// No test stores a value under this key, so reads of it find nothing.
const wxString kKey(L"/vantel/volume/parameter[@key='value']");

} // namespace

TEST_F(TarvosInfo, BooleansAreExactlyTrueOrFalse) {
    struct Case {
        const char* text;
        bool ok;
        bool value;
    };
    const Case cases[] = {{"true", true, true}, {"false", true, false}, {"True", false, false},
                          {"1", false, false},  {"TRUE", false, false}, {"true ", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Store("b", c.text);
        // Starts as the opposite of the expected value, so a Get that answers true without writing
        // is caught too.
        bool value = !c.value;
        EXPECT_EQ(m_Info->Get(wxString(L"b"), value), c.ok);
        if (c.ok)
            EXPECT_EQ(value, c.value);
        else
            EXPECT_EQ(value, !c.value) << "a failed read must leave the value alone";
    }
    EXPECT_TRUE(m_Info->Set(wxString(L"t"), true));
    EXPECT_TRUE(m_Info->Set(wxString(L"f"), false));
    EXPECT_EQ(m_Store->values["t"], "true");
    EXPECT_EQ(m_Store->values["f"], "false");
}

TEST_F(TarvosInfo, DateTimesReadAtTheirOffset) {
    struct Case {
        const char* text;
        const char* utc; // nullptr: the read fails
    };
    // The UTC time is the written time minus the offset: 10:00 at -03:45 gives 13:45, and 00:30 at
    // +01:00 falls on the day before. A missing offset, a Z and the 30th of February all make the
    // read fail.
    const Case cases[] = {
        {"2014-12-22T10:00:00+01:00", "2014-12-22 09:00:00"},
        {"2014-12-22T10:00:00+05:30", "2014-12-22 04:30:00"}, // the minutes of the offset count
        {"2014-12-22T10:00:00-03:45", "2014-12-22 13:45:00"},
        {"2014-12-22T00:30:00+01:00", "2014-12-21 23:30:00"},
        {"2014-12-22T10:00:00+00:00", "2014-12-22 10:00:00"},
        {"2014-03-30T02:30:00+01:00", "2014-03-30 01:30:00"}, // inside the local clock change of Berlin
        {"2014-12-22T10:00:00", nullptr},
        {"2014-12-22T10:00:00Z", nullptr},
        {"2014-02-30T10:00:00+01:00", nullptr},
        {"yesterday", nullptr},
    };
    // Every case must give the same moment in all four zones, because only the offset in the text
    // counts. A read that passed through local time would differ in some of them.
    for (const char* zone : {"UTC0", "Europe/Berlin", "Asia/Kolkata", "America/New_York"}) {
        ScopedTimeZone tz(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + c.text);
            Store("d", c.text);
            wxDateTime value(1, wxDateTime::Jan, 2000);
            const wxDateTime before = value;
            EXPECT_EQ(m_Info->Get(wxString(L"d"), value), c.utc != nullptr);
            if (c.utc)
                EXPECT_EQ(Utc(value), c.utc);
            else
                EXPECT_EQ(value, before);
        }
    }
}

TEST_F(TarvosInfo, DateTimesAreWrittenInUtc) {
    ScopedTimeZone tz("Europe/Berlin");
    // Berlin is one hour ahead in December, so a write in local time would show 11:00:00 here.
    const wxDateTime moment(static_cast<time_t>(1419242400)); // 2014-12-22 10:00:00 UTC
    EXPECT_TRUE(m_Info->Set(wxString(L"d"), moment));
    EXPECT_EQ(m_Store->values["d"], "2014-12-22T10:00:00+00:00");
    wxDateTime back;
    ASSERT_TRUE(m_Info->Get(wxString(L"d"), back));
    EXPECT_EQ(back, moment);

    EXPECT_FALSE(m_Info->Set(wxString(L"bad"), wxInvalidDateTime));
    // Uses count because operator[] would insert the missing key and hide the difference.
    EXPECT_EQ(m_Store->values.count("bad"), 0u);
}

TEST_F(TarvosInfo, AFailedNumberReadLeavesTheValueAlone) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Both comma and point are decimal separators. 1e999 is well formed but beyond the range of a
    // double, and that fails like text that is no number.
    const Case cases[] = {{"1,5", true, 1.5},
                          {"0.25", true, 0.25},
                          {"-3e2", true, -300.0},
                          {"abc", false, 0.0},
                          {"1e999", false, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Store("n", c.text);
        // No case expects 42, so a changed value cannot pass for an untouched one.
        double value = 42.0;
        EXPECT_EQ(m_Info->Get(wxString(L"n"), value), c.ok);
        EXPECT_DOUBLE_EQ(value, c.ok ? c.value : 42.0);
    }
}

TEST_F(TarvosInfo, NumbersAreWrittenWithAPointWhateverTheLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes over the facet made with new and deletes it, so nothing here frees it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    EXPECT_TRUE(m_Info->Set(wxString(L"n"), 0.5));
    EXPECT_TRUE(m_Info->Set(wxString(L"m"), 1234567.0));
    // Restored before the checks. The calls above use EXPECT, which does not leave the function,
    // so this line is reached even when one of them fails.
    std::locale::global(previous);
    EXPECT_EQ(m_Store->values["n"], "0.5");
    // Six significant digits are kept, so 1234567 is rounded to 1.23457e+06 and would not read
    // back exactly.
    EXPECT_EQ(m_Store->values["m"], "1.23457e+06");
}

TEST_F(TarvosInfo, TextsAndKeysTravelAsUtf8) {
    const wxString key(L"/vantel/volume/parameter[@key='n\u00e4me']");
    const wxString text(L"Zahnb\u00fcrste \u4e2d");
    EXPECT_TRUE(m_Info->Set(key, text));
    // U+00E4 becomes the bytes C3 A4 in the key, and U+00FC and U+4E2D become C3 BC and E4 B8 AD
    // in the text.
    EXPECT_EQ(m_Store->values["/vantel/volume/parameter[@key='n\xC3\xA4me']"],
              "Zahnb\xC3\xBCrste \xE4\xB8\xAD");
    wxString back;
    ASSERT_TRUE(m_Info->Get(key, back));
    EXPECT_EQ(back, text);

    Store("bad", "Zahnb\xFCrste"); // Latin-1, not UTF-8
    wxString untouched(L"kept");
    EXPECT_FALSE(m_Info->Get(wxString(L"bad"), untouched));
    EXPECT_EQ(untouched, wxString(L"kept"));
}

TEST_F(TarvosInfo, XmlStreamsTravelUnconverted) {
    // The comma in the attribute and the two-byte letter would show any number or character
    // conversion on the way.
    const std::string document = "<analysis name=\"Z\xC3\xA4hne\"><slice n=\"1,5\"/></analysis>";
    EXPECT_TRUE(m_Info->Set(wxString(L"x"), Portability::XmlStream(document)));
    EXPECT_EQ(m_Store->values["x"], document);
    Portability::XmlStream read;
    ASSERT_TRUE(m_Info->Get(wxString(L"x"), read));
    EXPECT_EQ(read.GetText(), document);

    // Empty text counts as a failed read for an XmlStream, even though the key exists.
    Store("empty", "");
    Portability::XmlStream kept(std::string("<kept/>"));
    EXPECT_FALSE(m_Info->Get(wxString(L"empty"), kept));
    EXPECT_EQ(kept.GetText(), "<kept/>");
}

TEST_F(TarvosInfo, FileNamesTravelAsTheirFullPath) {
    EXPECT_TRUE(m_Info->Set(wxString(L"f"), wxFileName(wxString(L"/data/scans"), wxString(L"thumb.png"))));
    EXPECT_EQ(m_Store->values["f"], "/data/scans/thumb.png");
    // An empty file name is refused before anything reaches the store.
    EXPECT_FALSE(m_Info->Set(wxString(L"g"), wxFileName()));
    EXPECT_EQ(m_Store->values.count("g"), 0u);

    wxFileName read;
    ASSERT_TRUE(m_Info->Get(wxString(L"f"), read));
    EXPECT_EQ(read.GetFullName(), wxString(L"thumb.png"));
    EXPECT_EQ(read.GetPath(), wxString(L"/data/scans"));
}

// Each variable starts with a recognisable value, so the checks at the end show that no overload
// cleared its output before failing.
TEST_F(TarvosInfo, EveryFormFailsOnAMissingParameter) {
    bool b = true;
    wxString s(L"kept");
    wxFileName f(wxString(L"/kept/file.txt"));
    wxDateTime d(static_cast<time_t>(0));
    double n = 7.0;
    EXPECT_FALSE(m_Info->Get(kKey, b));
    EXPECT_FALSE(m_Info->Get(kKey, s));
    EXPECT_FALSE(m_Info->Get(kKey, f));
    EXPECT_FALSE(m_Info->Get(kKey, d));
    EXPECT_FALSE(m_Info->Get(kKey, n));
    EXPECT_TRUE(b);
    EXPECT_EQ(s, wxString(L"kept"));
    EXPECT_EQ(f.GetFullPath(), wxString(L"/kept/file.txt"));
    EXPECT_EQ(d.GetTicks(), 0);
    EXPECT_DOUBLE_EQ(n, 7.0);
}

// These are all values that Info can write, so the false has to come from the store.
TEST_F(TarvosInfo, SetAnswersWhatTheStoreAnswers) {
    m_Store->refuseWrites = true;
    EXPECT_FALSE(m_Info->Set(kKey, true));
    EXPECT_FALSE(m_Info->Set(kKey, 1.0));
    EXPECT_FALSE(m_Info->Set(kKey, wxString(L"x")));
}
