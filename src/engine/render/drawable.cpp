#include "engine/render/drawable.h"

namespace qs {
namespace {

/// Entries leave in `OnDisable`, so none outlives its component.
struct ActiveDrawables : std::vector<Drawable*> {};

}  // namespace

void Drawable::DrawAll(DrawList& list) {
    for (const Drawable* drawable : Slot<ActiveDrawables>()) drawable->Draw(list);
}

void Drawable::OnEnable() {
    auto& active = Slot<ActiveDrawables>();
    index_ = active.size();
    active.push_back(this);
}

void Drawable::OnDisable() {
    auto& active = Slot<ActiveDrawables>();
    active[index_] = active.back();
    active[index_]->index_ = index_;
    active.pop_back();
}

}  // namespace qs
