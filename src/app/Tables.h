#pragma once

namespace lumi {

/// Tells the engine every template that is opened by its path.
void RegisterTemplates();
/// Tells the engine every scene by its name.
void RegisterScenes();

}  // namespace lumi
