/*
 * Runs the interface of a world: layout, touch dispatch and drawing. BeginFrame lays out the
 * canvases and then routes touches, and AfterLateUpdate lays them out again before drawing. Hit
 * tests and the renderer share CollectDrawItems, so what is drawn last is hit first. Each touch
 * has a record in _pointers that carries its press and drag targets from one frame to the next.
 * Overlay canvases are drawn by Render, the others when their camera has finished.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIRenderer.h"

namespace Engine {

namespace {

// Movement (pixels) after which a press becomes a drag; scaled with the screen so it is the same on every phone.
float DragThreshold() { return std::max(8.0f, static_cast<float>(Screen::Height()) * 0.01f); }

// Climbs from `from` towards the root and returns the first active component that implements H.
// `owner` receives the object it sits on and is left untouched when none is found.
template <class H>
H* FindHandler(GameObject* from, GameObject** owner = nullptr) {
    for (GameObject* o = from; o; o = o->GetParent()) {
        for (const auto& c : o->GetComponents()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (H* h = dynamic_cast<H*>(c.get())) {
                if (owner) *owner = o;
                return h;
            }
        }
    }
    return nullptr;
}

// Unlike FindHandler this does not climb, so later events stay with the object that took the
// press. The active check is repeated because that object may have been switched off since.
template <class H>
H* HandlerOn(GameObject* o) {
    if (!o || !o->ActiveInHierarchy()) return nullptr;
    for (const auto& c : o->GetComponents())
        if (c->IsActiveAndEnabled())
            if (H* h = dynamic_cast<H*>(c.get())) return h;
    return nullptr;
}

// Reconciles `o` and its active descendants top down. `parentRect` is the rectangle of the parent's rect
// transform (nullptr when it has none), so each object's rectangle is worked out once per pass instead of once
// for each of its descendants. Only objects with a layout controller look at their components one by one.
void SyncTree(GameObject& o, const Rect* parentRect) {
    RectTransform* rt = o.GetComponent<RectTransform>();
    // The order matters: the object's own rectangle first, then its layout controllers, which may
    // move children, and the children last.
    if (rt) rt->ForceUpdate(parentRect);
    if (o.GetComponent<LayoutController>())
        for (const auto& c : o.GetComponents())
            if (c->IsActiveAndEnabled())
                if (auto* l = dynamic_cast<LayoutController*>(c.get())) l->ApplyLayout();
    Rect rect;
    // Worked out after ApplyLayout, so a size the controller gave its own object is what the
    // children see.
    if (rt) rect = rt->RectWithin(parentRect ? parentRect->size : glm::vec2(0.0f));
    for (const auto& child : o.GetChildren())
        if (child->ActiveBelowActiveParent()) SyncTree(*child, rt ? &rect : nullptr);
}

// Lists parents before children and siblings in order, which is back to front. `alpha` and `clip`
// are passed by value, so a change reaches descendants but not siblings.
void Collect(GameObject& o, float alpha, int clip, std::vector<UIDrawItem>& items, std::vector<RectTransform*>& clips,
             bool root) {
    if (!o.ActiveInHierarchy()) return;
    std::vector<CanvasGroup*> groups;
    o.GetComponents(groups);
    // Group alphas multiply down the tree: 0.5 above and 0.4 here give 0.2, or 0.4 when the group
    // ignores its parents.
    for (CanvasGroup* g : groups)
        if (g->IsEnabled()) alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    // A nested canvas with its own sorting would go here; nested canvases draw in place.
    (void)root;
    std::vector<Graphic*> graphics;
    o.GetComponents(graphics);
    for (Graphic* g : graphics)
        if (g->IsActiveAndEnabled()) items.push_back({g, alpha, clip});
    // Checked after the object's own graphics are listed, so a mask clips its descendants but not
    // itself. `clip` is an index into `clips`, and -1 means unclipped.
    if (RectMask* m = o.GetComponent<RectMask>(); m && m->IsEnabled()) {
        clips.push_back(o.GetComponent<RectTransform>());
        clip = static_cast<int>(clips.size()) - 1;
    }
    for (const auto& child : o.GetChildren()) Collect(*child, alpha, clip, items, clips, false);
}

}  // namespace

UISystem::UISystem() {
    // Missing fonts are reported when the interface starts, not as blank labels later.
    std::string fontError;
    if (!FontLibrary::Get().Initialize(&fontError)) Log::Error(fontError);
    // The event is shared by all worlds, so OnCameraRendered has to filter out calls meant for
    // another system.
    _afterCamera = RenderSystem::AfterCamera().Subscribe([this](World& w, Camera& c) { OnCameraRendered(w, c); });
}

UISystem::~UISystem() = default;

// May be called repeatedly: a world that already has the system gets the existing one back.
UISystem& UISystem::Install(World& world) {
    if (UISystem* s = world.GetSystem<UISystem>()) return *s;
    return world.AddSystem<UISystem>();
}

UISystem* UISystem::Find(const World& world) { return world.GetSystem<UISystem>(); }

// Returns the active root canvases of this world from back to front. Drawing uses this order and
// RaycastAll reverses it.
std::vector<Canvas*> UISystem::RootCanvases(const World& world) const {
    // Each key worked out once: the comparisons asked every canvas for it again and again, twice a frame.
    struct Keyed {
        double key;
        int id;
        Canvas* canvas;
    };
    std::vector<Keyed> keyed;
    for (Canvas* c : Canvas::All())
        if (&c->GetWorld() == &world && c->IsActiveAndEnabled() && c->IsRootCanvas())
            keyed.push_back({c->SortKey(), c->GetInstanceID(), c});
    // std::sort is not stable, so equal keys fall back to the instance id. Keys 1, 0, 1 with ids
    // 7, 9, 3 come out as ids 9, 3, 7.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.key != b.key ? a.key < b.key : a.id < b.id;
    });
    std::vector<Canvas*> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.canvas);
    return out;
}

void UISystem::Layout(World& world) {
    for (Canvas* c : RootCanvases(world)) {
        c->UpdateRootLayout();
        GameObject& root = c->GetGameObject();
        if (!root.ActiveInHierarchy()) continue;
        const RectTransform* own = root.GetComponent<RectTransform>();
        // The canvas may have no parent rectangle, in which case SyncTree gets null. The optional
        // must outlive that call, since a pointer into it is passed.
        const std::optional<Rect> parent = own ? own->ParentArea() : std::nullopt;
        SyncTree(root, parent ? &*parent : nullptr);
    }
}

void UISystem::CollectDrawItems(Canvas& root, std::vector<UIDrawItem>& items, std::vector<RectTransform*>& clips) {
    Collect(root.GetGameObject(), 1.0f, -1, items, clips, true);
}

// Walks canvases and their items in reverse, so hits.front() is the topmost element under the
// point. Callers depend on that order.
std::vector<UIRaycastHit> UISystem::RaycastAll(World& world, glm::vec2 screen) {
    std::vector<UIRaycastHit> hits;
    const std::vector<Canvas*> canvases = RootCanvases(world);
    std::vector<UIDrawItem> items;
    std::vector<RectTransform*> clips;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        const Camera* cam = canvas.EventCamera();
        if (cam && !cam->IsActiveAndEnabled()) continue;
        items.clear();
        clips.clear();
        CollectDrawItems(canvas, items, clips);
        // Caches one mask test per clip: -1 is untested, 0 is outside and 1 is inside. Many
        // elements under one mask then cost a single test.
        std::vector<int> clipOk(clips.size(), -1);
        for (auto g = items.rbegin(); g != items.rend(); ++g) {
            Graphic& gr = *g->graphic;
            if (!gr.raycastTarget || !CanvasGroup::AllowsRaycasts(gr.GetGameObject())) continue;
            glm::vec2 local;
            if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(gr.GetRectTransform(), screen, cam, local))
                continue;
            if (!gr.HitTest(local)) continue;
            if (g->clip >= 0) {
                int& ok = clipOk[static_cast<size_t>(g->clip)];
                if (ok < 0) ok = RectTransformUtility::RectangleContainsScreenPoint(*clips[static_cast<size_t>(g->clip)], screen, cam);
                if (!ok) continue;
            }
            hits.push_back({&gr, &canvas, cam});
        }
    }
    return hits;
}

void UISystem::BeginFrame(World& world) {
    // Layout comes first so that touches are tested against current rectangles.
    Layout(world);
    ProcessTouches(world);
}

// Picks up whatever moved during the update, so drawing does not use the rectangles from the start
// of the frame.
void UISystem::AfterLateUpdate(World& world) { Layout(world); }

// Stays valid through the frame in which the touch ends, because records are dropped only once the
// touch is no longer reported. An unknown finger gives false.
bool UISystem::WasTouchTaken(int fingerId) const {
    for (const Pointer& p : _pointers)
        if (p.data.pointerId == fingerId) return p.taken;
    return false;
}

GameObject* UISystem::GetSelected() const { return _selected.Get(); }
void UISystem::SetSelected(GameObject* object) { _selected = object; }

void UISystem::ProcessTouches(World& world) {
    for (const Touch& t : Input::Touches()) {
        auto it = std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.data.pointerId == t.fingerId; });
        if (t.phase == TouchPhase::Began) {
            // Finger ids can be reused, so a leftover record must go or later lookups would find
            // the old press.
            if (it != _pointers.end()) _pointers.erase(it);
            Pointer p;
            p.data.pointerId = t.fingerId;
            p.data.position = p.data.pressPosition = t.position;
            // A filtered touch is marked taken but has no hits, so it reaches neither an element
            // nor onUntakenTouch.
            const bool filtered = _filter && _filter(t.position);
            std::vector<UIRaycastHit> hits = filtered ? std::vector<UIRaycastHit>{} : RaycastAll(world, t.position);
            p.taken = filtered || !hits.empty();
            if (!hits.empty()) {
                GameObject* hit = &hits.front().graphic->GetGameObject();
                p.data.hit = hit;
                p.data.eventCamera = hits.front().eventCamera;
                // As elsewhere: the press goes to the nearest down handler, or failing that the nearest click handler;
                // up and click go to the object that took the press.
                GameObject* downOwner = nullptr;
                IPointerDownHandler* down = FindHandler<IPointerDownHandler>(hit, &downOwner);
                GameObject* clickOwner = nullptr;
                FindHandler<IPointerClickHandler>(hit, &clickOwner);
                // A press on a label inside a button climbs to the button, which becomes
                // pointerPress even if it handles clicks alone.
                p.data.pointerPress = downOwner ? downOwner : clickOwner;
                GameObject* dragOwner = nullptr;
                FindHandler<IDragHandler>(hit, &dragOwner);
                p.data.pointerDrag = dragOwner;
                // Stored before the handler runs, so WasTouchTaken already answers correctly from
                // inside OnPointerDown, and the handler edits the stored data instead of the local
                // copy.
                _pointers.push_back(p);
                if (down) down->OnPointerDown(_pointers.back().data);
            } else {
                _pointers.push_back(p);
            }
            if (!_pointers.back().taken) onUntakenTouch.Raise(t);
            continue;
        }
        if (it == _pointers.end()) continue;
        Pointer& p = *it;
        PointerEventData& e = p.data;
        // Must be taken before the position is overwritten, or it would be zero.
        e.delta = t.position - e.position;
        e.position = t.position;
        if (!p.taken) {
            onUntakenTouch.Raise(t);
            continue;
        }
        if (t.phase == TouchPhase::Moved) {
            // Distance is measured from the press point, not from the last move, so slow drags
            // count too. A screen 2400 high needs 24 pixels; one 600 high needs the minimum of 8.
            if (!e.dragging && e.pointerDrag && glm::length(e.position - e.pressPosition) >= DragThreshold()) {
                e.dragging = true;
                // Once a drag begins, the release can no longer be a click, even back over the
                // same element.
                e.eligibleForClick = false;
                if (auto* h = HandlerOn<IBeginDragHandler>(e.pointerDrag)) h->OnBeginDrag(e);
            }
            // The move that starts the drag falls through to here, so OnBeginDrag is followed by
            // OnDrag in the same step.
            if (e.dragging)
                if (auto* h = HandlerOn<IDragHandler>(e.pointerDrag)) h->OnDrag(e);
            continue;
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            GameObject* press = e.pointerPress && e.pointerPress->ActiveInHierarchy() ? e.pointerPress : nullptr;
            if (press)
                if (auto* h = HandlerOn<IPointerUpHandler>(press)) h->OnPointerUp(e);
            // A cancelled touch still gets its up event above, but no click.
            if (t.phase == TouchPhase::Ended && press && e.eligibleForClick) {
                // A tap counts only when it is released over the element that took it.
                std::vector<UIRaycastHit> hits = RaycastAll(world, t.position);
                GameObject* owner = nullptr;
                if (!hits.empty()) FindHandler<IPointerClickHandler>(&hits.front().graphic->GetGameObject(), &owner);
                // Compares the owners of the click handler, not the graphics hit, so sliding from
                // a button's icon to its label still counts.
                if (owner == press)
                    if (auto* h = HandlerOn<IPointerClickHandler>(press)) h->OnPointerClick(e);
            }
            if (e.dragging && e.pointerDrag && e.pointerDrag->ActiveInHierarchy())
                if (auto* h = HandlerOn<IEndDragHandler>(e.pointerDrag)) h->OnEndDrag(e);
            // The record outlives this event, so its object pointers are cleared before those
            // objects can be destroyed.
            e.pointerPress = e.pointerDrag = e.hit = nullptr;
        }
    }
    // Touches that ended in an earlier frame are no longer reported.
    std::erase_if(_pointers, [](const Pointer& p) {
        for (const Touch& t : Input::Touches())
            if (t.fingerId == p.data.pointerId) return false;
        return true;
    });
}

void UISystem::Render(World& world) {
    if (!HasGLContext()) return;
    const glm::vec4 viewport(0, 0, Screen::Width(), Screen::Height());
    for (Canvas* c : RootCanvases(world))
        if (c->EffectiveMode() == RenderMode::ScreenSpaceOverlay) DrawCanvas(*c, nullptr, viewport, false);
}

void UISystem::OnCameraRendered(World& world, Camera& camera) {
    // Skips cameras of other worlds, since each system is told about all of them.
    if (!HasGLContext() || UISystem::Find(world) != this) return;
    const glm::vec4 viewport = camera.PixelRect();
    for (Canvas* c : RootCanvases(world)) {
        const RenderMode mode = c->EffectiveMode();
        // A screen-space canvas belongs to one camera, while a world-space canvas is drawn by each
        // camera whose mask includes its layer.
        if (mode == RenderMode::ScreenSpaceCamera && c->worldCamera == &camera) DrawCanvas(*c, &camera, viewport, false);
        else if (mode == RenderMode::WorldSpace && camera.cullingMask.Contains(c->GetGameObject().GetLayer()))
            DrawCanvas(*c, &camera, viewport, c->depthTest);
    }
}

void UISystem::DrawCanvas(Canvas& root, const Camera* camera, glm::vec4 viewport, bool depthTest) {
    // Created on the first draw. Both callers have checked for a GL context by then.
    if (!_renderer) _renderer = std::make_unique<UIRenderer>();
    _renderer->Draw(root, camera, viewport, depthTest);
}

}  // namespace Engine
