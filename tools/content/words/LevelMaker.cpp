#include "common/Files.h"
#include "common/Text.h"
#include "words/Composer.h"
#include "words/Levels.h"

#include <algorithm>
#include <bit>
#include <list>
#include <unordered_map>

namespace lumi::content {
namespace {

/// What makes a word less welcome on a board, in the units of `Candidate::cost`.
constexpr double kFamiliarityCosts[] = {0, 0.8, 2.6};
constexpr double kSFormCost = 1.6;
constexpr double kInflectionCost = 0.5;
constexpr double kShortWordCost = 0.5;
constexpr double kWearCost = 0.3;  ///< For each doubling of the times it has been asked for.

constexpr double kWheelOrderLuck = 2.5;
/// A wheel that has failed this many plans is too poor to be worth another try.
constexpr int kMostFailures = 12;
constexpr int kShuffleAttempts = 50;
constexpr int kFirstCoinLevel = 6;
constexpr int kOpeningCoinInterval = 4;

double BaseCost(const Answer& answer) {
    const double formCost = answer.IsSForm() ? kSFormCost : answer.form != Form::Base ? kInflectionCost : 0;
    return kFamiliarityCosts[static_cast<int>(answer.familiarity)] + formCost +
           (answer.word.size() == kShortestAnswer ? kShortWordCost : 0);
}

/// The answer that the other answers give away least, and of those the shortest.
std::string LoneliestAnswer(const Layout& layout) {
    const auto company = [&](const Placement& one) { return std::pair(layout.CrossingsOf(one), one.Length()); };
    return std::ranges::min(layout.placements, {}, company).word;
}

/// Makes one level after another, and remembers the wheels and answers it has used.
class LevelMaker {
public:
    LevelMaker(const Vocabulary& vocabulary, const Lexicon& lexicon) : m_Vocabulary(vocabulary), m_Lexicon(lexicon) {
        for (const auto& [letters, anagrams] : vocabulary.ByLetters()) {
            const double cost = BaseCost(std::ranges::min(anagrams, {}, BaseCost));
            const double rank = cost + Random(letters).Real(0, kWheelOrderLuck);
            m_Wheels[letters.size()].push_back({letters, vocabulary.SpelledBy(letters), rank});
        }
        for (auto& wheels : m_Wheels) {
            wheels.sort([](const Wheel& one, const Wheel& other) { return one.rank < other.rank; });
        }
    }

    /// A level with exactly the answers on the line.
    Level MakePicked(const AssetLine& line, int number) {
        std::vector<Candidate> candidates;
        std::string letters;
        for (const auto& word : Split(Upper(line.text))) {
            const Answer* answer = m_Vocabulary.Find(word);
            if (answer == nullptr) {
                line.Fail("{} may not be an answer", word);
            }
            candidates.push_back({answer, 0});
            letters = word.size() > letters.size() ? SortedLetters(word) : letters;
        }
        const LevelPlan plan{.wheelSize = letters.size(),
                             .fewestAnswers = candidates.size(),
                             .mostAnswers = kMostAnswers,
                             .hasCoinAnswer = number >= kFirstCoinLevel && number % kOpeningCoinInterval == 0};
        Random random(line.text);
        const auto layout = ComposeBoard(candidates, plan, random);
        if (!layout) {
            line.Fail("these words make no board");
        }
        m_Wheels[letters.size()].remove_if([&](const Wheel& wheel) { return wheel.letters == letters; });
        return Finish(letters, *layout, plan, random);
    }

    /// A level on the most familiar unused wheel that meets the plan, or none.
    std::optional<Level> MakePlanned(const LevelPlan& plan, Random& random) {
        auto& wheels = m_Wheels[plan.wheelSize];
        for (auto wheel = wheels.begin(); wheel != wheels.end(); ++wheel) {
            if (wheel->answers.size() < plan.fewestAnswers || wheel->failures >= kMostFailures) {
                continue;
            }
            const auto candidates = CandidatesOf(*wheel, plan);
            if (candidates.empty()) {
                continue;
            }
            if (const auto layout = ComposeBoard(candidates, plan, random)) {
                const auto level = Finish(wheel->letters, *layout, plan, random);
                wheels.erase(wheel);
                return level;
            }
            wheel->failures += plan.fewestAnswers < kFewestDailyAnswers ? 1 : 0;
        }
        return std::nullopt;
    }

private:
    struct Wheel {
        std::string letters;
        std::vector<const Answer*> answers;
        double rank;
        int failures = 0;
    };

