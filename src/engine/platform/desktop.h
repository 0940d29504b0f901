#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The desktop's text clipboard. Without a window it is private to the process.
class Clipboard {
public:
    static std::string Text();
    static void SetText(std::string_view text);
};

/// Shows an http, https or mailto address in the user's own program. Any other address is refused with a
/// warning and false. Without a window the address is only logged.
bool OpenUrl(std::string_view url);

}  // namespace engine
