/*
 * Keeps a chosen index within a list of texts and reports changes to listeners. The setters share
 * one clamp, and Refresh copies the choice to the label.
 */
#include "engine/ui/choice.h"

namespace engine {

void Choice::Describe(Type<Choice>& type) {
    type.Base<Selectable>()
        .Field("options", &Choice::options)
        .Field("value", &Choice::value)
        .Field("valueLabel", &Choice::valueLabel)
        .Field("onChange", &Choice::onChange)
        .Field("onChoose", &Choice::onChoose)
        .Action("SetValue", &Choice::SetValue);
}

// Compared after clamping: with three options and value 2, asking for 7 gives 2 again and notifies
// nobody.
void Choice::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    if (value == before || options.empty()) return;
    // A copy, since a listener may replace the options.
    const std::string chosen = Chosen();
    onChange(value);
    onChoose(chosen);
}

void Choice::SetValueWithoutNotify(int index) {
    value = ClampInt(index, 0, std::max(options.Count() - 1, 0));
}

void Choice::SetOptions(List<std::string> texts) {
    options = std::move(texts);
    SetValueWithoutNotify(value);
}

// `value` may have been written directly and be out of range. The static string keeps the returned
// reference valid.
const std::string& Choice::Chosen() const {
    static const std::string none;
    return options.HasIndex(value) ? options[value] : none;
}

void Choice::Refresh() {
    if (valueLabel) valueLabel->text = Chosen();
}

}  // namespace engine
