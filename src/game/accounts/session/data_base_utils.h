#pragma once

#include "game/prelude.h"
#include "wire/form.h"

/// Small helpers of the account code.
class kx_DataBaseUtils {
public:
    /// Upper case.
    static std::string Md5Sum(std::string_view input);
    /// The "hash" field over a text and the session key, or the app key.
    static std::string SessionHash(const std::string& text);
    static std::string AppHash(const std::string& text);
    /// With `addBasicHash`, "hash" and "id" of the signed-in account come first.
    static wire::Form CreateWWWForm(bool addBasicHash);

    /// 0, with a warning, for a text that is no integer.
    static int ToInt(std::string_view text);
    /// "01h:02m"; whole days are dropped.
    static std::string TimeFormat(float seconds);

    static void LoadLevel(int scene);
    static void LoadLevel(std::string_view scene);
};
