#include "engine/app/run.h"
#include "game/start.h"

int main(int argc, char** argv) {
    return engine::RunGame(argc, argv, &StartGame);
}
