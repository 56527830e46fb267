// The main menu's video chest: watch a rewarded video, open a chest, and wait for the cooldown before the
// next one. The moment of the last claim is kept in the engine settings, so the cooldown survives restarts.
#pragma once

#include <optional>
#include <string>

#include "common/storage/PersistentStorage.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Corvane {

class ChestAwardWindow;
class ChestManager;
class ItemsManager;
class LevelManager;
class OmbrixAdsManager;
class RewardedVideoOffer;

namespace GameConstants::ABTests::RVMenuChest {
/// Engine-settings key of the last claim.
inline constexpr const char* c_RV_MENU_CHEST = "Ombrix_MenuRVChest";
/// Animator trigger of the chest's opening.
inline constexpr const char* c_OPENING_ANIM_KEY = "ChestOpen";
}  // namespace GameConstants::ABTests::RVMenuChest

/// On the menu's chest button (with its canvas group). Clocks are the tamper-resistant UnbiasedTime.
class RVMenuChest : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the window the chest opens in.
    ChestAwardWindow* m_ChestAwardWindow = nullptr;
    /// Authored: minutes between two claims.
    float m_RVTimerInMinutes = 30.0f;
    /// Authored: the chest's caption.
    Engine::Label* m_RVMenuChestTxt = nullptr;

    /// The button: shows the rewarded video when one is available.
    void ShowRVChestVideo();
    /// The video's end: a watched video opens the chest and starts the cooldown.
    void OnRewardedChest(bool success);
    /// Starts the cooldown from now and stores the claim.
    void LaunchRVTimer();
    /// Restarts the per-second countdown.
    void ResetCurrentRVTimer() { m_CurrentTimer = 0.0f; }
    /// Checks the cooldown: once it is over the chest slides in and becomes clickable.
    void UpdateRVTimer();
    /// The chest shows exactly when a rewarded video is available.
    void CheckAdsAvailability();

    /// True while the cooldown runs (hidden, not clickable).
    bool IsCoolingDown() const { return m_ShouldUpdateTimer; }
    /// True when the chest can be tapped.
    bool IsClickable() const;
    /// The stored claim, when there is one.
    const std::optional<Common::Date>& LastClaim() const { return m_RVClickDateTime; }

    /// The text form a claim is stored in ("2026-06-01 10:00:00", UTC).
    static std::string FormatClaim(Common::Date date);
    /// True when `minutes` have passed from `claim` to `now`; a claim later than `now` (a clock set back) is
    /// moved to `now`, so the wait never exceeds one cooldown.
    static bool CooldownOver(Common::Date& claim, Common::Date now, float minutes);
    /// Reads a stored claim; nothing for text that is not one.
    static std::optional<Common::Date> ParseClaim(const std::string& text);

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckUpdateTimer();
    void PlayEntry();

    LevelManager* m_LevelManager = nullptr;
    OmbrixAdsManager* m_AdsManager = nullptr;
    RewardedVideoOffer* m_RewardedOffer = nullptr;
    ChestManager* m_ChestManager = nullptr;
    ItemsManager* m_ItemsManager = nullptr;
    Engine::CanvasGroup* m_CanvasGroup = nullptr;
    Engine::Button* m_RVChestButton = nullptr;
    bool m_ShouldUpdateTimer = false;
    float m_CurrentTimer = 0.0f;
    std::optional<Common::Date> m_RVClickDateTime;
    Engine::Tween m_EntryTween;
    Engine::Subscription m_LevelLoaded, m_Click;
};

}  // namespace Corvane
