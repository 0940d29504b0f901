/*
 * Lets unique_ptr release C objects through their own free functions, and gives strings as the
 * unsigned char pointers the C libraries take.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

// Small bridges to the C libraries behind crypto.h.
namespace wire {

// The function is part of the type, so the deleter stores nothing.
template <auto Free>
struct Freeing {
    template <class T>
    void operator()(T* owned) const {
        Free(owned);
    }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

inline unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
inline const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace wire
