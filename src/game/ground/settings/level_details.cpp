/*
 * Describes the level hand-over asset and fetches it by its fixed name, so callers need no path.
 */
#include "game/ground/settings/level_details.h"

void LevelDetails::Describe(engine::Type<LevelDetails>& type) {
    type.Field("LevelName", &LevelDetails::LevelName).Field("ModPath", &LevelDetails::ModPath);
}

AssetRef<LevelDetails> LevelDetails::Instance() {
    return engine::LoadAsset<LevelDetails>("LevelDetails");
}

REGISTER_ASSET(LevelDetails);
