#pragma once

#include <string_view>

namespace tovrane {

enum class OperatingSystem { Desktop, Android, Ios };

/// Calls into the native shell around the game on a phone.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    virtual OperatingSystem system() const = 0;

    /// Calls a static method that takes and returns nothing, and returns at once.
    virtual void call(std::string_view className, std::string_view method) = 0;
};

/// The desktop has no shell to call.
class DesktopBridge final : public NativeBridge {
public:
    OperatingSystem system() const override { return OperatingSystem::Desktop; }
    void call(std::string_view, std::string_view) override {}
};

}  // namespace tovrane
