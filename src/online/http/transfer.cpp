/*
 * Performs one HTTP transfer with libcurl and blocks until it has ended. Perform completes a path
 * with the server's URL, and Exchange sets up a curl handle and runs it. Meanwhile curl calls
 * Write, which puts the body into a Sink, and Report, which passes on progress and can abort. A
 * download goes to a partial file that takes its final name only after success.
 */
#include "online/http/transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

#include "online/http/backend.h"

namespace online {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;
constexpr const char* kProtocols = "http,https";

/// Where the answer's body goes.
struct Sink {
    // The bytes that may still come, starting at the options' maxBytes.
    std::size_t room = 0;
    std::string text;
    std::ofstream file;
};

std::size_t Write(char* data, std::size_t, std::size_t size, void* context) {
    Sink& sink = *static_cast<Sink*>(context);
    // Returning less than was offered makes curl fail the transfer. With room for 100 bytes, a
    // first chunk of 60 leaves 40, and a second chunk of 60 is refused.
    if (size > sink.room) return 0;
    sink.room -= size;
    if (sink.file.is_open()) return sink.file.write(data, static_cast<std::streamsize>(size)) ? size : 0;
    sink.text.append(data, size);
    return size;
}

int Report(void* context, curl_off_t toReceive, curl_off_t received, curl_off_t toSend, curl_off_t sent) {
    const auto& onProgress = static_cast<const Transfer*>(context)->onProgress;
    const curl_off_t total = toReceive + toSend;
    // A result other than 0 aborts the transfer. Both directions count together: 100 of 100 bytes
    // sent and 50 of 300 received give 150 / 400 = 0.375.
    return onProgress && !onProgress(total > 0 ? static_cast<float>(received + sent) / static_cast<float>(total) : 0);
}

HttpResponse Exchange(const Transfer& transfer, const std::string& url, Sink& sink) {
    // A static local is initialised exactly once, even when several threads make their first
    // transfer together.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
    for (const auto& [name, value] : transfer.options.headers) {
        const std::string line = name + ": " + value;
        // A line break would let a value add header lines of its own.
        if (line.find_first_of("\r\n") != std::string::npos) return {.error = "A header holds a line break."};
        // Appending returns the head of the same list, so the pointer is released first; otherwise
        // reset would free the list it is about to hold.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    // curl_easy_setopt is variadic and converts nothing, so each value must have the exact type
    // its option reads; hence 1L and long{...}.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };
    if (!SourceAddress().empty()) set(CURLOPT_INTERFACE, SourceAddress().c_str());
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : kProtocols);
    set(CURLOPT_FOLLOWLOCATION, transfer.body ? 0L : 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // A proxy cannot reach this computer's loopback addresses.
    if (const std::string host = HostOf(url); host == "localhost" || host.starts_with("127.")) set(CURLOPT_PROXY, "");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, long{transfer.options.timeoutSeconds});
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, long{transfer.options.timeoutSeconds});
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_WRITEFUNCTION, &Write);
    set(CURLOPT_WRITEDATA, &sink);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &Report);
    set(CURLOPT_XFERINFODATA, &transfer);
    // curl does not copy the body but reads it from `transfer` during the call. The explicit size
    // lets it contain zero bytes.
    if (transfer.body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body->size()));
        set(CURLOPT_POSTFIELDS, transfer.body->data());
    }

    if (const CURLcode result = curl_easy_perform(handle.get()); result != CURLE_OK) {
        // The status stays 0 and a partial body is dropped, also after a cancellation or an
        // oversized answer.
        return {.error = curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // A redirect is not followed for a request with a body, so its 302 comes back as a status
    // without an error.
    return {static_cast<int>(status), std::move(sink.text),
            status >= kFirstErrorStatus ? fmt::format("HTTP status {}", status) : ""};
}

}  // namespace

HttpResponse Transfer::Perform() const {
    const bool onBackend = url.starts_with('/');
    if (onBackend && !Backend::EnsureRunning()) return {.error = "No server is running on this computer."};
    const std::string wholeUrl = onBackend ? Backend::Url() + url : url;
    Sink sink{.room = options.maxBytes};
    if (file.empty()) return Exchange(*this, wholeUrl, sink);

    static std::atomic<int> serial = 0;
    // Process id and serial keep games and threads apart, as in "map.bin.4711-0.part". The file
    // lies beside its target, so the rename stays within one folder.
    const std::filesystem::path partial = fmt::format("{}.{}-{}.part", file.string(), getpid(), serial++);
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    sink.file.open(partial, std::ios::binary);
    // If the file did not open, the empty response counts as Ok, which leads to the error for an
    // unwritable file below.
    HttpResponse response = sink.file ? Exchange(*this, wholeUrl, sink) : HttpResponse();
    // Closing writes out what is still buffered, so a full disk may show only now. The stream is
    // therefore tested after this.
    sink.file.close();
    if (response.Ok()) {
        if (sink.file) std::filesystem::rename(partial, file, failure);
        if (!sink.file || failure) response.error = fmt::format("'{}' cannot be written.", file.string());
    }
    // Clears up after a failure. After a successful rename there is nothing left by that name,
    // which is not an error.
    std::filesystem::remove(partial, failure);
    return response;
}

std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        // An empty host matches neither of Exchange's loopback tests.
        return {};
    }
    std::string result = host;
    curl_free(host);
    return result;
}

// The address that transfers leave from; while it is empty, curl chooses. Transfers read it
// without a lock, so set it before the first one starts.
std::string& SourceAddress() {
    static std::string address;
    return address;
}

}  // namespace online
