#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

constexpr int kDefaultHttpPort = 24680;
constexpr int kDefaultUdpPort = 24681;
constexpr std::string_view kServerInfoPath = "/server.json";

/// What a server says about itself at `kServerInfoPath`.
struct ServerInfo {
    struct Endpoint {
        /// Empty: the host that answered the request.
        std::string host;
        int port = 0;
    };

    std::string gameVersion;
    /// The account service's key, in the XML form.
    std::string publicKey;
    std::string defaultRegion;
    std::map<std::string, Endpoint> regions;
    Endpoint chat;

    std::string ToJson() const;
    /// Empty when the text is not such a document.
    static std::optional<ServerInfo> FromJson(std::string_view text);
};

}  // namespace wire
