/*
 * Wires the settings dialog: each switch starts from the state SettingModule holds and writes
 * changes straight back to it, while the buttons call the native layer or the purchase service.
 * User actions go through small wrappers that send an analytics event first and act afterwards.
 * Start does all the wiring, so the widget references must be filled by BuildSettingPanel before
 * it runs.
 */
#include "economy/settings/SettingPanel.h"

#include "economy/purchase/PurchaseService.h"
#include "frame/audio/SettingModule.h"
#include "frame/native/NativeUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/SwitchButton.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

/// The button's own action after its analytics event.
Action Reported(Object* owner, AnalyticsEvents event, void (*then)()) {
    // The action is a plain function pointer, so only functions and lambdas without captures fit
    // here.
    return {owner, [event, then] {
                AnalyticsManager::Instance().SendEvent(event);
                then();
            }};
}

// Like Reported, but passes the new switch position on; the event is the same for on and off.
Callback<void(bool)> ReportedSwitch(Object* owner, AnalyticsEvents event, void (*then)(bool)) {
    return {owner, [event, then](bool on) {
                AnalyticsManager::Instance().SendEvent(event);
                then(on);
            }};
}

}  // namespace

void SettingPanel::Start() {
    SettingModule& settings = SettingModule::Instance();
    m_MusicSwitch->AddListener(settings.AudioMusicState(),
                               ReportedSwitch(this, AnalyticsEvents::Click_Setting_MusicSwitch,
                                              [](bool on) { SettingModule::Instance().SetAudioMusicState(on); }));
    m_SoundSwitch->AddListener(settings.AudioEffectState(),
                               ReportedSwitch(this, AnalyticsEvents::Click_Setting_AudioSwitch,
                                              [](bool on) { SettingModule::Instance().SetAudioEffectState(on); }));
    m_Vibratewitch->AddListener(settings.VibrateState(),
                                ReportedSwitch(this, AnalyticsEvents::Click_Setting_Vibrate,
                                               [](bool on) { SettingModule::Instance().SetVibrateState(on); }));
    // The row is hidden but its switch is still wired, so showing the row is enough to make it
    // work.
    VibrateContent->SetActive(false);

    m_ShareBtn->AddListener(Reported(this, AnalyticsEvents::Click_Setting_Share, NativeUtil::ShareApp));
    m_RestoreBtn->AddListener(
        Reported(this, AnalyticsEvents::Click_Setting_Restore, [] { PurchaseService::Instance().Restore(); }));
    m_PrivacyPolicyBtn->AddListener(Reported(this, AnalyticsEvents::Click_Setting_Privacy, NativeUtil::PrivacyPolicy));
    m_TermsOfUseBtn->AddListener(Reported(this, AnalyticsEvents::Click_Setting_Terms, NativeUtil::TermsOfUse));
    // Written out in full because closing needs this, which the function pointer of Reported can't
    // carry.
    m_CloseBtn->AddListener({this, [this] {
                                 AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Setting_Close);
                                 CloseSelf();
                             }});
}

}  // namespace lumi
