#pragma once

/// What the folders below the accounts ask of the signed-in account. The accounts install their answers when the
/// program starts.
class kx_AccountServices {
public:
    virtual ~kx_AccountServices() = default;
    /// Null until the accounts have installed theirs.
    static kx_AccountServices* Instance() { return installed_; }
    static void Install(kx_AccountServices& services) { installed_ = &services; }

    /// The place of the account's saved score on the ladder of levels, from 0.
    virtual int LocalLevelID() const = 0;

private:
    static inline kx_AccountServices* installed_ = nullptr;
};
