#include "words/Composer.h"

#include <algorithm>
#include <functional>
#include <map>

namespace lumi::content {
namespace {

constexpr int kChoosingAttempts = 24;
constexpr int kPackingAttempts = 60;
constexpr double kOrderLuck = 2;

/// What a finished board is judged by, in cells of `Sprawl`.
constexpr double kAnswerWorth = 22;
constexpr double kCrossingWorth = 3;
constexpr double kCostWeight = 4;

/// The words on a board so far, and whether one more would keep the mix pleasant.
class Selection {
public:
    explicit Selection(const LevelPlan& plan) : m_Plan(plan) {}

    bool Admits(const Answer& answer) const {
        const auto clashes = [&](const Answer* other) {
            return other == &answer || answer.IsPluralOf(*other) || other->IsPluralOf(answer);
        };
        const auto isShort = [](const Answer* one) { return one->word.size() == kShortestAnswer; };
        return m_Answers.size() < m_Plan.mostAnswers && std::ranges::none_of(m_Answers, clashes) &&
               !(answer.IsSForm() && Count(&Answer::IsSForm) >= (m_Plan.mostAnswers + 1) / 3) &&
               !(isShort(&answer) && Count(isShort) > m_Plan.mostAnswers / 2);
    }

    void Add(const Candidate& candidate) {
        m_Answers.push_back(candidate.answer);
        m_Cost += candidate.cost;
    }

    double Cost() const { return m_Cost; }

private:
    std::size_t Count(auto test) const { return std::ranges::count_if(m_Answers, test); }

    const LevelPlan& m_Plan;
    std::vector<const Answer*> m_Answers;
    double m_Cost = 0;
};

struct Attempt {
    Layout layout;
    double score;
};

/// The candidates roughly in the order of `rank`, lowest first.
std::vector<Candidate> RoughlySorted(const std::vector<Candidate>& candidates, auto rank, Random& random) {
    std::multimap<double, Candidate> ranked;
    for (const auto& candidate : candidates) {
        ranked.emplace(std::invoke(rank, candidate) + random.Real(0, kOrderLuck), candidate);
    }
    std::vector<Candidate> sorted;
    sorted.reserve(ranked.size());
    for (const auto& entry : ranked) sorted.push_back(entry.second);
    return sorted;
}

/// Starts with the first word that uses the whole wheel, and adds the others in their order.
std::optional<Attempt> TryBoard(const std::vector<Candidate>& candidates, const LevelPlan& plan, Random& random) {
    const auto usesWholeWheel = [&](const Candidate& one) { return one.answer->word.size() == plan.wheelSize; };
    const auto first = std::ranges::find_if(candidates, usesWholeWheel);
    if (first == candidates.end()) {
        return std::nullopt;
    }

    Board board(first->answer->word);
    Selection selection(plan);
    selection.Add(*first);
    // A word that found no place at first may cross one that came after it.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& candidate : candidates) {
            if (selection.Admits(*candidate.answer) && board.Add(candidate.answer->word, random)) {
                selection.Add(candidate);
            }
        }
    }

    Attempt attempt{board.Finish(), -selection.Cost() * kCostWeight};
    const auto& layout = attempt.layout;
    attempt.score -= Sprawl(layout.width, layout.height);
    for (const auto& placement : layout.placements) {
        const int crossings = layout.CrossingsOf(placement);
        if (crossings == placement.Length()) {
            return std::nullopt;  // The other answers would solve it for the player.
        }
        attempt.score += kAnswerWorth + crossings * kCrossingWorth;
    }
    return layout.placements.size() >= plan.fewestAnswers ? std::optional(attempt) : std::nullopt;
}

}  // namespace

std::optional<Layout> ComposeBoard(const std::vector<Candidate>& candidates, const LevelPlan& plan, Random& random) {
    std::optional<Attempt> best;
    const auto improve = [&](const std::vector<Candidate>& words, auto rank, int attempts) {
        for (; attempts > 0; --attempts) {
            auto attempt = TryBoard(RoughlySorted(words, rank, random), plan, random);
            if (attempt && (!best || attempt->score > best->score)) {
                best = std::move(attempt);
            }
        }
    };

    improve(candidates, &Candidate::cost, kChoosingAttempts);
    if (!best) {
        return std::nullopt;
    }
    // The chosen words pack tighter when the long ones go down first.
    auto chosen = candidates;
    std::erase_if(chosen, [&](const Candidate& one) {
        return std::ranges::count(best->layout.placements, one.answer->word, &Placement::word) == 0;
    });
    improve(
        chosen, [](const Candidate& one) { return -std::ssize(one.answer->word); }, kPackingAttempts);
    return best->layout;
}

}  // namespace lumi::content
