/*
 * Parses an HTTP/1.x request out of the bytes received so far, keeping no state between calls:
 * each call starts again from the first byte it is given. A Reading has three outcomes: done with
 * a value, refused with an HTTP status, or neither, which means that more bytes are needed. The
 * order is ReadHead, then FramingOf on its result, then ReadBody on the bytes that begin just
 * after the head. The `bytes` of a finished head or body says how much input it took up, which is
 * where the next part begins.
 */
#include "server/http/request_reader.h"

#include <algorithm>
#include <charconv>

namespace server {
namespace {

constexpr int kBadRequest = 400, kTooLarge = 413, kHeadersTooLarge = 431, kNotImplemented = 501,
              kVersionNotSupported = 505;
// Bounds for the parts of a chunked body that are not content, and so escape the check of chunk
// sizes against maxBytes.
constexpr std::size_t kMaxChunkLineBytes = 1024, kMaxTrailerBytes = 8 * 1024;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 0x7F can be.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Bytes from 0x80 up arrive as large unsigned values and fail the upper bound, so non-ASCII names
// are refused along with blanks and controls.
bool IsTokenCharacter(unsigned char c) {
    return c > ' ' && c < 0x7F &&
           std::string_view("()<>@,;:\\\"/[]?={}").find(static_cast<char>(c)) == std::string_view::npos;
}

/// The line at `offset`, without its line break; nothing when the break has not arrived.
std::optional<std::string_view> LineAt(std::string_view bytes, std::size_t offset, std::size_t& next) {
    // A bare line feed ends a line too; the carriage return before it is optional. `next` is set
    // only when a line is found.
    const std::size_t end = bytes.find('\n', offset);
    if (end == std::string_view::npos) return std::nullopt;
    next = end + 1;
    std::string_view line = bytes.substr(offset, end - offset);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

bool ParseRequestLine(std::string_view line, RequestHead& head, int& refusal) {
    // Splitting at the first and the last blank leaves surplus blanks inside the target, where the
    // check below finds them: "GET /a b HTTP/1.1" gives the target "/a b" and is refused.
    const std::size_t first = line.find(' '), last = line.rfind(' ');
    if (first == std::string_view::npos || first == last) return false;
    head.method = line.substr(0, first);
    head.target = line.substr(first + 1, last - first - 1);
    const std::string_view version = line.substr(last + 1);
    if (head.method.empty() || !std::ranges::all_of(head.method, IsTokenCharacter) || head.target.empty() ||
        head.target.find(' ') != std::string::npos || !version.starts_with("HTTP/")) {
        return false;
    }
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        // The caller presets `refusal` to 400, so only a well-formed line with another version,
        // such as HTTP/2.0, changes it.
        refusal = kVersionNotSupported;
        return false;
    }
    head.isHttp10 = version == "HTTP/1.0";
    return true;
}

std::optional<std::size_t> ParseNumber(std::string_view text, int base) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    // The whole text must be a number: "12x" stops early, and a value too large for size_t sets
    // the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Decodes from the first chunk at every call, and finishes only after the blank line behind the
// trailers. "4\r\nWiki\r\n0\r\n\r\n" gives 4 bytes of content and 14 for `bytes`.
Reading<Body> ReadChunks(std::string_view bytes, std::size_t maxBytes) {
    Body body;
    std::size_t offset = 0, next = 0;
    while (true) {
        const auto line = LineAt(bytes, offset, next);
        if (!line) return {.refusal = bytes.size() - offset > kMaxChunkLineBytes ? kBadRequest : 0};
        const auto size = ParseNumber(Trim(line->substr(0, line->find(';'))), 16);
        if (!size) return {.refusal = kBadRequest};
        // The subtraction cannot wrap, since this check keeps the content within maxBytes. With a
        // limit of 10 and 6 bytes held, a chunk of 5 exceeds the remaining 4 and is refused before
        // its data arrives.
        if (*size > maxBytes - body.content.size()) return {.refusal = kTooLarge};
        // Tiny chunks with long extensions would hold a thousand times the body, and be read again at every turn.
        if (next - body.content.size() > maxBytes + kMaxChunkLineBytes) return {.refusal = kTooLarge};
        offset = next;
        if (*size == 0) break;
        // Waits for the data and its closing line break together, so the comparison below never
        // sees half a break.
        if (bytes.size() < offset + *size + 2) return {};
        body.content.append(bytes.substr(offset, *size));
        offset += *size;
        if (bytes.substr(offset, 2) != "\r\n") return {.refusal = kBadRequest};
        offset += 2;
    }
    // Trailers, which nothing here reads, up to a blank line.
    const std::size_t trailers = offset;
    while (true) {
        const auto line = LineAt(bytes, offset, next);
        if (!line) return {.refusal = bytes.size() - trailers > kMaxTrailerBytes ? kHeadersTooLarge : 0};
        // The check above covers only an unfinished line; this one stops a long run of complete
        // trailers.
        if (next - trailers > kMaxTrailerBytes) return {.refusal = kHeadersTooLarge};
        offset = next;
        if (line->empty()) break;
    }
    body.bytes = offset;
    return {.done = std::move(body)};
}

}  // namespace

std::string RequestHead::Header(std::string_view lowerCaseName) const {
    const auto found = std::ranges::find(headers, lowerCaseName, &std::pair<std::string, std::string>::first);
    return found == headers.end() ? "" : found->second;
}

// Tells an absent header from an empty one, and reveals duplicates, neither of which Header can
// do.
std::size_t RequestHead::Count(std::string_view lowerCaseName) const {
    return std::ranges::count(headers, lowerCaseName, &std::pair<std::string, std::string>::first);
}

Reading<RequestHead> ReadHead(std::string_view bytes, const HeadLimits& limits) {
    RequestHead head;
    std::size_t offset = 0, next = 0;
    // Blank lines before a request are allowed, and count towards its size.
    std::optional<std::string_view> line;
    while ((line = LineAt(bytes, offset, next)) && line->empty()) offset = next;
    const auto tooLarge = [&] {
        // Applies only while the head is incomplete. Once it is complete, `bytes` may also hold
        // the body, so the later checks measure `next` instead.
        return bytes.size() > limits.maxBytes ? Reading<RequestHead>{.refusal = kHeadersTooLarge}
                                              : Reading<RequestHead>{};
    };
    if (!line) return tooLarge();
    int refusal = kBadRequest;
    if (!ParseRequestLine(*line, head, refusal)) return {.refusal = refusal};
    while (true) {
        offset = next;
        if (offset > limits.maxBytes) return {.refusal = kHeadersTooLarge};
        line = LineAt(bytes, offset, next);
        if (!line) return tooLarge();
        if (line->empty()) break;
        // Tested before adding, so exactly maxHeaders headers are accepted and one more is
        // refused.
        if (head.headers.size() == limits.maxHeaders) return {.refusal = kHeadersTooLarge};
        const std::size_t colon = line->find(':');
        const std::string_view name = line->substr(0, colon);
        // A folded line or a blank before the colon is how one request is smuggled inside another.
        if (colon == std::string_view::npos || name.empty() || !std::ranges::all_of(name, IsTokenCharacter))
            return {.refusal = kBadRequest};
        head.headers.emplace_back(Lower(name), Trim(line->substr(colon + 1)));
    }
    if (next > limits.maxBytes) return {.refusal = kHeadersTooLarge};
    head.bytes = next;
    return {.done = std::move(head)};
}

Reading<BodyFraming> FramingOf(const RequestHead& head) {
    const std::size_t lengths = head.Count("content-length"), codings = head.Count("transfer-encoding");
    // Two lengths, or a length beside a coding, leave the end of the body ambiguous, so the
    // request is refused rather than one of them chosen.
    if (lengths > 1 || codings > 1 || (lengths > 0 && codings > 0)) return {.refusal = kBadRequest};
    if (codings > 0) {
        // Only a lone "chunked" in any case passes; a list such as "gzip, chunked" answers 501.
        if (Lower(head.Header("transfer-encoding")) != "chunked") return {.refusal = kNotImplemented};
        return {.done = BodyFraming{BodyFraming::Chunked}};
    }
    if (lengths == 0) return {.done = BodyFraming{}};
    const std::string text = head.Header("content-length");
    const auto length = ParseNumber(text, 10);
    if (!length || !std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); }))
        return {.refusal = kBadRequest};
    return {.done = BodyFraming{BodyFraming::Length, *length}};
}

