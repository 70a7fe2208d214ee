#pragma once
// A tab is built whole before its components start: their OnCreate and OnEnable see the wiring the
// builder sets after adding them, whether or not the caller has a build scope of its own open.

#include "platform/core/World.h"

namespace content {

class BuildScope {
  public:
    BuildScope() { platform::World::Current().BeginBuild(); }
    ~BuildScope() { platform::World::Current().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace content
