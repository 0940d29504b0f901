#pragma once

#include <string>
#include <string_view>

namespace wire {

/// The text with every byte that is not part of a well-formed UTF-8 sequence replaced by U+FFFD, so that what a client
/// names reaches logs, lists and other players as readable text. Overlong forms and surrogates count as ill-formed.
std::string ValidUtf8(std::string_view text);

}  // namespace wire