Reading<Body> ReadBody(std::string_view bytes, const BodyFraming& framing, std::size_t maxBytes) {
    switch (framing.kind) {
        case BodyFraming::None:
            return {.done = Body{}};
        case BodyFraming::Length:
            // Judged by the announced length, before waiting for the bytes, so an oversized body
            // is refused at once.
            if (framing.length > maxBytes) return {.refusal = kTooLarge};
            if (bytes.size() < framing.length) return {};
            return {.done = Body{std::string(bytes.substr(0, framing.length)), framing.length}};
        case BodyFraming::Chunked:
            return ReadChunks(bytes, maxBytes);
    }
    return {.refusal = kBadRequest};
}

std::string DecodePath(std::string_view path) {
    std::string decoded;
    for (std::size_t index = 0; index < path.size(); ++index) {
        unsigned value = 0;
        // Needs two characters after the percent sign. A malformed or cut-off escape such as "%zz"
        // or "%2" is kept literally.
        if (path[index] == '%' && index + 2 < path.size()) {
            const auto [end, error] = std::from_chars(path.data() + index + 1, path.data() + index + 3, value, 16);
            // Both digits must have been used: "%4g" parses as 4 but stops one short, so it stays
            // as written.
            if (error == std::errc() && end == path.data() + index + 3) {
                decoded.push_back(static_cast<char>(value));
                // Skips the two digits, and the loop steps past the percent sign. Decoded output
                // is not scanned again, so "%252F" becomes "%2F" and not a slash.
                index += 2;
                continue;
            }
        }
        decoded.push_back(path[index]);
    }
    return decoded;
}

}  // namespace server
