/*
 * Gives UI tests a root object, lookups by name below it, and pointer and keyboard input. Each
 * input helper queues its events and then steps the world, so their effects can be checked as soon
 * as it returns. OpenPanel or Show must come first, since the lookups start at the root and expect
 * the name and component to exist.
 */
#pragma once

#include "engine/input/input_queue.h"
#include "engine/ui/inspect.h"
#include "engine/ui/widgets.h"
#include "tests/support/world_test.h"

/// Uses the UI as a player does, through the same queue as the window's events.
class UiTest : public support::WorldTest {
protected:
    explicit UiTest(void (*adjust)(engine::RunOptions&) = nullptr) : WorldTest(adjust) {}

    engine::Ref<engine::Object> root;
    bool byTouch = false;

    void OpenPanel() {
        root = engine::Instantiate(engine::FindTemplate("widget_panel"));
        Step();
    }
    /// A canvas with these children, written as a YAML list.
    void Show(const std::string& children) {
        root = Spawn("{components: {Canvas: {}}, children: " + children + "}");
        Step();
    }
    template <class T>
    T& Get(std::string_view name) {
        return *root->FindDescendant(name)->GetComponent<T>();
    }
    engine::Rect RectOf(std::string_view name) {
        return engine::RectTransform::Of(*root->FindDescendant(name)).ScreenRect();
    }

    void Point(engine::Vector2 pixels, bool down) {
        if (byTouch) {
            engine::InputQueue::Finger(7, pixels, down);
        } else {
            engine::InputQueue::MousePosition(pixels);
            // The button is queued only when it changes, so moving while it is held sends no
            // second press.
            if (down != std::exchange(mouseDown_, down)) engine::InputQueue::Key(engine::KeyCode::Mouse0, down);
        }
        Step();
    }
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        // Press, move and release take a step each, so the widgets see the drag happen over
        // several frames.
        Point(from, true);
        Point(to, true);
        Point(to, false);
    }
    void Click(const engine::WidgetPoint& widget) {
        // A widget that cannot be used fails the test here and gets no input; use Drag to click it
        // regardless.
        ASSERT_EQ(widget.problem, "");
        Drag(widget.point, widget.point);
    }
    void Click(std::string_view name) { Click(engine::FindWidgetByName(name)); }
    void Type(std::string_view text) {
        engine::InputQueue::Text(text);
        Step();
    }
    void Press(engine::KeyCode key, engine::KeyCode modifier = engine::KeyCode::None) {
        for (const bool down : {true, false}) {
            // The modifier goes down before the key, so the key already counts as part of a chord.
            if (modifier != engine::KeyCode::None) engine::InputQueue::Key(modifier, down);
            engine::InputQueue::Key(key, down);
            Step();
        }
    }

private:
    bool mouseDown_ = false;
};
