/*
 * Hands out templates by key after a wait counted in frames; the loader keeps just a weak link to
 * what it gave, so loads share one copy while a caller holds it.
 */
#include "engine/scene/template_loader.h"

namespace qs {

TaskOf<LoadedTemplate> TemplateLoader::Load(std::string key, CancellationToken token) {
    // An unknown key gets an empty entry here, whose empty prefab makes the load throw after the
    // wait.
    const Delivery delivery = entries_[key].delivery;
    co_await Frames(std::max(delivery.frames, 1), token);

    Entry& entry = entries_[key];
    if (delivery.fails || !entry.prefab) throw std::runtime_error("the template \"" + key + "\" could not be loaded");
    LoadedTemplate loaded = entry.loaded.lock();
    if (!loaded) entry.loaded = loaded = std::make_shared<const Prefab<Node>>(entry.prefab);
    co_return loaded;
}

bool TemplateLoader::IsInUse(const std::string& key) const {
    const auto entry = entries_.find(key);
    return entry != entries_.end() && !entry->second.loaded.expired();
}

}  // namespace qs
