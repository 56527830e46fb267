/*
 * Builds the grid of skin cards, keeps each card's lock and equipped mark in step with
 * SkinManager, and runs the badge on the menu button. SkinsWindowController creates the cards in
 * Start and hands each its skin through SkinElement::Init, which subscribes the card to
 * SkinManager's events. A tap goes from the card to the controller, which opens the info window or
 * asks SkinManager to equip an owned skin; the resulting OnSkinEquipped event then updates the
 * marks. SkinsWindowButton holds no reference to the window and listens to the same unlock event.
 */
#include "progression/SkinsWindow.h"

#include <algorithm>

#include "common/localization/LocalizationManager.h"
#include "common/pools/ObjectPoolService.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/Template.h"
#include "engine/di/Injector.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/OmbrixABManager.h"
#include "progression/SaveManager.h"
#include "progression/SkinManager.h"
#include "publisher/analytics/OmbrixAnalyticsManager.h"
#include "ui/ModelRenderTextureMaker.h"
#include "ui/Window.h"

using namespace Corvane;

BB_REFLECT(SkinElement) {
    t.Field("cardImage", &SkinElement::cardImage).Field("equippedImage", &SkinElement::equippedImage);
    t.Field("lockedGroup", &SkinElement::lockedGroup).Field("levelText", &SkinElement::levelText);
    t.Field("button", &SkinElement::button);
}
BB_REFLECT(SkinsWindowController) {
    using C = SkinsWindowController;
    t.Field("cardTemplate", &C::cardTemplate).Field("offset", &C::offset).Field("infoWindow", &C::infoWindow);
    t.Field("text", &C::text).Field("width", &C::width).Field("height", &C::height);
    t.Field("cameraSetting", &C::cameraSetting).Field("textureSize", &C::textureSize);
}
BB_REFLECT(TestPosition) {
    t.Field("testName", &TestPosition::testName).Field("anchorMin", &TestPosition::anchorMin);
    t.Field("anchorMax", &TestPosition::anchorMax).Field("anchorPosition", &TestPosition::anchorPosition);
}
BB_REFLECT(SkinsWindowButton) {
    t.Field("positions", &SkinsWindowButton::positions);
}

namespace Corvane {

// ---------------------------------------------------------------- card

void SkinElement::InjectFields(Engine::Injector& in) {
    in.Get(_saveManager);
    in.Get(_skinManager);
    in.Get(_renderMaker);
    in.Optional(_analytics);
}

void SkinElement::Init(const SkinData& data, SkinsWindowController* skinsWindow) {
    _myData = data;
    _skinWindow = skinsWindow;
    // Gives back the texture of an earlier Init before _texture is overwritten. Without a cannon
    // template _texture then stays null, and the card image is given that null.
    ReleaseTexture();
    if (data.cannonTemplate) {
        Engine::GameObject* instance = nullptr;
        const int size = skinsWindow->textureSize;
        _texture = _renderMaker->GetRenderTexture(*data.cannonTemplate, skinsWindow->cameraSetting, instance,
                                                  size, size);
    }
    if (cardImage) cardImage->SetTexture(_texture);
    if (levelText) levelText->SetText(std::to_string(data.requiredLevel));
    _unlocked =
        _skinManager->OnSkinUnlocked.Subscribe([this](const SkinData& skin) { OnSkinUnlocked(skin); });
    _equipped = _skinManager->OnSkinEquipped.Subscribe([this](const SkinData& skin) { CannonChanged(skin); });
    if (button) _click = button->onClick.Subscribe([this] { Equip(); });
    if (equippedImage) equippedImage->SetActive(_saveManager->EquippedCannonSkin() == data.name);
    // IsOwned can write to the save: with an empty owned list it first stores the default skin as
    // owned, so that skin's card starts unlocked.
    SetLocked(!_skinManager->IsOwned(data.name));
}

// Equip tests _isUnlocked, so the flag and the visible lock are changed together here and nowhere
// else.
void SkinElement::SetLocked(bool locked) {
    _isUnlocked = !locked;
    if (cardImage) cardImage->SetMaterial(locked ? Engine::Graphic::GrayscaleMaterial() : nullptr);
    if (lockedGroup) lockedGroup->SetActive(locked);
}

void SkinElement::OnSkinUnlocked(const SkinData& skin) {
    if (skin == _myData) Unlock();
}

// Runs on every initialized card for each equip, so the card of the previous skin clears its mark
// while the new one sets its own. The comparison covers all fields of SkinData, not only the name.
void SkinElement::CannonChanged(const SkinData& skin) {
    if (equippedImage) equippedImage->SetActive(skin == _myData);
}

bool SkinElement::IsMarkedEquipped() const {
    return equippedImage && equippedImage->ActiveSelf();
}

// Goes by the level alone and not by ownership. Reaching the level is enough: with requiredLevel
// 5, level 4 locks the card and level 5 unlocks it.
void SkinElement::Refresh(int currentLevel) {
    SetLocked(currentLevel < _myData.requiredLevel);
}

void SkinElement::Unlock() {
    SetLocked(false);
}

void SkinElement::Equip() {
    if (!_skinWindow) return;
    if (!_isUnlocked) {
        _skinWindow->ShowUnlockInfo(_myData);
        return;
    }
    _skinWindow->EquipSkin(_myData);
    if (_analytics) {
        _analytics->AddNewEvent("skinName", _myData.name);
        _analytics->SendEvent("Skin Used");
    }
}

// Resetting _texture after handing it back makes a second call do nothing, so Init and OnDestroy
// can both call this.
void SkinElement::ReleaseTexture() {
    if (!_texture) return;
    _renderMaker->RemoveTexture(_texture);
    _texture.reset();
}

void SkinElement::OnDestroy() {
    // The handlers capture `this`, so the subscriptions are dropped before the card goes away.
    _unlocked = {};
    _equipped = {};
    _click = {};
    ReleaseTexture();
}

// ---------------------------------------------------------------- window

void SkinsWindowController::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_objectPoolService);
    in.Get(_skinManager);
    in.Get(_renderMaker);
    in.Optional(_localization);
}

