#pragma once

#include "online/realtime/types.h"

namespace online {

/// One tick of a view's state: the owner writes values and every other copy reads them in the same order. To save
/// bandwidth, vectors arrive rounded to 2 mm and rotations to a hundredth of a degree.
class StateStream {
public:
    /// For writing.
    StateStream() = default;
    /// For reading.
    explicit StateStream(wire::Array values) : values_(std::move(values)), writing_(false) {}

    bool IsWriting() const { return writing_; }
    bool IsReading() const { return !writing_; }

    template <class... Values>
    void Write(const Values&... values) {
        (values_.emplace_back(values), ...);
    }

    /// Throws wire::TypeError when the next value is missing or of another type; the rest of that state is dropped.
    template <class T>
    T Read() {
        return (next_ < values_.size() ? values_[next_++] : wire::Value()).template As<T>();
    }

    /// Writes the variables on the owner and reads into them elsewhere.
    template <class... Values>
    void Sync(Values&... variables) {
        if (writing_) {
            Write(variables...);
        } else {
            ((variables = Read<Values>()), ...);
        }
    }

    const wire::Array& Values() const { return values_; }

private:
    wire::Array values_;
    std::size_t next_ = 0;
    bool writing_ = true;
};

/// A component that derives from this takes part in the state stream of the view on its object, in component order.
class StateObserver {
public:
    virtual ~StateObserver() = default;
    virtual void OnSerializeView(StateStream& stream, const MessageInfo& info) = 0;
};

}  // namespace online
