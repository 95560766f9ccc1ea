#pragma once

#include <functional>

#include "engine/scene/scene.h"

namespace qs {

/// A template: a function that builds a fresh copy under a parent and returns its main component, or its node.
template <class T>
using Prefab = std::function<T&(Node& parent)>;

/// Runs a template, or any function like one. What it builds wakes only once it is whole.
template <class Build, class... Args>
decltype(auto) Instantiate(const Build& build, Node& parent, Args&&... args) {
    const BuildScope scope;
    return build(parent, std::forward<Args>(args)...);
}

/// The node of a component, or the node itself, for code that takes either.
inline Node& NodeOf(Node& node) { return node; }
inline Node& NodeOf(const Component& component) { return component.node(); }

}  // namespace qs
