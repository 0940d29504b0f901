/*
 * Cuts replies into lines and fields without copying: the pieces point into the caller's text,
 * which must outlive them.
 */
#include "wire/account_replies.h"

namespace wire {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The remainder counts even when empty: "a|" gives two pieces, an empty text one.
    pieces.push_back(text);
    return pieces;
}

}  // namespace

std::vector<std::string_view> SplitFields(std::string_view line) {
    return Split(line, '|');
}

std::vector<std::string_view> SplitLines(std::string_view reply) {
    return Split(reply, '\n');
}

}  // namespace wire
