#pragma once

/// Opens the game's first scene.
void StartGame();