void SkinsWindowController::Start() {
    _window = GetComponent<UI::Window>();
    const std::shared_ptr<SkinConfig>& config = _skinManager->skinConfig();
    if (!config || config->skins.size() <= 1 || !cardTemplate) return;
    if (infoWindow) infoWindow->Close(true);
    // Cards start from the card template's own place.
    glm::vec2 origin(0.0f);
    bool haveOrigin = false;
    size_t next = 0;
    // Fills row by row until the cells or the skins run out; with the default 3 by 2 cells a
    // seventh skin gets no card.
    for (int row = 0; row < height && next < config->skins.size(); ++row) {
        for (int column = 0; column < width && next < config->skins.size(); ++column, ++next) {
            Engine::GameObject* card = _objectPoolService->Create(*cardTemplate);
            if (!card) return;
            card->SetActive(true);
            card->SetParent(&GetGameObject(), false);
            card->SetName(config->skins[next].name);
            if (auto* rect = card->GetComponent<Engine::RectTransform>()) {
                // Only the first card's position is taken as the origin. With the default offset,
                // skin index 4 falls in row 1, column 1 and lands at origin + (330, -400).
                if (!haveOrigin) origin = rect->anchoredPosition;
                haveOrigin = true;
                rect->anchoredPosition = origin + glm::vec2(offset.x * static_cast<float>(column),
                                                            offset.y * static_cast<float>(row));
            }
            card->GetTransform().SetLocalScale(glm::vec3(1.0f));
            auto* element = card->GetComponent<SkinElement>();
            if (!element) continue;
            elements.push_back(element);
            element->Init(config->skins[next], this);
        }
    }
    // The info window draws above the cards.
    if (infoWindow) infoWindow->GetGameObject().SetAsLastSibling();
    // The card cameras draw only while the window shows.
    SetCamerasActive(_window && _window->isOpen());
    if (_window) {
        _opening = _window->OnPreOpen.Subscribe([this] { SetCamerasActive(true); });
        _closed = _window->OnClosed.Subscribe([this] { SetCamerasActive(false); });
    }
}

// Reaches only cards already in `elements`, so Start calls it after the grid is built. A skin
// without a cannon template has no texture, and its card is skipped.
void SkinsWindowController::SetCamerasActive(bool active) {
    for (SkinElement* element : elements)
        if (element->Texture()) _renderMaker->SetCameraActive(active, element->Texture());
}

void SkinsWindowController::OnDestroy() {
    _opening = {};
    _closed = {};
}

SkinElement* SkinsWindowController::Card(const std::string& name) const {
    for (SkinElement* element : elements)
        if (element->MyData().name == name) return element;
    return nullptr;
}

void SkinsWindowController::EquipSkin(const SkinData& data) {
    // A repeated tap on the equipped skin stops here, so it neither saves again nor raises
    // OnSkinEquipped. Ownership is checked here because SkinManager::EquipSkin does not check it.
    if (_skinManager->IsEquipped(data) || !_skinManager->IsOwned(data)) return;
    _skinManager->EquipSkin(data);
}

void SkinsWindowController::ShowUnlockInfo(const SkinData& data) {
    if (text) {
        std::string format =
            _localization ? _localization->GetLocalizedText("LOC_SKIN_INFO") : "LOC_SKIN_INFO";
        const std::string level = std::to_string(data.requiredLevel);
        // Only the first {0} is replaced, 3 being its length: "Level {0}" with level 12 becomes
        // "Level 12". A text without the placeholder is shown as it is.
        if (const size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, level);
        text->SetText(format);
    }
    if (infoWindow) infoWindow->Open();
}

// ---------------------------------------------------------------- menu button

void SkinsWindowButton::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_skinManager);
}

void SkinsWindowButton::Start() {
    const std::shared_ptr<SkinConfig>& config = _skinManager->skinConfig();
    if (!config || config->skins.size() <= 1) {
        GetGameObject().SetActive(false);
        return;
    }
    _buttton = GetComponent<Engine::Button>();
    // The search can return a group on the button itself; setting its alpha to 0 would fade the
    // whole button, so such a group is discarded below.
    _group = GetComponentInChildren<Engine::CanvasGroup>(true);
    if (_group && &_group->GetGameObject() == &GetGameObject())
        _group = nullptr;  // the badge is a child's group
    // The loop has no break, so the last entry with the current test's name wins; without a match
    // the authored layout stays.
    if (auto* rect = GetComponent<Engine::RectTransform>())
        for (const TestPosition& position : positions)
            if (position.testName == _abManager->CurrentTestName()) {
                rect->anchorMin = position.anchorMin;
                rect->anchorMax = position.anchorMax;
                rect->anchoredPosition = position.anchorPosition;
            }
    if (_group) _group->alpha = 0.0f;
    _unlocked = _skinManager->OnSkinUnlocked.Subscribe([this](const SkinData&) {
        if (_group) _group->alpha = 1.0f;
    });
    if (_buttton)
        _click = _buttton->onClick.Subscribe([this] {
            if (_group) _group->alpha = 0.0f;
        });
}

void SkinsWindowButton::OnDestroy() {
    _unlocked = {};
    _click = {};
}

}  // namespace Corvane
