#include "frame/util/ExtensionMethod.h"

#include "engine/motion/Tweens.h"

namespace lumi {
namespace {

using Swing = std::function<Tween(float amount, float duration)>;

/// The first swing and the way back to `rest` take half a step each.
Sequence Swings(const NodeRef& node, const std::vector<float>& amounts, float rest, float step, const Swing& swing) {
    const Sequence sequence(node);
    for (std::size_t i = 0; i < amounts.size(); ++i) sequence.Append(swing(amounts[i], i == 0 ? step / 2 : step));
    return sequence.Append(swing(rest, step / 2));
}

Sequence DampedShake(const NodeRef& node, float duration, float range, float weaken, const Swing& swing) {
    std::vector<float> offsets = {range};
    while (std::abs(offsets.back()) > 1 && weaken < 1) offsets.push_back(-offsets.back() * weaken);
    return Swings(node, offsets, 0, duration / static_cast<float>(offsets.size()), swing);
}

Sequence Launch(const Sequence& sequence, Action onComplete, bool needPlay) {
    sequence.OnComplete(std::move(onComplete));
    if (!needPlay) sequence.Pause();
    return sequence;
}

}  // namespace

void ClearTransformChild(const NodeRef& container, bool checkActive) {
    for (int i = container->ChildCount() - 1; i >= 0; --i) {
        Node& child = container->Child(i);
        if (!checkActive || child.ActiveSelf()) child.Destroy();
    }
}

Sequence DoShakeLocalPosX(const NodeRef& node, float duration, float range, float weaken, Action onComplete) {
    const float x = node->LocalPosition().x;
    const auto swing = [&](float offset, float time) { return MoveXTo(node, Space::Local, x + offset, time); };
    return Launch(DampedShake(node, duration, range, weaken, swing), std::move(onComplete), true);
}

Sequence DoShakeLocalPosY(const NodeRef& node, float duration, float range, float weaken, Action onComplete,
                          bool needPlay) {
    const float y = node->LocalPosition().y;
    const auto swing = [&](float offset, float time) { return MoveYTo(node, Space::Local, y + offset, time); };
    return Launch(DampedShake(node, duration, range, weaken, swing), std::move(onComplete), needPlay);
}

Sequence DoShakeScale(const NodeRef& node, float duration, float range, float weaken, Action onComplete,
                      bool needPlay) {
    std::vector<float> factors = {range};
    while (std::abs(1 - factors.back()) >= weaken && weaken > 0) {
        const float mirrored = 2 - factors.back();
        factors.push_back(mirrored < 1 ? mirrored + weaken : mirrored - weaken);
    }
    const float step = duration / (std::max(std::ceil((range - 1) / weaken), 0.0f) + 1);
    const Vector2 scale = node->LocalScale();
    const auto swing = [&](float factor, float time) { return ScaleTo(node, scale * factor, time); };
    return Launch(Swings(node, factors, 1, step, swing), std::move(onComplete), needPlay);
}

bool IsSameColor(Color a, Color b) {
    constexpr float kOneStep = 0.0039f;
    const Color d = a - b;
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a) < kOneStep;
}

int ExtensionMethod::Compare(std::string_view s1, std::string_view s2) {
    const auto order = std::pair(s1.size(), s1) <=> std::pair(s2.size(), s2);
    return (order > 0) - (order < 0);
}

void ExtensionMethod::Sort(std::vector<std::string>& words, bool isForward) {
    std::ranges::sort(words, [&](const auto& a, const auto& b) { return Compare(a, b) == (isForward ? -1 : 1); });
}

int ExtensionMethod::Total(std::span<const std::string> words, bool addSpace) {
    int total = addSpace ? static_cast<int>(words.size()) - 1 : 0;
    for (const std::string& word : words) total += static_cast<int>(word.size());
    return total;
}

}  // namespace lumi
