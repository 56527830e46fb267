#include "progression/SpinMachineWindow.h"

#include <utility>

#include "boosters/ItemsManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/data/Template.h"
#include "engine/di/Injector.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/ModelRenderTextureMaker.h"
#include "ui/Window.h"

BB_REFLECT(Corvane::SpinMachineWindow) {
    using W = Corvane::SpinMachineWindow;
    t.Field("tapToSpinText", &W::tapToSpinText).Field("tapToCloseText", &W::tapToCloseText);
    t.Field("earnText", &W::earnText).Field("spinMachineTemplate", &W::spinMachineTemplate);
}

namespace Corvane {

void SpinMachineWindow::InjectFields(Engine::Injector& in) {
    in.Get(_renderMaker);
    in.Get(_itemsManager);
}

void SpinMachineWindow::Awake() {
    _window = GetGameObject().GetComponentInChildren<UI::Window>(true);
    _doubleButton = GetGameObject().GetComponentInChildren<Engine::Button>(true);
    DisableDoubleButton();
}

void SpinMachineWindow::OnDestroy() {}

bool SpinMachineWindow::IsOpen() const { return _window && _window->isOpen(); }

void SpinMachineWindow::SetSpinAvailable(bool available) {
    _isSpinAvailable = available;
    if (tapToSpinText) tapToSpinText->SetActive(available);
}

void SpinMachineWindow::Open(std::function<void()> closeCallback) {
    _doubleSpinedUsed = false;
    SetSpinAvailable(true);
    if (tapToCloseText) tapToCloseText->SetActive(false);
    _closeCallback = std::move(closeCallback);
    if (_window) _window->Open();
}

void SpinMachineWindow::Spin() {
    _isSpinning = true;
    SetSpinAvailable(false);
    OnSpinEnded({});
}

void SpinMachineWindow::OnSpinEnded(const std::vector<RewardData>& rewards) {
    std::string lines;
    for (const RewardData& reward : rewards) {
        _itemsManager->ChangeItemCount(reward.type, reward.amount);
        lines += RewardLine(reward);
    }
    if (earnText) earnText->SetText(lines);
    _isSpinning = false;
    OnRewardsGranted(rewards);
    SetupNextSpin();
}

std::string SpinMachineWindow::RewardLine(const RewardData& reward) {
    return "+" + std::to_string(reward.amount) + "<sprite name=\"" + ItemTypeName(reward.type) + "\">\n";
}

void SpinMachineWindow::SetupNextSpin() {
    if (tapToCloseText) tapToCloseText->SetActive(true);
}

void SpinMachineWindow::DisableDoubleButton() {
    if (!_doubleButton) return;
    _doubleButton->SetInteractable(false);
    _doubleButton->GetGameObject().GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void SpinMachineWindow::OnDoubleClick() { DisableDoubleButton(); }

void SpinMachineWindow::OnPointerDown(Engine::PointerEventData&) {
    if (_isSpinAvailable) Spin();
    else if (!_isSpinning) Close();
}

void SpinMachineWindow::Close() {
    if (_window) _window->Close();
    DisableDoubleButton();
    if (std::function<void()> callback = std::exchange(_closeCallback, nullptr)) callback();
}

}  // namespace Corvane
