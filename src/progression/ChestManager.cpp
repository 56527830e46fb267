#include "progression/ChestManager.h"

#include <stdexcept>

#include "engine/di/Injector.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"

namespace Corvane {

void ChestManager::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_saveManager);
}

void ChestManager::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (!config) return;
    _starsConfig = config->starsConfig;
    m_RvChestConfig = config->m_RvChestConfig;
}

bool ChestManager::ConsumeChest() {
    // A table asking for no stars would open a chest on every check: it gives none.
    if (!_starsConfig || _starsConfig->starsForChest <= 0) return false;
    const int stored = _saveManager->StarsCollected();
    if (stored < _starsConfig->starsForChest) return false;
    _saveManager->SetStarsCollected(stored - _starsConfig->starsForChest);
    return true;
}

RewardData ChestManager::DrawRandomReward(ECHESTTYPE type) {
    if (type == ECHESTTYPE::STARS) {
        if (!_starsConfig) throw std::logic_error("no star chest is configured");
        _currentReward = _starsConfig->GetRandomReward();
    } else {
        if (!m_RvChestConfig) throw std::logic_error("no menu chest is configured");
        _currentReward = m_RvChestConfig->GetRandomReward();
    }
    OnRewardDrawn(type, _currentReward);
    return _currentReward;
}

}  // namespace Corvane
