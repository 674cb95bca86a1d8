#pragma once
// What the settings window asks of the window that opened it.
namespace tarvelo {

class SettingsHost {
public:
    virtual ~SettingsHost() = default;
    // The interface language has been set: the windows that stay loaded
    // (the main window and the output window) take it now.
    virtual void apply_new_language() = 0;
};

}  // namespace tarvelo
