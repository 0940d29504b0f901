#include "game/start.h"

#include "game/prelude.h"

void StartGame() {
    for (const char* scene : {"Login", "MainMenu"}) {
        if (engine::SceneExists(scene)) return engine::LoadScene(scene);
    }
}
