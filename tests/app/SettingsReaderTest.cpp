/*
 * Pins down two promises of the settings reader: JSON overrides just the fields it names, and bad
 * input throws with a one-line message that points at the culprit.
 */
#include "app/SettingsReader.h"

#include <gmock/gmock.h>

namespace lumi {
namespace {

using testing::Pair;

TEST(SettingsReader, ChangesOnlyWhatTheFileNames) {
    const Settings settings = ParseSettings(R"({"online": false, "remote_config": {"a": 20, "b": true, "c": "x"}})");
    EXPECT_FALSE(settings.online);
    // Compared with a fresh `Settings`, so the test holds whatever the default is.
    EXPECT_EQ(settings.salt, Settings().salt);
    EXPECT_THAT(settings.remoteConfig, testing::ElementsAre(Pair("a", "20"), Pair("b", "true"), Pair("c", "x")));
}

TEST(SettingsReader, NamesWhatIsWrongInOneLine) {
    // Each text is paired with what its message must contain. The last breaks off after a key on
    // its second line, so the error has to count lines.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sault": "x"})", "sault"},
        {R"({"online": "yes"})", "online"},
        {R"({"salt": null})", "salt"},
        {R"({"remote_config": {"level": [1]}})", "remote_config.level"},
        {"[]", "object"},
        {"{\n\"salt\"", "line 2"},
    };
    for (const auto& bad : cases) {
        const auto message = testing::AllOf(testing::HasSubstr(bad.second), testing::Not(testing::HasSubstr("\n")));
        EXPECT_THAT([&] { ParseSettings(bad.first); }, testing::ThrowsMessage<std::runtime_error>(message));
    }
    EXPECT_THROW(ReadSettings("/no/such/settings.json"), std::runtime_error);
}

}  // namespace
}  // namespace lumi
