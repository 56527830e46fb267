/*
 * Keeps the object tree consistent while objects are activated, re-parented, reordered and given
 * components. One unique_ptr owns each object, held in its parent's child list or, for a root, in
 * its scene's root list, so a move hands that pointer over. Changing the active flag or the parent
 * is followed by a world refresh of the subtree.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string name)
    : _world(&world), _name(std::move(name)), _transform(this) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it points at.
    _children.clear();
    _components.clear();
}

void GameObject::SetLayer(int layer) { _layer = std::clamp(layer, 0, 31); }

bool GameObject::ActiveInHierarchy() const {
    // A set _building flag on an ancestor also counts as inactive, so a half-built tree stays
    // asleep.
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf || o->_building) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _world->RefreshTree(*this);
}

Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->_parent) o = o->_parent;
    return o->_scene;
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component, uint8_t hooks) {
    Component& c = *component;
    c._gameObject = this;
    c._transform = &_transform;
    c._hooks = hooks;
    _components.push_back(std::move(component));
    // Failed look-ups are remembered too, so without this GetComponent could keep returning
    // nullptr for the type just added.
    ForgetLookups();
    if (ActiveInHierarchy()) {
        c._awoken = true;
        c.Awake();
        _world->RefreshComponent(c);
    }
    return c;
}

GameObject* GameObject::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    // An empty path yields this object. For "Body/Head" the first pass matches a child "Body" and
    // leaves "Head"; among equal names the first sibling wins, with no backtracking.
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->_children)
            if (child->_name == part) {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // The walk starts at the new parent itself, so parenting an object to itself is refused too.
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this) {
            Log::Error("SetParent: '" + _name + "' cannot become a child of its own descendant");
            return;
        }
    // Pose and scene are read before Detach, while the old ancestor chain still applies.
    glm::vec3 position = _transform.GetPosition();
    glm::quat rotation = _transform.GetRotation();
    glm::vec3 scale = _transform.GetLossyScale();
    Scene* scene = GetScene();
    std::unique_ptr<GameObject> self = _world->Detach(*this);
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
    } else {
        _scene = scene ? scene : _world->GetActiveScene();
        _scene->_roots.push_back(std::move(self));
    }
    _transform.MarkDirty();
    if (worldPositionStays) {
        glm::vec3 parentScale = parent ? parent->_transform.GetLossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent scale of 4 gives a local 0.5; the floor avoids
        // dividing by zero.
        _transform._localScale = scale / glm::max(parentScale, glm::vec3(1e-6f));
        _transform.SetPositionAndRotation(position, rotation);
    }
    _world->RefreshTree(*this);
}

int GameObject::GetSiblingIndex() const {
    const auto& list = _parent ? _parent->_children : GetScene()->_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : GetScene()->_roots;
    int from = GetSiblingIndex();
    if (from < 0) return;
    // The target is an index in the list after removal: moving A to 2 in A, B, C gives B, C, A.
    // Clamping lets SetAsLastSibling pass a huge index.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

std::string GameObject::GetPath() const {
    // The root's own name is included, whereas Find starts with a child's name.
    return _parent ? _parent->GetPath() + "/" + _name : _name;
}

void GameObject::ResetStartInChildren() {
    for (const auto& c : _components) c->ResetStart();
    for (const auto& child : _children) child->ResetStartInChildren();
}

}  // namespace Engine
