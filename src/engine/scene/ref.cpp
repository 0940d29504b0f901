/*
 * Gives each entity an instance number and a generation slot by which weak references tell whether
 * it still lives. Expire raises the counter, so Lifetimes copied earlier stop matching, and then
 * offers the slot for reuse.
 */
#include "engine/scene/ref.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

/// Generation counters, which are reused but never freed: a Ref may outlive everything else.
struct Slots {
    // A deque, because growing it at the end leaves the addresses held by Lifetimes valid.
    std::deque<std::uint32_t> generations;
    std::vector<std::uint32_t*> unused;
    int lastInstanceId = 0;
};

Slots& AllSlots() {
    static Slots* slots = new Slots;
    return *slots;
}

}  // namespace

Entity::Entity() : instanceId_(++AllSlots().lastInstanceId) {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) slots.unused.push_back(&slots.generations.emplace_back(1));
    life_ = {slots.unused.back(), *slots.unused.back()};
    slots.unused.pop_back();
}

Entity::~Entity() {
    Expire();
}

void Entity::Expire() {
    // A second call stops here; otherwise the slot would be listed twice and shared by two
    // entities.
    if (!life_.Alive()) return;
    auto* slot = const_cast<std::uint32_t*>(life_.slot);
    ++*slot;
    AllSlots().unused.push_back(slot);
}

void ThrowMissingReference(const char* where) {
    const std::string signature = where;
    const auto start = signature.find("T = ");
    // In "[with T = Cat]" the match starts at 6, so 14 - 6 - 5 = 3 characters from 10 on give
    // "Cat", without the bracket.
    const std::string type =
        start == signature.npos ? "target" : signature.substr(start + 4, signature.size() - start - 5);
    throw std::logic_error("used a reference to a missing or destroyed " + type);
}

}  // namespace engine
