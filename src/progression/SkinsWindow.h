// The skins window: a grid of cannon cards, each showing its cannon as a 3D model, locked ones with the
// level that unlocks them; a tap equips an owned cannon. And the menu button that opens it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "progression/SkinConfig.h"
#include "ui/CameraSetting.h"

namespace Engine {
class Button;
class CanvasGroup;
class Label;
class RawImage;
class RenderTexture;
struct Template;
}  // namespace Engine

namespace Corvane {

class ModelRenderTextureMaker;
class OmbrixABManager;
class OmbrixAnalyticsManager;
class SaveManager;
class SkinManager;
class SkinsWindowController;
namespace Common {
class LocalizationManager;
class ObjectPoolService;
}  // namespace Common
namespace UI {
class Window;
}

/// One card of the grid (a pooled copy of the window's card template).
class SkinElement : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: shows the skin's cannon.
    Engine::RawImage* cardImage = nullptr;
    /// Authored: the equipped mark.
    Engine::GameObject* equippedImage = nullptr;
    /// Authored: the lock and its level, shown while the skin is not owned.
    Engine::GameObject* lockedGroup = nullptr;
    /// Authored: the level that unlocks the skin.
    Engine::Label* levelText = nullptr;
    /// Authored: the card's button.
    Engine::Button* button = nullptr;

    /// Shows `data` on this card for `skinsWindow`.
    void Init(const SkinData& data, SkinsWindowController* skinsWindow);
    /// A skin became owned: this card unlocks when it is its skin.
    void OnSkinUnlocked(const SkinData& skin);
    /// The cannon changed: the equipped mark follows.
    void CannonChanged(const SkinData& skin);
    /// Locks the card when `currentLevel` is below the skin's level.
    void Refresh(int currentLevel);
    /// Shows the card unlocked.
    void Unlock();
    /// The card's tap: equips an owned skin (and reports "Skin Used"), shows the unlock level otherwise.
    void Equip();

    /// The card's skin.
    const SkinData& MyData() const { return _myData; }
    /// True when the card shows an owned skin.
    bool IsUnlocked() const { return _isUnlocked; }
    /// True when the equipped mark shows.
    bool IsMarkedEquipped() const;
    /// The texture the card's cannon renders into.
    const std::shared_ptr<Engine::RenderTexture>& Texture() const { return _texture; }

    void InjectFields(Engine::Injector& in) override;
    void OnDestroy() override;

private:
    void SetLocked(bool locked);
    void ReleaseTexture();

    SaveManager* _saveManager = nullptr;
    SkinManager* _skinManager = nullptr;
    ModelRenderTextureMaker* _renderMaker = nullptr;
    OmbrixAnalyticsManager* _analytics = nullptr;
    SkinData _myData;
    SkinsWindowController* _skinWindow = nullptr;
    bool _isUnlocked = false;
    std::shared_ptr<Engine::RenderTexture> _texture;
    Engine::Subscription _unlocked, _equipped, _click;
    friend class SkinsWindowController;
};

/// On the skins window (with its Window). The grid is built once, when the window starts.
class SkinsWindowController : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the card every card is a copy of.
    std::shared_ptr<Engine::Template> cardTemplate;
    /// Authored: spacing between cards (x per column, y per row).
    glm::vec2 offset{330.0f, -400.0f};
    /// Authored: the window telling a locked skin's level.
    UI::Window* infoWindow = nullptr;
    /// Authored: its text.
    Engine::Label* text = nullptr;
    /// Authored: columns and rows.
    int width = 3, height = 2;
    /// Authored: how the card cameras frame the cannons.
    CameraSetting cameraSetting;
    /// Side of a card's texture in pixels.
    int textureSize = 256;

    /// The cards, in skin order.
    std::vector<SkinElement*> elements;

    /// Equips `data` when it is owned and not equipped yet.
    void EquipSkin(const SkinData& data);
    /// Opens the info window with the level that unlocks `data`.
    void ShowUnlockInfo(const SkinData& data);
    /// The card of the skin called `name`, or null.
    SkinElement* Card(const std::string& name) const;

    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetCamerasActive(bool active);

    OmbrixABManager* _abManager = nullptr;
    Common::ObjectPoolService* _objectPoolService = nullptr;
    SkinManager* _skinManager = nullptr;
    Common::LocalizationManager* _localization = nullptr;
    ModelRenderTextureMaker* _renderMaker = nullptr;
    UI::Window* _window = nullptr;
    Engine::Subscription _opening, _closed;
    friend class SkinElement;
};

/// A layout of the skins button for one A/B test.
struct TestPosition {
    std::string testName;
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, anchorPosition{0.0f};
};

/// On the menu button that opens the skins window (an OpenWindowButton beside it opens it). Hidden with one
/// skin or none; its badge shows once a skin unlocks and hides again on a click.
class SkinsWindowButton : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: layouts per A/B test name.
    std::vector<TestPosition> positions;

    /// The badge's group, or null.
    Engine::CanvasGroup* Badge() const { return _group; }

    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    OmbrixABManager* _abManager = nullptr;
    SkinManager* _skinManager = nullptr;
    Engine::Button* _buttton = nullptr;
    Engine::CanvasGroup* _group = nullptr;
    Engine::Subscription _unlocked, _click;
};

}  // namespace Corvane
