#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

/// The request line and the headers of an HTTP/1 request.
struct RequestHead {
    std::string method, target;
    bool isHttp10 = false;
    /// In order, with lower-case names.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Of the head, its blank line included.
    std::size_t bytes = 0;

    /// The first of that name; empty when there is none.
    std::string Header(std::string_view lowerCaseName) const;
    std::size_t Count(std::string_view lowerCaseName) const;
};

/// What a head may be. A request past them is a refusal: nothing that a game sends comes near.
struct HeadLimits {
    std::size_t maxBytes = 16 * 1024;
    std::size_t maxHeaders = 64;
};

/// Reading a head or a body from the bytes received so far: done, a refusal with its status, or neither (more bytes
/// are needed).
template <class T>
struct Reading {
    std::optional<T> done = std::nullopt;
    int refusal = 0;

    bool NeedsMore() const { return !done && refusal == 0; }
};

/// Reads the head at the front of `bytes`. Refuses an oversized or malformed head, or one with too many headers, as
/// soon as the bytes show it.
Reading<RequestHead> ReadHead(std::string_view bytes, const HeadLimits& limits = {});

/// How the body's end is told.
struct BodyFraming {
    enum Kind { None, Length, Chunked } kind = None;
    std::size_t length = 0;
};

/// Refuses two lengths, a length beside chunks, and codings other than chunked.
Reading<BodyFraming> FramingOf(const RequestHead& head);

/// A body and the bytes that it took.
struct Body {
    std::string content;
    std::size_t bytes = 0;
};

/// Reads a body of that framing from the front of `bytes`. One that is, or says it will be, larger than `maxBytes`
/// is refused at once, and so are chunks whose framing takes more than that beside them.
Reading<Body> ReadBody(std::string_view bytes, const BodyFraming& framing, std::size_t maxBytes);

/// %XX escapes become bytes; a broken escape stays as it is. '+' stays too.
std::string DecodePath(std::string_view path);

}  // namespace server
