#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lumi {

/// The praise banner after a good word: pops in, holds, drops away and removes itself.
class EncourageEffect : public Component {
public:
    /// `bannerNumber` counts from 1; one that names no banner gives the first.
    void ShowEffect(int bannerNumber, std::string praise, Action onComplete = {});

    Ref<lumi::CanvasGroup> CanvasGroup;
    Ref<Text> EncourageText;
    Ref<Image> BannerImage;
    std::vector<Sprite> BannerSpriteList;

    /// How far it drops as it fades, in world units.
    static constexpr float kDropDistance = 0.3f;
};

void BuildEncourageEffect(Node& root);

/// The praise for a long word, and for a word found after a run of wrong ones.
inline constexpr std::array<std::string_view, 6> LengthEncourageWords{"AWESOME",   "BRILLIANT", "EXCELLENT",
                                                                      "MARVELOUS", "PERFECT",   "SPECTACULAR"};
inline constexpr std::array<std::string_view, 4> ShortEncourageWords{"GREAT", "WELL DONE", "IMPRESSIVE", "NICE"};

}  // namespace lumi
