/*
 * Turns one line of a script into an action on the game or a question about it, and the outcome
 * into one line of JSON. Answer splits off the first word, and CarryOut serves the questions and
 * hands the rest to Act. Bad input is reported by throwing, mostly through Require; Answer catches
 * that and gives an answer with ok false, so the caller can go on with the next line.
 */
#include "drive/Commands.h"

#include <map>
#include <nlohmann/json.hpp>

#include "drive/Look.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/game/GameSceneManager.h"

namespace lumi {
namespace {

using Json = nlohmann::ordered_json;

void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw std::invalid_argument(std::string(otherwise));
}

double Number(std::string_view text) {
    const auto number = ParseDouble(text);
    // NaN fails this comparison too, so neither it nor an infinity gets through. The dereference
    // below relies on Require having thrown for an empty result.
    Require(number && std::abs(*number) < 1e9, fmt::format("\"{}\" is no usable number", text));
    return *number;
}

Vector2 Position(const std::string& arguments) {
    const auto words = SplitNonEmpty(arguments, ' ');
    Require(words.size() == 2, "a position is X Y");
    return Vector2(Number(words[0]), Number(words[1]));
}

void Wait(ScriptedGame& game, const std::string& arguments) {
    const auto words = SplitNonEmpty(arguments, ' ');
    Require(words.size() == 1 || (words.size() == 2 && words[1] == "draw"), "usage: wait SECONDS [draw]");
    Require(Number(words[0]) >= 0, "time does not run backwards");
    // "0.5 draw" runs 30 frames and draws them; a bare "0.5" runs them undrawn.
    game.Wait(Number(words[0]), words.size() == 2);
}

Json Describe(Node& node, int parent) {
    Json components = Json::array();
    for (const auto& component : node.Components()) {
        const Component& held = *component;
        components.push_back(TypeName(typeid(held)));
    }
    const Rect rect = WindowRectOf(node);
    // A node without a Text reports null, which a script can tell from a Text that holds an empty
    // string.
    const Text* text = node.Get<Text>();
    return {
        {"path", node.Path()},
        {"parent", parent},
        {"components", components},
        {"rect", {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())}},
        {"text", text ? Json(text->GetText()) : Json()},
        {"shown", IsShown(node)},
        {"touchable", IsTouchable(node)}};
}

Json Look() {
    Json nodes = Json::array();
    // The root is not in the list, so its children get the parent -1. In tree order a parent comes
    // before its children, so its index is already known when at() looks it up.
    std::map<const Node*, int> indexes{{&SceneRoot(), -1}};
    for (const Ref<Node>& node : ActiveNodes()) {
        indexes[node.Get()] = static_cast<int>(nodes.size());
        nodes.push_back(Describe(*node, indexes.at(node->Parent())));
    }
    return {{"scene", ActiveSceneName()}, {"dialogs", OpenDialogs()}, {"nodes", nodes}};
}

Json Preference(const std::string& key) {
    const Preferences::Stored* stored = Prefs().Find(key);
    // An unknown key gives null; otherwise the JSON value follows the type that was stored.
    return {{"value", stored ? std::visit([](const auto& value) { return Json(value); }, *stored) : Json()}};
}

Json Stats(const ScriptedGame& game) {
    const LiveCounts live = CountLive();
    return {{"nodes", live.nodes},
            {"tweens", live.tweens},
            {"routines", live.routines},
            {"listeners", live.listeners},
            {"draw_calls", game.DrawCalls()}};
}

// Each branch returns, so reaching the end means that no command matched. The names of scenes and
// dialogs are checked before use, so that a wrong one becomes an error message.
void Act(ScriptedGame& game, const std::string& command, const std::string& arguments) {
    if (command == "wait") return Wait(game, arguments);
    if (command == "down") return game.Down(Position(arguments));
    if (command == "move") return game.Move(Position(arguments));
    if (command == "up") return game.Up();
    if (command == "back") return game.Back();
    if (command == "type") return game.Type(arguments);
    if (command == "pause") return game.Pause();
    if (command == "resume") return game.Resume();
    if (command == "shot") return Require(game.Shot(arguments), "cannot write \"" + arguments + "\"");
    if (command == "clock") {
        const auto time = DateTime::Parse(arguments);
        Require(time.has_value(), "a time looks like 2026-03-02T10:00:00Z");
        return Run::Get<Clock>().SetUtc(*time);
    }
    if (command == "scene") {
        Require(HasScene(arguments), "there is no scene \"" + arguments + "\"");
        // The home screen starts hidden and waits to be told to come in, as every way to it in the game tells it.
        if (arguments == "Home") return GameManager::Instance()->DirecToHome({}, true, true);
        return GameSceneManager::Instance().LoadScene(arguments, {}, {}, true);
    }
    if (command == "open") {
        Require(FindTemplate(arguments), "there is no dialog \"" + arguments + "\"");
        return UIManager::Instance().ShowUI(arguments, {});
    }
    Require(false, "unknown command \"" + command + "\"");
}

Json CarryOut(ScriptedGame& game, const std::string& command, const std::string& arguments) {
    if (command == "look") return Look();
    if (command == "pref") return Preference(arguments);
    if (command == "stats") return Stats(game);
    if (command == "log") return {{"sounds", Run::Get<Audio>().TakeStartedSounds()}, {"errors", TakeLoggedErrors()}};
    Act(game, command, arguments);
    return Json::object();
}

}  // namespace

std::string Answer(ScriptedGame& game, const std::string& line) {
    const auto space = line.find(' ');
    Json answer{{"ok", true}};
    try {
        // "type two words" becomes "type" and "two words". Without a space, substr up to npos
        // takes the whole line as the command.
        answer.update(CarryOut(game, line.substr(0, space), space == line.npos ? "" : line.substr(space + 1)));
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // This stands outside the try block: with `replace`, invalid UTF-8 yields replacement
    // characters where the default handler would throw. The indent of -1 keeps the answer on one
    // line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace lumi
