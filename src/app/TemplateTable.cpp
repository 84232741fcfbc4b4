/*
 * Ties each template path to the function that builds it, in one table filled before the first
 * scene loads. A path here has to equal, character for character, the one passed when the panel is
 * opened.
 */
#include "app/Tables.h"
#include "crossword/bonus/BonusWordPanel.h"
#include "crossword/daily/DailyViews.h"
#include "crossword/dictionary/DictionaryPanel.h"
#include "economy/explore/ExplorePanel.h"
#include "economy/gifts/CoinGifts.view.h"
#include "economy/pass/WordPassPanel.h"
#include "economy/pass/WordPassStartPanel.h"
#include "economy/profile/ModifyPlayerInfoPanel.h"
#include "economy/profile/PlayerInfoPanel.h"
#include "economy/rank/RankListPanel.h"
#include "economy/sale/SalePanel.h"
#include "economy/sale/WordPassSaleDialog.h"
#include "economy/settings/GuideScorePanel.h"
#include "economy/settings/SettingPanel.h"
#include "economy/shop/AdLoadingPanel.h"
#include "economy/shop/PurchaseSuccessPanel.h"
#include "economy/shop/ShopPanel.h"
#include "economy/signin/WeeklySignInPanel.h"
#include "economy/tasks/TaskPanel.h"
#include "engine/scene/Scene.h"
#include "events/list/ActivityPanel.h"
#include "frame/dialogs/MessagePanel.h"
#include "services/consent/GDPRDialog.h"
#include "services/social/FacebookLoginPanel.h"

namespace lumi {

// Panels with a path constant are registered through it, and the others by a literal that callers
// repeat.
void RegisterTemplates() {
    RegisterTemplate("Prefabs/ActivityPanel", BuildActivityPanel);
    RegisterTemplate("Prefabs/MessagePanel", BuildMessagePanel);
    // This path has no "Prefabs/" prefix, unlike the other literals here, so it must be opened by
    // the bare name.
    RegisterTemplate("GDPRDialog", BuildGDPRDialog);
    RegisterTemplate("Prefabs/BonusWordPanel", BuildBonusWordPanel);
    // WordRegion opens this panel by the same literal, so a rename has to be made in both places.
    RegisterTemplate("Prefabs/DictionaryPanel", BuildDictionaryPanel);
    RegisterTemplate("Prefabs/FreeCoinsPanel", BuildFreeCoinsPanel);
    RegisterTemplate("Prefabs/CoinsRewardPanel", BuildCoinsRewardPanel);
    // The level 12 gift in WordRegion::FollowUp asks for this exact path.
    RegisterTemplate("Prefabs/HandselCoinsPanel", BuildHandselCoinsPanel);
    RegisterTemplate("Prefabs/WordPassStartPanel", BuildWordPassStartPanel);
    RegisterTemplate(WordPassPanel::kPath, BuildWordPassPanel);
    RegisterTemplate(TaskPanel::kPath, BuildTaskPanel);
    RegisterTemplate(WeeklySignInPanel::kPath, BuildWeeklySignInPanel);
    RegisterTemplate(FacebookLoginPanel::kPath, BuildFacebookLoginPanel);
    RegisterTemplate(PlayerInfoPanel::kPath, BuildPlayerInfoPanel);
    RegisterTemplate(ModifyPlayerInfoPanel::kPath, BuildModifyPlayerInfoPanel);
    // WordRegion opens the shop as "Prefabs/ShopPanel" without using the constant, so a changed
    // kPath would also need a change there.
    RegisterTemplate(ShopPanel::kPath, BuildShopPanel);
    // SalePanel has two templates, a dialog and a shop item, each with its own path and builder;
    // swapping the constants would open the wrong layout.
    RegisterTemplate(SalePanel::kDialogPath, BuildSaleDialog);
    RegisterTemplate(SalePanel::kItemPath, BuildShopSaleItem);
    RegisterTemplate(PurchaseSuccessPanel::kPath, BuildPurchaseSuccessPanel);
    RegisterTemplate(AdLoadingPanel::kPath, BuildAdLoadingPanel);
    RegisterTemplate(WordPassSaleDialog::kPath, BuildWordPassSaleDialog);
    RegisterTemplate(SettingPanel::kPath, BuildSettingPanel);
    // The rating prompt in WordRegion uses the literal "Prefabs/GuideScorePanel", which has to
    // stay equal to this constant.
    RegisterTemplate(GuideScorePanel::kPath, BuildGuideScorePanel);
    RegisterTemplate(RankListPanel::kPath, BuildRankListPanel);
    RegisterTemplate(ExplorePanel::kPath, BuildExplorePanel);
    RegisterTemplate("Prefabs/DailyRewardBoxPanel", BuildDailyRewardBoxPanel);
    RegisterTemplate("Prefabs/DailyFullStarAwardPanel", BuildDailyFullStarAwardPanel);
}

}  // namespace lumi
