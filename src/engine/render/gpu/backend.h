#pragma once

#include <filament/Engine.h>
#include <filament/IndexBuffer.h>
#include <filament/RenderTarget.h>
#include <filament/Texture.h>
#include <filament/VertexBuffer.h>

#include "engine/render/gpu/device.h"

/// What the files of this folder share and nothing else may see.
namespace engine::gpu {

/// The open device's engine, or none.
filament::Engine* Backend();
/// Counts the times a device was opened; resources of an earlier one went with it.
int BackendGeneration();

struct Mesh::State {
    int generation = BackendGeneration();
    filament::VertexBuffer* vertices = nullptr;
    filament::IndexBuffer* indices = nullptr;
};

struct Image::State {
    int generation = BackendGeneration();
    filament::Texture* texture = nullptr;
    filament::Texture* depth = nullptr;
    filament::RenderTarget* target = nullptr;
};

/// The compiled programs, in the order of Program. Defined in a file that the build writes.
std::span<const std::span<const std::uint8_t>> ProgramPackages();

}  // namespace engine::gpu
