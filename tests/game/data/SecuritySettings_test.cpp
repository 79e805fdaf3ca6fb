#include "game/data/SecuritySettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace {
nlohmann::json good() {
    return {{"salt_hex", "00112233445566ff"},
            {"name_pass_phrase", "0123456789abcdef0123456789abcdef"},
            {"name_iterations", 10},
            {"cipher_pass_phrase", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
            {"cipher_iterations", 20}};
}
}  // namespace

TEST(SecuritySettings, ReadsEveryField) {
    auto s = SecuritySettings::parse(good().dump(), "test");
    EXPECT_EQ(s.salt, (std::array<std::uint8_t, 8>{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0xff}));
    EXPECT_EQ(s.name_pass_phrase, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(s.name_iterations, 10);
    EXPECT_EQ(s.cipher_pass_phrase, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(s.cipher_iterations, 20);
}

TEST(SecuritySettings, MalformedFieldIsNamedButItsValueIsNot) {
    struct Case {
        const char* field;
        nlohmann::json value;
    };
    const Case cases[] = {
        {"salt_hex", "00112233445566"},     {"salt_hex", "0011223344556zzz"},
        {"salt_hex", 12},                   {"name_pass_phrase", "secret-but-too-short"},
        {"cipher_pass_phrase", nullptr},    {"name_iterations", 0},
        {"cipher_iterations", "20"},        {"cipher_iterations", 2.5},
    };
    for (const auto& c : cases) {
        auto doc = good();
        doc[c.field] = c.value;
        try {
            SecuritySettings::parse(doc.dump(), "test");
            ADD_FAILURE() << c.field << " accepted";
        } catch (const SecuritySettingsError& e) {
            std::string msg = e.what();
            EXPECT_NE(msg.find(c.field), std::string::npos) << msg;
            if (c.value.is_string()) {
                EXPECT_EQ(msg.find(c.value.get<std::string>()), std::string::npos) << msg;
            }
        }
    }
    auto doc = good();
    doc.erase("cipher_iterations");
    EXPECT_THROW(SecuritySettings::parse(doc.dump(), "test"), SecuritySettingsError);
    EXPECT_THROW(SecuritySettings::parse("[1]", "test"), SecuritySettingsError);
    EXPECT_THROW(SecuritySettings::parse("{", "test"), SecuritySettingsError);
}

TEST(SecuritySettings, ShippedFileLoadsAndTheVariableOverridesIt) {
    unsetenv(SecuritySettings::kOverrideVariable);
    auto shipped = SecuritySettings::load();
    EXPECT_EQ(shipped.name_pass_phrase.size(), SecuritySettings::kPassPhraseLength);

    test_support::TempDir dir;
    const auto path = dir.path() / "mine.json";
    std::ofstream(path) << good().dump();
    setenv(SecuritySettings::kOverrideVariable, path.c_str(), 1);
    auto mine = SecuritySettings::load();
    unsetenv(SecuritySettings::kOverrideVariable);
    EXPECT_EQ(mine.cipher_iterations, 20);
    EXPECT_NE(mine.name_pass_phrase, shipped.name_pass_phrase);
    EXPECT_THROW(SecuritySettings::from_file(dir.path() / "absent.json"), SecuritySettingsError);
}
