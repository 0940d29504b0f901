#pragma once

/// Lowers the defaults of the graphics settings where no graphics card draws the game, so that a first run is smooth.
/// Call it before reading them; stored choices are not touched.
void FitGraphicsDefaultsToDevice();
