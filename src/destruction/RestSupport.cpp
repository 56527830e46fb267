/*
 * Links resting objects with what they stand on, so that they are told when a support is disabled.
 * Each side lists the other without duplicates, which lets a holder release all its supports at
 * once.
 */
#include "destruction/RestSupport.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::RestSupport) {}

namespace Corvane {

RestSupport& RestSupport::Hold(Engine::GameObject& support, IRestingOnSupport& resting) {
    RestSupport* self = support.GetComponent<RestSupport>();
    if (!self) self = &support.AddComponent<RestSupport>();
    if (std::find(self->_resting.begin(), self->_resting.end(), &resting) == self->_resting.end())
        self->_resting.push_back(&resting);
    return *self;
}

void RestSupport::Release(IRestingOnSupport& resting) { std::erase(_resting, &resting); }

void RestSupport::OnDisable() {
    // The list is emptied first, so a listener that calls Release or Hold on this support cannot
    // disturb the loop.
    std::vector<IRestingOnSupport*> resting;
    resting.swap(_resting);
    for (IRestingOnSupport* r : resting) r->OnSupportLost(*this);
}

void HeldSupports::Hold(Engine::GameObject& support, IRestingOnSupport& resting) {
    // A support that is already inactive has no OnDisable to come, so it could not report going
    // away.
    if (!support.ActiveInHierarchy()) return;
    RestSupport& held = RestSupport::Hold(support, resting);
    if (std::find(_supports.begin(), _supports.end(), &held) == _supports.end()) _supports.push_back(&held);
}

void HeldSupports::ReleaseAll(IRestingOnSupport& resting) {
    std::vector<RestSupport*> supports;
    supports.swap(_supports);
    for (RestSupport* s : supports) s->Release(resting);
}

void HeldSupports::Forget(RestSupport& support) { std::erase(_supports, &support); }

}  // namespace Corvane
