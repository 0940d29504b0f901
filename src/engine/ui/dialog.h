#pragma once

#include "engine/ui/button.h"

namespace engine {

/// A box over the rest of the interface that waits for the player's answer. Escape answers the topmost dialog on show
/// as its `cancel` button would; one without a cancel button waits for a real answer, and keeps the dialogs beneath.
class Dialog : public Component {
public:
    static void Describe(Type<Dialog>& type);

    /// May be none.
    Ref<Button> cancel;

    /// Clicks the cancel button of the topmost dialog on show. False when that dialog has none, or none is on show.
    static bool CancelTopmost();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
