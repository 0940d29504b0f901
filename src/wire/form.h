#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wire {

/// The named text fields of a web form, in order.
using Form = std::vector<std::pair<std::string, std::string>>;

/// As an HTML form posts it.
std::string EncodeForm(const Form& form);
/// A broken escape stays as it is.
Form DecodeForm(std::string_view text);
/// The first field of that name; empty when there is none.
std::string FieldOf(const Form& form, std::string_view name);

}  // namespace wire
