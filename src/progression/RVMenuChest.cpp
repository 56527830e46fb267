/*
 * Runs a chest that is paid for by watching a rewarded video and then stays hidden for a cooldown.
 * A tap leads from ShowRVChestVideo through the offer to OnRewardedChest, which pays the reward
 * and calls LaunchRVTimer; Update then polls UpdateRVTimer about once a second until the chest
 * slides back in. m_ShouldUpdateTimer marks the running cooldown and gates both the polling and
 * the taps. Injection has to come before Awake, because a stored claim whose cooldown is already
 * over makes Awake use the ads manager. The cooldown hides the chest through the canvas group's
 * alpha, while a missing video deactivates the whole object.
 */
#include "progression/RVMenuChest.h"

#include <chrono>
#include <cstdio>

#include "boosters/ItemsManager.h"
#include "common/time/UnbiasedTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/LevelManager.h"
#include "progression/ChestAwardWindow.h"
#include "progression/ChestManager.h"
#include "publisher/OmbrixAdsManager.h"
#include "publisher/ads/RewardedVideoOffer.h"

BB_REFLECT(Corvane::RVMenuChest) {
    using C = Corvane::RVMenuChest;
    t.Field("m_ChestAwardWindow", &C::m_ChestAwardWindow).Field("m_RVTimerInMinutes", &C::m_RVTimerInMinutes);
    t.Field("m_RVMenuChestTxt", &C::m_RVMenuChestTxt);
}

