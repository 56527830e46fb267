// How a castle is rebuilt in place: every object goes back to its first pose, then re-learns its contacts.
#pragma once

namespace Corvane {

/// A castle object the castle root puts back when the game returns to the menu.
class IRestorable {
public:
    virtual ~IRestorable() = default;
    /// Back to the initial pose and state.
    virtual void RestorePosition() = 0;
    /// Re-registers contacts (called one physics step after every RestorePosition).
    virtual void RestoreConnections() = 0;
};

}  // namespace Corvane
