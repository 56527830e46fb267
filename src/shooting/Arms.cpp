/*
 * Turns the current level into a rank title and an emblem picture. Start shows the saved level,
 * and each OnLevelLoaded event then goes through UpdateArms; both store a zero-based m_Level and
 * call Refresh, which does the lookup. The player's name takes a separate path: Start reads it
 * from the player settings, and the end of an edit writes it back.
 */
#include "shooting/Arms.h"

#include <algorithm>

#include "common/localization/LocalizeLabel.h"
#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/LevelManager.h"
#include "progression/SaveManager.h"

BB_REFLECT(Corvane::ArmRank) {
    t.Field("m_ArmsTitle", &Corvane::ArmRank::m_ArmsTitle).Field("m_ArmsSprite", &Corvane::ArmRank::m_ArmsSprite);
}
BB_REFLECT(Corvane::ArmDatas) {
    t.Field("m_ArmsStep", &Corvane::ArmDatas::m_ArmsStep).Field("m_ArmEachStep", &Corvane::ArmDatas::m_ArmEachStep);
    t.Field("m_ArmRanks", &Corvane::ArmDatas::m_ArmRanks);
}
BB_REFLECT(Corvane::Arms) {
    t.Field("m_ArmImage", &Corvane::Arms::m_ArmImage).Field("m_ArmText", &Corvane::Arms::m_ArmText);
    t.Field("m_ArmDatas", &Corvane::Arms::m_ArmDatas).Field("m_ArmsInputField", &Corvane::Arms::m_ArmsInputField);
}

namespace Corvane {

void Arms::InjectFields(Engine::Injector& in) {
    in.Get(m_SaveManager);
    in.Get(m_LevelManager);
}

void Arms::Awake() {
    if (m_ArmsInputField) _inputFieldImage = m_ArmsInputField->GetComponent<Engine::Image>();
}

void Arms::Start() {
    // A second Start would subscribe both handlers again.
    if (_started) return;
    _started = true;
    _subscriptions += m_LevelManager->OnLevelLoaded.Subscribe([this](int level) { UpdateArms(level); });
    if (m_ArmsInputField) {
        _subscriptions += m_ArmsInputField->onEndEdit.Subscribe([this](const std::string& name) { OnInputFieldEndEdit(name); });
        if (Engine::PlayerPrefs::HasKey(kNameKey)) {
            m_ArmsInputField->text = Engine::PlayerPrefs::GetString(kNameKey);
            HideFieldBackground();
        }
    }
    m_Level = m_SaveManager->CurrentLevel() - 1;
    Refresh();
}

// The handlers capture this, so they must go before the panel does.
void Arms::OnDestroy() { _subscriptions.Clear(); }

void Arms::UpdateArms(int level) {
    m_Level = level - 1;
    Refresh();
}

void Arms::Refresh() {
    if (!m_ArmDatas || m_ArmDatas->m_ArmRanks.empty()) return;
    const int ranks = static_cast<int>(m_ArmDatas->m_ArmRanks.size());
    // A level of 0 arrives here as -1 and is raised to 0; the max(1, ...) below keeps a zero step
    // from dividing by zero.
    const int level = std::max(0, m_Level);
    // With 10 levels per rank, zero-based level 23 gives 23 / 10 = 2, the third rank. Levels past
    // the end of the list keep the last rank.
    const int rankIndex = std::clamp(level / std::max(1, m_ArmDatas->m_ArmsStep), 0, ranks - 1);
    const ArmRank& rank = m_ArmDatas->m_ArmRanks[static_cast<size_t>(rankIndex)];
    // The title is a text code; a localized label keeps it in the player's language.
    if (auto* localized = m_ArmText ? m_ArmText->GetComponent<Common::LocalizeLabel>() : nullptr)
        localized->SetLocalizedText(rank.m_ArmsTitle);
    else if (m_ArmText)
        m_ArmText->SetText(rank.m_ArmsTitle);
    if (m_ArmImage && !rank.m_ArmsSprite.empty()) {
        const int count = static_cast<int>(rank.m_ArmsSprite.size());
        // Counted from level 0, not from the start of the rank: level 23 with 2 levels per picture
        // and 3 pictures gives 11 % 3 = 2.
        const int picture = (level / std::max(1, m_ArmDatas->m_ArmEachStep)) % count;
        m_ArmImage->SetSprite(rank.m_ArmsSprite[static_cast<size_t>(picture)]);
    }
}

void Arms::OnInputFieldEndEdit(const std::string& name) {
    Engine::PlayerPrefs::SetString(kNameKey, name);
    HideFieldBackground();
}

void Arms::HideFieldBackground() {
    if (_inputFieldImage) _inputFieldImage->color.a = 0.0f;
}

}  // namespace Corvane
