#pragma once

#include "game/ground/events/event_handler.h"
