/*
 * Converts a server's description to and from JSON, with one list of fields for both directions.
 */
#include "wire/server_info.h"

#include <nlohmann/json.hpp>

namespace wire {

// A missing key makes `get` throw, which `FromJson` turns into an empty result.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ServerInfo::Endpoint, host, port)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ServerInfo, gameVersion, publicKey, defaultRegion, regions, chat)

std::string ServerInfo::ToJson() const {
    // `replace` puts U+FFFD for ill-formed UTF-8, where the default handler would throw.
    return nlohmann::json(*this).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<ServerInfo> ServerInfo::FromJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text).get<ServerInfo>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace wire
