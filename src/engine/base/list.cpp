/*
 * Keeps the throw outside the template, so that list.h needs neither fmt nor <stdexcept>.
 */
#include "engine/base/list.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

void ThrowBadIndex(long index, long count) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, count));
}

}  // namespace engine
