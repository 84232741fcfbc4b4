/*
 * Runs the game from commands on standard input and prints one answer for each line. ReadOptions
 * turns the command line into ScriptOptions and rejects bad values by throwing, before a game
 * exists; main then feeds the lines to Answer until the input ends. Errors at the start go to
 * standard error with a failing exit code, while a command that Answer reports as failed does not
 * stop the loop.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/SettingsReader.h"
#include "drive/Commands.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

namespace lumi {
namespace {

constexpr int kLargestSide = 8192;

struct Arguments {
    std::string dataDir;
    std::string now;
    std::uint64_t seed = 1;
    std::string size = "1080x1920";
    std::string settings;
    std::vector<std::string> texts;
    std::vector<std::string> numbers;
};

template <class T>
T Checked(std::optional<T> value, const std::string& text) {
    if (!value) throw std::invalid_argument("cannot use \"" + text + "\"");
    return *value;
}

std::pair<std::string, std::string> SplitAt(char separator, const std::string& text) {
    // Splits at the first separator, so "KEY=a=b" gives "KEY" and "a=b".
    const auto at = text.find(separator);
    if (at == text.npos) throw std::invalid_argument("\"" + text + "\" has no '" + separator + "'");
    return {text.substr(0, at), text.substr(at + 1)};
}

ScriptOptions ReadOptions(const Arguments& arguments) {
    ScriptOptions options{.dataDir = arguments.dataDir, .seed = arguments.seed};
    // When left out, the time and the settings keep the defaults of ScriptOptions.
    if (!arguments.now.empty()) options.now = Checked(DateTime::Parse(arguments.now), arguments.now);
    if (!arguments.settings.empty()) options.settings = ReadSettings(arguments.settings);
    const auto [width, height] = SplitAt('x', arguments.size);
    options.width = Checked(ParseInt(width), arguments.size);
    options.height = Checked(ParseInt(height), arguments.size);
    if (std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > kLargestSide) {
        throw std::invalid_argument("cannot use the size " + arguments.size);
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, int> numbers;
    // insert keeps the first of two entries with the same key, while the assignment below keeps
    // the last.
    for (const std::string& entry : arguments.texts) texts.insert(SplitAt('=', entry));
    for (const std::string& entry : arguments.numbers) {
        const auto [key, number] = SplitAt('=', entry);
        numbers[key] = Checked(ParseInt(number), entry);
    }
    // Captures copies, since the maps are gone once ReadOptions returns and this runs later, as
    // the game is built. Numbers are stored after texts.
    options.prepare = [texts, numbers] {
        for (const auto& [key, text] : texts) Prefs().SetString(key, text);
        for (const auto& [key, number] : numbers) Prefs().SetInt(key, number);
    };
    return options;
}

}  // namespace
}  // namespace lumi

int main(int argc, char** argv) {
    lumi::Arguments arguments;
    CLI::App app("Plays Lumivane from a script on standard input; see tools/drive/README.md", "drive");
    app.add_option("--data-dir", arguments.dataDir, "Where the game is saved")->required();
    app.add_option("--now", arguments.now, "The wall clock at the start, as 2026-03-02T10:00:00Z");
    app.add_option("--seed", arguments.seed, "Of all random draws");
    app.add_option("--size", arguments.size, "Of the screen, in pixels")->capture_default_str();
    app.add_option("--settings", arguments.settings, "A settings file in JSON");
    app.add_option("--pref", arguments.texts, "KEY=TEXT, stored before the game starts");
    app.add_option("--pref-int", arguments.numbers, "KEY=NUMBER, stored before the game starts");
    try {
        app.parse(argc, argv);
        lumi::ScriptedGame game(lumi::ReadOptions(arguments));
        // endl flushes, so a program that waits for each answer before it sends the next command
        // is not left hanging.
        for (std::string line; std::getline(std::cin, line);) std::cout << lumi::Answer(game, line) << std::endl;
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Requests such as --help arrive as exceptions. This handler must stand before the general
        // one, which would report them as failures.
        return app.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
