#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Makes text that a player wrote show as he wrote it: no tag in the result is obeyed. Escaping twice is harmless,
/// and the result survives a change of case.
std::string EscapeRichText(std::string_view text);

/// The characters that a rich text shows, without its tags and icons.
std::string StripRichText(std::string_view text);

}  // namespace engine
