#pragma once

namespace engine::ui {

/// Replaces the draw lists' contents with the UI as it stands. The main loop does this for every frame that is drawn.
void FillDrawLists();

}  // namespace engine::ui
