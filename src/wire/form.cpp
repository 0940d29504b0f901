/*
 * Converts between a list of named text fields and the name=value&name=value text of web forms.
 * Separators are told apart from content by escaping: the encoder escapes before it joins, and the
 * decoder splits before it unescapes.
 */
#include "wire/form.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace wire {
namespace {

void AppendEscaped(std::string& encoded, std::string_view text) {
    for (const unsigned char byte : text) {
        // Setting bit 0x20 folds upper case onto lower, so 'A' (0x41) is tested as 'a' (0x61).
        const bool letter = (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z', digit = byte >= '0' && byte <= '9';
        if (letter || digit || byte == '-' || byte == '_' || byte == '.') {
            encoded += static_cast<char>(byte);
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
}

std::string Unescape(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // The length test comes first so that no digit is read past the end. Both digits must be
        // hex: "%41" gives 'A', while "%4" and "%4G" stay as they are.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace

std::string EncodeForm(const Form& form) {
    std::string encoded;
    for (const auto& [name, value] : form) {
        if (!encoded.empty()) encoded += '&';
        AppendEscaped(encoded, name);
        encoded += '=';
        AppendEscaped(encoded, value);
    }
    return encoded;
}

Form DecodeForm(std::string_view text) {
    Form form;
    while (!text.empty()) {
        const std::string_view field = text.substr(0, text.find('&'));
        // Without a '=' the whole field is the name: "a=1&b" gives a with 1 and b with an empty
        // value. Only the first '=' splits.
        const std::size_t equals = std::min(field.find('='), field.size());
        form.emplace_back(Unescape(field.substr(0, equals)),
                          Unescape(field.substr(std::min(equals + 1, field.size()))));
        text.remove_prefix(std::min(text.size(), field.size() + 1));
    }
    return form;
}

std::string FieldOf(const Form& form, std::string_view name) {
    const auto found = std::ranges::find(form, name, &Form::value_type::first);
    return found == form.end() ? "" : found->second;
}

}  // namespace wire
