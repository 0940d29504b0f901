#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <vector>

#include "wire/value.h"

namespace wire {

/// What a room replays to a player who joins late, in order, with an account of whose it is.
class RoomCache {
public:
    static constexpr std::size_t kMaxBytesPerActor = 2 << 20;
    static constexpr std::size_t kMaxBytes = 8 << 20;
    /// For what leavers leave behind. Masters have an allowance of their own, so nobody else can crowd them out.
    static constexpr std::size_t kMaxOrphanBytes = 2 << 20;
    /// For all the rooms of the process together, so that many rooms each below their limit cannot exhaust it.
    static constexpr std::size_t kMaxProcessBytes = 128 << 20;

    enum class Type { Event, Call, Instantiation, Destruction, Takeover };

    struct Item {
        Type type = Type::Event;
        int sender = 0;
        bool senderWasMaster = false;
        int view = 0;
        /// It outlives its sender.
        bool lasting = false;
        Bytes message;
    };

    RoomCache() = default;
    RoomCache(RoomCache&& other) noexcept;
    RoomCache& operator=(RoomCache&&) = delete;
    /// Gives its share of the process's allowance back.
    ~RoomCache();

    const std::vector<Item>& Items() const { return items_; }
    /// What every room of the process holds.
    static std::size_t ProcessBytes() { return processBytes_; }

    /// Returns the actor who must go because the cache is over a limit, or 0. That is always its largest holder.
    [[nodiscard]] int Add(Item item);
    void RemoveIf(const std::function<bool(const Item&)>& test);
    /// Takes over the items that a leaver still has, if they fit.
    [[nodiscard]] bool Adopt(int actor);

private:
    static std::size_t CostOf(const Item& item);
    std::size_t& AccountOf(const Item& item);

    static inline std::atomic<std::size_t> processBytes_ = 0;

    std::vector<Item> items_;
    /// All of it, as counted against the process's allowance.
    std::size_t bytes_ = 0;
    std::map<int, std::size_t> bytesByActor_;
    std::size_t orphanBytes_[2] = {};
};

}  // namespace wire
