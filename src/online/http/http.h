#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace online {

struct Transfer;

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
    /// 0 when no answer came; 200 for a local file that was read.
    int status = 0;
    std::string body;
    /// Empty on success. Set for a failed connection and for a status of 400 or more.
    std::string error;

    bool Ok() const { return error.empty(); }
    bool IsConnectionError() const { return !Ok() && status == 0; }
};

/// A running request. In a routine: `auto request = Http::Get(url); co_await request.Finished();`. Dropping the handle
/// does not stop it.
class HttpRequest {
public:
    bool IsDone() const { return state_->done; }
    /// 0 to 1; 0 while the size is unknown.
    float Progress() const { return state_->progress; }
    /// Empty until it is done.
    const HttpResponse& Response() const { return state_->response; }
    engine::Wait Finished() const;
    /// Calls back on the main thread when it is done (at once if it is), unless the owner is gone by then.
    const HttpRequest& Then(const engine::Entity& owner, std::function<void(const HttpResponse&)> callback) const;
    /// For a caller that lives as long as the World.
    const HttpRequest& Then(std::function<void(const HttpResponse&)> callback) const;
    /// It then finishes soon, with an error.
    void Cancel() const { state_->cancelled = true; }

private:
    friend class Http;

    struct State {
        std::atomic<float> progress = 0.0f;
        std::atomic<bool> cancelled = false;
        bool done = false;
        HttpResponse response;
        std::vector<std::function<void(const HttpResponse&)>> callbacks;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

struct HttpOptions {
    HttpFields headers = {};
    /// For connecting, and for any stretch without progress.
    int timeoutSeconds = 10;
    std::size_t maxBytes = 256 * 1024 * 1024;
};

/// HTTP and HTTPS requests on a background thread. A URL that starts with "/" is a path on the game's server (see
/// Backend), which is started first if it is the local one. Other schemes are refused, so that a URL from outside can
/// never read a file.
class Http {
public:
    Http() = delete;

    static HttpRequest Get(std::string url, HttpOptions options = {});
    /// Posts the fields URL-encoded.
    static HttpRequest PostForm(std::string url, const HttpFields& fields, HttpOptions options = {});
    static HttpRequest Post(std::string url, std::string contentType, std::string body, HttpOptions options = {});
    /// Writes the body to `file`, which appears only when the download is whole.
    static HttpRequest Download(std::string url, std::filesystem::path file, HttpOptions options = {});
    static HttpRequest ReadLocalFile(std::filesystem::path file);

    static std::string Escape(std::string_view text);

private:
    static HttpRequest Start(std::function<HttpResponse(HttpRequest::State&)> work);
    static HttpRequest Start(Transfer transfer);
};

}  // namespace online
