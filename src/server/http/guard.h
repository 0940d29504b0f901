#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace server {

/// Counts the open connections of each client address, so that no address holds more than its share of the port.
/// One thread uses it.
class ConnectionGuard {
public:
    /// More than a household of players needs at once.
    static constexpr std::size_t kMostPerAddress = 32;
    /// Below the usual limit of open files.
    static constexpr std::size_t kMostInAll = 900;

    /// `perAddress` false lets every address have all of them.
    explicit ConnectionGuard(bool perAddress) : perAddress_(perAddress) {}

    /// Counts the connection in, or gives false when it must be refused.
    bool Admit(const std::string& address);
    void Leave(const std::string& address);
    std::size_t Count() const { return count_; }

private:
    bool perAddress_;
    std::size_t count_ = 0;
    std::map<std::string, std::size_t> byAddress_;
};

}  // namespace server
