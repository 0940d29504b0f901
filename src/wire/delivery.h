#pragma once

namespace wire {

enum class Delivery {
    /// Once and in order.
    Reliable,
    /// It may be lost, but never arrives after a newer one.
    Latest,
};

}  // namespace wire
