#pragma once

#include <string>

/// The indicator over a team mate or a bot. The match screen draws it; the one who carries it says whose it is and
/// whether it shows.
class kx_NamePlate {
public:
    virtual ~kx_NamePlate() = default;

    virtual void SetName(const std::string& name) = 0;
    /// A finished match draws no plates, even where they are shown.
    virtual void SetFinished(bool finished) = 0;
    virtual void Show(bool show) = 0;
};
