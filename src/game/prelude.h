#pragma once

#include "engine/engine.h"

// The engine names that nearly every game file uses, without their namespace.
using engine::AssetRef;
using engine::Color;
using engine::Event;
using engine::List;
using engine::Object;
using engine::Quaternion;
using engine::Ref;
using engine::Routine;
using engine::Vector2;
using engine::Vector3;
namespace Log = engine::Log;
namespace Time = engine::Time;
