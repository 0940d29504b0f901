#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

/// Shared data outside the scene: settings, a model, a sound. A subclass has a `Describe` and is registered with
/// REGISTER_ASSET. One loaded by name is shared and mutable for the run.
class Asset {
public:
    virtual ~Asset() = default;

    /// The name that it was loaded by; empty for one written in place or made by code.
    const std::string& AssetName() const { return assetName_; }
    /// Called once the fields are read. An exception becomes a load error at the asset's place in its file.
    virtual void OnLoaded() {}

private:
    friend class Library;
    std::string assetName_;
};

/// A shared handle to an asset. Using an empty one throws.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) AssetRef(const AssetRef<U>& other)
        : asset_(other.Shared()) {}

    T* Get() const { return asset_.get(); }
    T* operator->() const {
        if (!asset_) ThrowMissingReference(__PRETTY_FUNCTION__);
        return asset_.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(const AssetRef& other) const { return asset_ == other.asset_; }
    const std::shared_ptr<T>& Shared() const { return asset_; }

private:
    std::shared_ptr<T> asset_;
};

using AssetTest = bool (*)(const Asset&);
template <class T>
bool IsAssetOf(const Asset& asset) {
    return dynamic_cast<const T*>(&asset) != nullptr;
}
std::shared_ptr<Asset> FindAsset(std::string_view name, AssetTest test);

/// The T of that name; empty if there is none. Throws a ContentError if its file is bad.
template <class T>
AssetRef<T> LoadAsset(std::string_view name) {
    return std::static_pointer_cast<T>(FindAsset(name, &IsAssetOf<T>));
}

template <class T, class... Args>
AssetRef<T> MakeAsset(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

class Node;
/// A value of a constants file: Constant("theme.accent"). Null when unknown.
const Node* Constant(std::string_view name);
/// All of one constants file, as a map: Constants("palette").
const Node* Constants(std::string_view group);

/// Loads every content file without running any of it and returns the errors, each with file and line.
std::vector<std::string> CheckAllContent();

}  // namespace engine