namespace Corvane {

namespace Keys = GameConstants::ABTests::RVMenuChest;

void RVMenuChest::InjectFields(Engine::Injector& in) {
    in.Get(m_LevelManager);
    in.Get(m_AdsManager);
    in.Get(m_RewardedOffer);
    in.Get(m_ChestManager);
    in.Get(m_ItemsManager);
}

std::string RVMenuChest::FormatClaim(Common::Date date) {
    // Floor drops the fraction of a second and, unlike truncation, also rounds towards the past
    // before 1970, so the time of day is not negative.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(date);
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day day{days};
    const std::chrono::hh_mm_ss<std::chrono::seconds> time{seconds - days};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<Common::Date> RVMenuChest::ParseClaim(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The extra %c catches trailing text: a well-formed entry converts six fields, while
    // "2026-06-01 10:00:00x" converts seven and is refused, as is one that stops early.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                          std::chrono::day(static_cast<unsigned>(d))};
    // day.ok() refuses dates such as 30 February. A second of 60 passes and carries over, so
    // 10:00:60 is read as 10:01:00.
    if (!day.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) return std::nullopt;
    return Common::Date(std::chrono::sys_days(day) + std::chrono::hours(h) + std::chrono::minutes(mi) +
                        std::chrono::seconds(s));
}

void RVMenuChest::Awake() {
    m_RVChestButton = GetComponent<Engine::Button>();
    m_CanvasGroup = GetComponent<Engine::CanvasGroup>();
    if (m_RVChestButton) m_Click = m_RVChestButton->onClick.Subscribe([this] { ShowRVChestVideo(); });
    // Comes after the lookups, since it hides and disables the chest through them.
    CheckUpdateTimer();
}

void RVMenuChest::CheckUpdateTimer() {
    if (!Engine::PlayerPrefs::HasKey(Keys::c_RV_MENU_CHEST)) return;
    // A damaged entry counts as no claim: the chest is available.
    m_RVClickDateTime = ParseClaim(Engine::PlayerPrefs::GetString(Keys::c_RV_MENU_CHEST));
    if (!m_RVClickDateTime) return;
    // Enters the cooldown state first and checks at once: UpdateRVTimer undoes it when the claim
    // is old enough, so an expired claim brings the chest in without a second's delay.
    m_ShouldUpdateTimer = true;
    if (m_RVChestButton) m_RVChestButton->SetInteractable(false);
    if (m_CanvasGroup) m_CanvasGroup->alpha = 0.0f;
    UpdateRVTimer();
}

void RVMenuChest::Start() {
    // The subscription lasts until OnDestroy, so a chest deactivated for lack of a video is
    // checked again when a level loads.
    m_LevelLoaded = m_LevelManager->OnLevelLoaded.Subscribe([this](int) { CheckAdsAvailability(); });
    CheckAdsAvailability();
}

void RVMenuChest::OnDestroy() {
    // Both callbacks capture this, so they are released here; Kill finds the slide by the target
    // PlayEntry gave it.
    m_LevelLoaded = {};
    m_Click = {};
    Engine::TweenManager::Of(GetWorld()).Kill(this);
}

void RVMenuChest::CheckAdsAvailability() {
    // Without a video chest in the configuration a watched video would have nothing to open.
    GetGameObject().SetActive(m_ChestManager->rvChestConfig() && m_AdsManager->IsRewardedAvailable());
}

void RVMenuChest::Update() {
    if (!m_ShouldUpdateTimer) return;
    m_CurrentTimer += GetWorld().GetTime().unscaledDeltaTime;
    if (m_CurrentTimer < 1.0f) return;
    // Subtracting keeps the remainder (1.02 leaves 0.02), so the checks do not drift.
    m_CurrentTimer -= 1.0f;
    UpdateRVTimer();
}

bool RVMenuChest::CooldownOver(Common::Date& claim, Common::Date now, float minutes) {
    const auto cooldown = std::chrono::duration_cast<Common::Ticks>(
        std::chrono::duration<double, std::ratio<60>>(static_cast<double>(minutes)));
    // A clock set back before the claim must not stretch the wait beyond one cooldown.
    if (now < claim) claim = now;
    // With 30 minutes and a claim at 10:00:00, one second is left at 10:29:59 (false) and none at
    // 10:30:00 (true). If the clock shows 09:00:00, the claim moves there and the wait ends at
    // 09:30:00.
    return claim + cooldown - now <= Common::Ticks::zero();
}

void RVMenuChest::UpdateRVTimer() {
    if (!m_RVClickDateTime ||
        !CooldownOver(*m_RVClickDateTime, UnbiasedTime::Instance().Now(), m_RVTimerInMinutes))
        return;
    if (m_RVChestButton) m_RVChestButton->SetInteractable(true);
    m_AdsManager->RewardedVideoButtonShown(RewardedPlacements::RVChest.placement);
    // Ends the polling, so the report to the ads manager and the slide happen once per cooldown.
    m_ShouldUpdateTimer = false;
    PlayEntry();
}

void RVMenuChest::PlayEntry() {
    if (m_CanvasGroup) m_CanvasGroup->alpha = 1.0f;
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect) return;
    m_EntryTween.Kill(true);  // an entry still sliding ends where it started
    // Read only after the kill, since a position taken in mid-slide would shift the chest's
    // resting place. From x = 40 the chest jumps to 340 and slides back to 40.
    const glm::vec2 home = rect->anchoredPosition;
    rect->anchoredPosition = home + glm::vec2(300.0f, 0.0f);
    m_EntryTween = Engine::TweenManager::Of(GetWorld())
                       .To([rect] { return rect->anchoredPosition; },
                           [rect](const glm::vec2& p) { rect->anchoredPosition = p; }, home, 0.6f)
                       .SetEase(Engine::Ease::OutBounce)
                       .SetUpdate(true)
                       .SetTarget(this)
                       .SetLink(*this);
}

bool RVMenuChest::IsClickable() const {
    return GetGameObject().ActiveInHierarchy() && !m_ShouldUpdateTimer && m_RVChestButton &&
           m_RVChestButton->IsInteractable();
}

void RVMenuChest::ShowRVChestVideo() {
    // Availability is asked again at the tap, because a video that was there when the chest
    // appeared may be gone.
    if (m_ShouldUpdateTimer || !m_AdsManager->IsRewardedAvailable()) return;
    m_RewardedOffer->Show(RewardedPlacements::RVChest, [this](bool watched) { OnRewardedChest(watched); });
}

void RVMenuChest::OnRewardedChest(bool success) {
    if (!success) return;  // the offer reported the skip; the chest stays closed
    // A watched video always pays: when the window cannot show the chest, the reward is granted directly.
    if (!m_ChestAwardWindow || !m_ChestAwardWindow->Open(ECHESTTYPE::RV, {}))
        if (m_ChestManager->rvChestConfig())
            m_ItemsManager->AddReward(m_ChestManager->DrawRandomReward(ECHESTTYPE::RV));
    // Follows either way of paying; the button then stays off until UpdateRVTimer finds the
    // cooldown over.
    LaunchRVTimer();
    if (m_RVChestButton) m_RVChestButton->SetInteractable(false);
}

void RVMenuChest::LaunchRVTimer() {
    m_ShouldUpdateTimer = true;
    if (m_CanvasGroup) m_CanvasGroup->alpha = 0.0f;
    m_CurrentTimer = 0.0f;
    m_RVClickDateTime = UnbiasedTime::Instance().Now();
    // The text drops the fraction of a second that memory keeps, so after a restart the cooldown
    // can end slightly sooner.
    Engine::PlayerPrefs::SetString(Keys::c_RV_MENU_CHEST, FormatClaim(*m_RVClickDateTime));
    Engine::PlayerPrefs::Save();
}

}  // namespace Corvane
