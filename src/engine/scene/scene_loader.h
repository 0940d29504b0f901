#pragma once

namespace engine {

/// Carries on with the scene load that was asked for, if any. The World calls it at the end of each frame.
void AdvanceSceneLoad();
void ResetSceneLoader();

}  // namespace engine
