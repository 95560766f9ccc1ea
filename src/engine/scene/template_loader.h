#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/async/wait.h"
#include "engine/scene/prefab.h"

namespace qs {

/// A template that is loaded. It counts as in use until the last copy of this is dropped.
using LoadedTemplate = std::shared_ptr<const Prefab<Node>>;

/// Templates by name, loaded on demand. Reached through its slot.
class TemplateLoader {
public:
    /// How a load goes; tests change it.
    struct Delivery {
        int frames = 1;
        bool fails = false;
    };

    void Register(std::string key, Prefab<Node> prefab) { entries_[std::move(key)].prefab = std::move(prefab); }

    /// Gives the template a frame or more later. Throws when the load fails or the key is unknown.
    TaskOf<LoadedTemplate> Load(std::string key, CancellationToken token = {});

    /// Whether a load of that key is running or its template is held; read by tests, nothing in the game asks yet.
    bool IsInUse(const std::string& key) const;
    /// For tests, to make a load slow or fail; the game always takes the default.
    void SetDelivery(const std::string& key, Delivery delivery) { entries_[key].delivery = delivery; }

private:
    struct Entry {
        Prefab<Node> prefab;
        Delivery delivery;
        std::weak_ptr<const Prefab<Node>> loaded;
    };

    std::map<std::string, Entry> entries_;
};

}  // namespace qs