    struct Wear {
        int times = 0;
        int restsUntil = 0;  ///< A value of `m_Made`.
    };

    /// Empty when they cannot meet the plan.
    std::vector<Candidate> CandidatesOf(const Wheel& wheel, const LevelPlan& plan) {
        std::vector<Candidate> candidates;
        bool usesWholeWheel = false;
        std::size_t familiar = 0;
        for (const Answer* answer : wheel.answers) {
            if (answer->familiarity > plan.rarest || answer->word.size() < plan.shortestAnswer) {
                continue;
            }
            if (const Wear wear = m_Wear[answer]; wear.restsUntil <= m_Made) {
                const int doublings = std::bit_width(static_cast<unsigned>(wear.times));
                candidates.push_back({answer, BaseCost(*answer) + kWearCost * doublings});
                usesWholeWheel |= answer->word.size() == plan.wheelSize;
                familiar += answer->familiarity != Familiarity::Known ? 1 : 0;
            }
        }
        const bool isEnough = candidates.size() >= plan.fewestAnswers && 2 * familiar >= plan.fewestAnswers;
        return usesWholeWheel && isEnough ? candidates : std::vector<Candidate>{};
    }

    Level Finish(const std::string& letters, const Layout& layout, const LevelPlan& plan, Random& random) {
        ++m_Made;
        for (const auto& placement : layout.placements) {
            Wear& wear = m_Wear[m_Vocabulary.Find(placement.word)];
            wear = {wear.times + 1, m_Made + kRestLevels};
        }
        return {Scramble(letters, random), layout, plan.hasCoinAnswer ? LoneliestAnswer(layout) : ""};
    }

    /// An order in which the wheel, read either way round, spells nothing offensive and none of its longest words.
    /// Where no order manages that, as with three letters, it at least does not open with an answer.
    std::string Scramble(std::string letters, Random& random) const {
        const auto& longest = m_Vocabulary.ByLetters().at(letters);
        const auto isTelling = [&](const std::string& ring) {
            const auto standsInRing = [&](const Answer& answer) { return ring.find(answer.word) != std::string::npos; };
            return std::ranges::any_of(longest, standsInRing) || m_Lexicon.Offensive().OccursIn(ring);
        };
        for (int attempt = 0; attempt < kShuffleAttempts || m_Vocabulary.Find(letters) != nullptr; ++attempt) {
            random.Shuffle(letters);
            const auto ring = letters + letters;
            if (!isTelling(ring) && !isTelling({ring.rbegin(), ring.rend()})) {
                break;
            }
        }
        return letters;
    }

    const Vocabulary& m_Vocabulary;
    const Lexicon& m_Lexicon;
    std::array<std::list<Wheel>, kLargestWheel + 1> m_Wheels;  ///< The unused ones by size, most familiar first.
    std::unordered_map<const Answer*, Wear> m_Wear;
    int m_Made = 0;
};

}  // namespace

Levels MakeLevels(const Vocabulary& vocabulary, const Lexicon& lexicon, const std::filesystem::path& assets) {
    LevelMaker maker(vocabulary, lexicon);
    Levels levels;
    const auto extend = [&maker](std::vector<Level>& list, std::string_view name, int lastNumber, auto planFor) {
        for (int number = static_cast<int>(list.size()) + 1; number <= lastNumber; ++number) {
            Random random(name, number);
            const LevelPlan plan = planFor(number, random);
            auto level = maker.MakePlanned(plan, random);
            if (!level) {
                Fail("{} level {}: no unused wheel of {} letters has enough answers", name, number, plan.wheelSize);
            }
            list.push_back(std::move(*level));
        }
    };

    // The daily levels need the richest wheels, so they pick first.
    extend(levels.daily, "daily", kDailyLevels, [](int, Random& random) { return PlanDailyLevel(random); });
    for (const auto& line : ReadAsset(assets / "words/opening_levels.txt")) {
        levels.main.push_back(maker.MakePicked(line, static_cast<int>(levels.main.size()) + 1));
    }
    extend(levels.main, "main", kMainLevels, PlanMainLevel);
    return levels;
}

}  // namespace lumi::content
