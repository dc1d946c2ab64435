#pragma once

/// What a component implements to hear the clicks a ClickableButton forwards to its object.
class IClickableButtons {
public:
    virtual ~IClickableButtons() = default;
    /// A secondary-button click.
    virtual void OnRightClickItem() = 0;
    /// A primary-button click (a tap).
    virtual void OnLeftClickItem() = 0;
};
