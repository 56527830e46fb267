/*
 * Runs the boot sequence and drives its loading bar. Start first settles which interface scene
 * belongs in the list, then the Load coroutine requests the scenes, polls their operations once a
 * frame, fades the overlay and destroys the boot object. Progress reaches the bar only through
 * OnProgressChanged, which the bar subscribes to on its parent.
 */
#include "boot/BootStrapper.h"

#include <algorithm>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Injector.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"

BB_REFLECT(Corvane::BootStrapper) {
    using B = Corvane::BootStrapper;
    t.Field("scenes", &B::scenes).Field("m_NewUiSceneName", &B::m_NewUiSceneName);
    t.Field("m_LastUiSceneName", &B::m_LastUiSceneName).Field("m_BaseLoadingImage", &B::m_BaseLoadingImage);
    t.Field("m_NewUILoadingImage", &B::m_NewUILoadingImage);
}
BB_REFLECT(Corvane::BootStrapperLoadingBar) { t.Field("fill", &Corvane::BootStrapperLoadingBar::fill); }

namespace Corvane {

void BootStrapper::InjectFields(Engine::Injector& in) {
    in.Get(_save);
    in.Get(_abManager);
}

void BootStrapper::Start() {
    // Must come before Load, which reads the scene list this call appends to.
    CheckUIVersion();
    StartCoroutine(Load());
}

void BootStrapper::CheckUIVersion() {
    if (m_BaseLoadingImage) m_BaseLoadingImage->SetActive(false);
    if (m_NewUILoadingImage) m_NewUILoadingImage->SetActive(false);
    // The first configuration request of the run: it selects "default" and applies its physics settings.
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    // A missing configuration falls through to the previous layout.
    if (config && config->shouldUseNewUI) {
        scenes.push_back(m_NewUiSceneName);
        if (m_NewUILoadingImage) m_NewUILoadingImage->SetActive(true);
    } else {
        scenes.push_back(m_LastUiSceneName);
        if (m_BaseLoadingImage) m_BaseLoadingImage->SetActive(true);
    }
}

void BootStrapper::LoadScenes(const std::vector<std::string>& names) {
    Engine::World& world = GetWorld();
    for (const std::string& name : names) {
        // Scenes the world already holds are not loaded a second time.
        if (name.empty() || world.FindScene(name)) continue;
        _operations.push_back(Engine::SceneLoader::LoadAsync(world, "scenes/" + name));
    }
}

Engine::Coroutine BootStrapper::Load() {
    OnProgressChanged(0.0f);
    co_await Engine::WaitForSeconds(0.1f);
    LoadScenes(scenes);
    for (;;) {
        bool done = true;
        float progress = 1.0f;
        for (const auto& op : _operations) {
            done = done && op->IsDone();
            // The slowest load sets the figure: operations at 0.9 and 0.4 report 0.4. With no
            // operations, done stays true and the loop ends on its first pass.
            progress = std::min(progress, op->Progress());
        }
        OnProgressChanged(std::min(progress, 1.0f));
        if (done) break;
        co_await Engine::NextFrame();
    }

    Engine::CanvasGroup* overlay = GetComponentInChildren<Engine::CanvasGroup>(true);
    OnProgressChanged(1.0f);
    // Without a canvas group the fade still takes its time; it just has nothing to write.
    float alpha = overlay ? overlay->alpha : 0.0f;
    bool faded = false;
    // The callbacks refer to locals of this coroutine, which stay alive while it is suspended in
    // the wait below. Do not let the coroutine finish before the tween does.
    Engine::TweenManager::Of(GetWorld())
        .To([&alpha] { return alpha; },
            [&alpha, overlay](float a) {
                alpha = a;
                if (overlay) overlay->alpha = a;
            },
            0.0f, kFadeSeconds)
        .SetTarget(this)
        .SetLink(*this)
        .OnComplete([&faded] { faded = true; });
    co_await Engine::WaitUntil([&faded] { return faded; });

    co_await Engine::WaitForEndOfFrame();
    GetWorld().Destroy(GetGameObject());
    // The flag is static, so setting it after the destroy call does not touch the object.
    s_isDone = true;
}

void BootStrapperLoadingBar::Awake() {
    BootStrapper* boot = GetComponentInParent<BootStrapper>(true);
    // Without a boot object above it, the bar keeps its authored fill.
    if (!boot) return;
    _progress = boot->OnProgressChanged.Subscribe([this](float progress) {
        if (fill) fill->fillAmount = progress;
    });
}

}  // namespace Corvane
