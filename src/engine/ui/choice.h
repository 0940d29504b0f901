#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

/// One of a list of texts: what drop-downs and selectors share. `options` and `value` may be written at any time,
/// which notifies nobody.
class Choice : public Selectable {
public:
    static void Describe(Type<Choice>& type);

    List<std::string> options;
    /// An index into `options`.
    int value = 0;
    /// Shows the chosen option.
    Ref<Text> valueLabel;
    Event<int> onChange;
    /// The same change, as the option's text.
    Event<const std::string&> onChoose;

    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Keeps `value` within the new list.
    void SetOptions(List<std::string> texts);
    /// Empty when there are no options.
    const std::string& Chosen() const;

    void Refresh() override;
};

}  // namespace engine
