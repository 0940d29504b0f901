#pragma once

#include <optional>

#include "online/http/http.h"

namespace online {

/// One HTTP exchange that blocks until it is over: for background work only.
struct Transfer {
    /// One that starts with "/" is a path on the game's server.
    std::string url;
    HttpOptions options = {};
    /// Makes it a POST.
    std::optional<std::string> body = {};
    /// Takes the answer in place of the response's body.
    std::filesystem::path file = {};
    /// Told the share that is done; returning false ends the transfer.
    std::function<bool(float)> onProgress = {};

    HttpResponse Perform() const;
};

/// Empty when the text is no URL.
std::string HostOf(const std::string& url);

/// The local address that requests leave from; empty lets the system choose. Set it before the first request.
std::string& SourceAddress();

}  // namespace online
