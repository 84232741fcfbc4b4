/*
 * Turns JSON text into a Settings value by looking up each key in one table and writing through
 * the member pointer found there. The type of that pointer selects the Read overload, which checks
 * the JSON value before storing it. ReadSettings wraps the same path for files and puts the file
 * name before whatever error comes out.
 */
#include "app/SettingsReader.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <variant>

namespace lumi {
namespace {

using nlohmann::json;
using Texts = std::map<std::string, std::string>;
using Field = std::variant<bool Settings::*, int Settings::*, std::string Settings::*, Texts Settings::*>;

// A new setting needs a row here, and a new Read overload only if its type is not yet in Field.
// Keys absent from the document keep the defaults of Settings.
const std::map<std::string_view, Field> kFields = {
    {"server_url", &Settings::serverUrl},
    {"salt", &Settings::salt},
    {"online", &Settings::online},
    {"ads_fill", &Settings::adsFill},
    {"consent_region", &Settings::consentRegion},
    {"remote_config", &Settings::remoteConfig},
    {"attribution", &Settings::attribution},
    {"deep_link", &Settings::deepLink},
    {"consent_host", &Settings::consentHost},
    {"picture_host", &Settings::pictureHost},
    {"ads_key", &Settings::adsKey},
    {"interstitial_unit_id", &Settings::interstitialUnitId},
    {"rewarded_unit_id", &Settings::rewardedUnitId},
    {"banner_unit_id", &Settings::bannerUnitId},
    {"mrec_unit_id", &Settings::mrecUnitId},
    {"analytics_key", &Settings::analyticsKey},
    {"offerwall_key", &Settings::offerwallKey},
    {"social_app_id", &Settings::socialAppId},
    {"support_email", &Settings::supportEmail},
    {"store_url", &Settings::storeUrl},
    {"privacy_url", &Settings::privacyUrl},
    {"terms_url", &Settings::termsUrl},
};

void Require(bool holds, const std::string& key, std::string_view kind) {
    if (!holds) throw std::runtime_error(fmt::format("the setting {} must be {}", json(key).dump(), kind));
}

void Read(const std::string& key, const json& value, bool& field) {
    Require(value.is_boolean(), key, "true or false");
    field = value;
}

void Read(const std::string& key, const json& value, int& field) {
    // The comparison catches numbers that do not fit an int: 3000000000 would be narrowed to
    // another value and no longer match. The integer test comes first because get<int> throws on a
    // text, and it also refuses 2.0.
    Require(value.is_number_integer() && value == value.get<int>(), key, "a whole number");
    field = value;
}

void Read(const std::string& key, const json& value, std::string& field) {
    Require(value.is_string(), key, "a text");
    field = value;
}

void Read(const std::string& key, const json& value, Texts& field) {
    Require(value.is_object(), key, "an object");
    for (const auto& [name, item] : value.items()) {
        // Null counts as primitive in this library, so it needs its own test. The dotted name,
        // such as remote_config.level, points at the faulty entry.
        Require(item.is_primitive() && !item.is_null(), fmt::format("{}.{}", key, name),
                "a text, a number, true or false");
        // Texts are stored without JSON quotes, while other values keep their JSON spelling: 5
        // becomes "5" and true becomes "true".
        field[name] = item.is_string() ? item.get<std::string>() : item.dump();
    }
}

}  // namespace

Settings ParseSettings(std::string_view text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {
        const std::string_view message = error.what();
        // Cuts everything up to the first space. If there is none, npos + 1 wraps to 0 and the
        // whole message is kept.
        throw std::runtime_error(std::string(message.substr(message.find(' ') + 1)));  // Without the library's code.
    }
    if (!document.is_object()) throw std::runtime_error("the settings must be a JSON object");

    Settings settings;
    for (const auto& item : document.items()) {
        const auto field = kFields.find(item.key());
        // Dumping the key as JSON quotes it and escapes line breaks, which keeps the error on one
        // line.
        if (field == kFields.end()) throw std::runtime_error("unknown setting " + json(item.key()).dump());
        std::visit([&](auto member) { Read(item.key(), item.value(), settings.*member); }, field->second);
    }
    return settings;
}

Settings ReadSettings(const std::filesystem::path& file) {
    try {
        std::ifstream in(file);
        // On Linux a directory can be opened as a stream and then yields nothing, so it is refused
        // here rather than reported as broken JSON.
        if (!in || std::filesystem::is_directory(file)) throw std::runtime_error("cannot read this settings file");
        return ParseSettings(std::string(std::istreambuf_iterator<char>(in), {}));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace lumi
