#include "Security/Data.h"
#include "Security/HashXor.h"
#include "Security/Hasher.h"
#include "Security/KeyConstant.h"
#include "Security/Protection.h"
#include "Settings/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Security::Data;

namespace {

const std::string Key = "1.2.826.0.1.3680043.2.1125.3.20240101.1";

std::string Protected(const std::string& payload, const std::string& key = Key) {
    std::string out;
    EXPECT_TRUE(Security::ProtectData(key, payload, out));
    return out;
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

TEST(HashXor, ReadsTheKeyBackwardsFromTheTargetsLastByte) {
    // Which key byte each target byte meets, for key bytes 0x01, 0x02, 0x04 ... (one bit each).
    const struct {
        std::size_t targetLength;
        std::size_t keyLength;
        std::vector<int> keyIndex;
    } cases[] = {{3, 1, {0, 0, 0}}, {3, 3, {2, 1, 0}}, {4, 3, {0, 2, 1, 0}}, {2, 5, {1, 0}}, {0, 3, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targetLength * 10 + c.keyLength);
        std::string key;
        for (std::size_t i = 0; i < c.keyLength; ++i) {
            key += static_cast<char>(1 << i);
        }
        Data target(std::string(c.targetLength, '\0'));
        Security::DefaultHashFunction().Apply(Data(key), target);
        ASSERT_EQ(target.GetLength(), c.targetLength);
        for (std::size_t j = 0; j < c.targetLength; ++j) {
            EXPECT_EQ(target.GetBytes()[j], 1 << c.keyIndex[j]) << "byte " << j;
        }
    }
    Data target(std::string("abc"));
    Security::DefaultHashFunction().Apply(Data(), target);
    EXPECT_EQ(target.ToString(), "abc");
}

TEST(PayloadProtection, RoundTripsEveryPayloadWithTheSameKey) {
    std::string binary;
    for (int i = 0; i < 3000; ++i) {
        binary += static_cast<char>((i * 37) & 0xFF);
    }
    const std::string longKey(300, 'k');
    for (const std::string& payload : {std::string(), std::string("x"), std::string(50, '\0'), binary}) {
        for (const std::string& key : {Key, std::string("k"), longKey}) {
            SCOPED_TRACE(std::to_string(payload.size()) + " bytes, key of " + std::to_string(key.size()));
            const std::string scrambled = Protected(payload, key);
            std::size_t salts = 0;
            for (const auto s : Security::RoundSaltLengths) {
                salts += s;
            }
            EXPECT_EQ(scrambled.size(), payload.size() + salts + 8);
            std::string back = "old";
            ASSERT_TRUE(Security::UnprotectData(key, scrambled, back));
            EXPECT_EQ(back, payload);
        }
    }
}

TEST(PayloadProtection, AnEmptyPayloadHasAZeroPayloadCheck) {
    const std::string scrambled = Protected("");
    EXPECT_EQ(LittleEndian(scrambled, scrambled.size() - 8), 0u);
}

TEST(PayloadProtection, TheSamePayloadProtectsDifferentlyEachTime) {
    const std::string payload(100, 'p');
    EXPECT_NE(Protected(payload), Protected(payload));
    EXPECT_EQ(Protected(payload).find(payload), std::string::npos);
}

TEST(PayloadProtection, RefusesAWrongKeyADamagedOrAShortPayload) {
    const std::string payload = "solid 3d surface\nfacet normal 0 0 1\n";
    const std::string scrambled = Protected(payload);
    std::string oneCharOff = Key;
    oneCharOff.back() = '2';

    std::string bodyByte = scrambled;
    bodyByte[3] ^= 0x40;
    std::string payloadCheckByte = scrambled;
    payloadCheckByte[scrambled.size() - 8] ^= 0x01;
    std::string bodyCheckByte = scrambled;
    bodyCheckByte.back() ^= 0x01;

    // A body shorter than the last round's salt fails even with a body check that matches it.
    std::string shortBody = "abcde";
    Data body(shortBody);
    const std::uint32_t check = body.Checksum();
    shortBody += std::string(4, '\0');
    for (int i = 0; i < 4; ++i) {
        shortBody += static_cast<char>((check >> (8 * i)) & 0xFF);
    }

    const struct {
        const char* what;
        std::string key;
        std::string input;
    } cases[] = {
        {"key differing in one character", oneCharOff, scrambled},
        {"empty key", "", scrambled},
        {"changed body byte", Key, bodyByte},
        {"changed payload check", Key, payloadCheckByte},
        {"changed body check", Key, bodyCheckByte},
        {"shorter than the checks", Key, std::string(7, 'x')},
        {"body shorter than a salt", Key, shortBody},
        {"never protected", Key, payload + "12345678"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out = "untouched";
        EXPECT_FALSE(Security::UnprotectData(c.key, c.input, out));
        EXPECT_EQ(out, "untouched");
    }
    std::string out = "untouched";
    EXPECT_FALSE(Security::ProtectData("", payload, out));
    EXPECT_EQ(out, "untouched");
}

TEST(PayloadProtection, KeyTextsThatBuildTheSameBlockAreInterchangeable) {
    const std::string payload = "payload";
    const std::string long1 = std::string(256, 'a') + "first tail";
    const std::string long2 = std::string(256, 'a') + "second tail";
    const struct {
        std::string protectWith;
        std::string unprotectWith;
    } cases[] = {{"abc", "abcabc"}, {long1, long2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protectWith.substr(0, 10));
        Data a;
        Data b;
        ASSERT_TRUE(Security::MakeKeyBlock(c.protectWith, a));
        ASSERT_TRUE(Security::MakeKeyBlock(c.unprotectWith, b));
        EXPECT_EQ(Data::Difference(a, b), 0u);
        EXPECT_EQ(a.GetLength(), Data::KeyBlockSize);
        std::string back;
        EXPECT_TRUE(Security::UnprotectData(c.unprotectWith, Protected(payload, c.protectWith), back));
        EXPECT_EQ(back, payload);
    }
    Data untouched(std::string("x"));
    EXPECT_FALSE(Security::MakeKeyBlock("", untouched));
    EXPECT_EQ(untouched.ToString(), "x");
}

TEST(PayloadProtection, KeyConstantComesFromTheStoreAndBindsStoredPayloads) {
    Vantel::Settings store;
    EXPECT_EQ(Data::Difference(Security::KeyConstant::Read(store), Security::KeyConstant::Factory()), 0u);
    store.SetValue(Security::KeyConstant::SettingKey, std::string(127, '1') + "g"); // not hexadecimal
    EXPECT_EQ(Data::Difference(Security::KeyConstant::Read(store), Security::KeyConstant::Factory()), 0u);
    store.SetValue(Security::KeyConstant::SettingKey, std::string(128, '1'));
    const Data other = Security::KeyConstant::Read(store);
    EXPECT_EQ(other.ToString(), std::string(64, '\x11'));

    EXPECT_FALSE(Security::KeyConstant::Set(Data(std::string("short"))));
    const std::string scrambled = Protected("payload");
    ASSERT_TRUE(Security::KeyConstant::Set(other));
    std::string out;
    EXPECT_FALSE(Security::UnprotectData(Key, scrambled, out));
    ASSERT_TRUE(Security::KeyConstant::Set(Security::KeyConstant::Factory()));
    EXPECT_TRUE(Security::UnprotectData(Key, scrambled, out));
}

TEST(Hasher, TripleRoundsUndoToTheOriginalState) {
    const std::string longKey(100, 'K');
    for (const std::size_t length : {0u, 1u, 10u, 63u, 64u, 65u, 127u, 128u, 500u}) {
        for (const std::string& key : {std::string("ab"), std::string("0123456789"), longKey}) {
            SCOPED_TRACE(std::to_string(length) + " bytes, key of " + std::to_string(key.size()));
            const std::string original(length, 'o');
            Data state(original);
            Security::Hasher hasher(state);
            hasher.TripleRound(Data(key));
            // The rounds take a random salt: a state of a byte or two comes out unchanged by chance
            // (one run in 256 for one byte), ten bytes never in practice.
            if (length >= 10) {
                EXPECT_NE(state.ToString().substr(0, length), original);
            }
            ASSERT_TRUE(hasher.TripleUndo(Data(key)));
            EXPECT_EQ(state.ToString(), original);
        }
    }
}

TEST(Hasher, AGivenSaltRoundUndoesWithItsLength) {
    Data state(std::string("state bytes"));
    Security::Hasher hasher(state);
    hasher.Round(Data(std::string("key")), Data(std::string("salt!")));
    EXPECT_EQ(state.GetLength(), 16u);
    EXPECT_EQ(state.ToString().substr(11), "salt!");
    ASSERT_TRUE(hasher.Undo(Data(std::string("key")), 5));
    EXPECT_EQ(state.ToString(), "state bytes");
    EXPECT_FALSE(hasher.Undo(Data(std::string("key")), 50));
}

} // namespace
