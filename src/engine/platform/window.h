#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/math.h"
#include "engine/ui/input.h"

union SDL_Event;

namespace qs {

/// No window or graphics context can be had; the message says which and why.
class WindowError : public std::runtime_error {
public:
    enum class Kind { NoDisplay, NoGraphics };

    WindowError(const std::string& message, Kind kind) : runtime_error(message), kind_(kind) {}

    Kind GetKind() const { return kind_; }

private:
    Kind kind_;
};

struct WindowOptions {
    std::string title;
    std::filesystem::path icon;
    /// Without one, as large a portrait window as suits the display.
    std::optional<glm::ivec2> size;
    /// Only a graphics context, which needs no display.
    bool offscreen = false;
};

/// The window, its OpenGL ES 3 context and its input devices. There is one at a time.
class Window {
public:
    /// Throws `WindowError` when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Connects the running engine's clipboard and haptics. The window must outlive that engine.
    void AttachDevices();
    /// Feeds the engine's input with what has happened, as made on the picture on the screen. While minimised, it
    /// waits a little for something to happen.
    void PollEvents();
    /// Shows what has been drawn, a picture as the input counts them. What happened before then is fed first, as
    /// made on the picture that it replaces.
    void Present(Input::Picture picture);

    /// Closed by the player, or asked to end by SIGINT or SIGTERM.
    bool IsClosed() const { return closed_; }
    bool IsMinimised() const { return minimised_; }
    glm::ivec2 PixelSize() const;

private:
    struct Native;

    void HandleEvents();
    void Handle(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    /// From fractions of the window, measured from its top left.
    Vec2 ToScreenPoint(Vec2 fraction) const;
    Vec2 MousePoint(int x, int y) const;

    std::unique_ptr<Native> native_;
    bool closed_ = false;
    bool minimised_ = false;
    /// The picture on screen.
    Input::Picture shown_;
    /// When the events were last read, in seconds: the earliest that a press read next can have been made. A press is
    /// timed so, not by its event, which the system may stamp only when it is read: a frame that stalls in a burst
    /// would otherwise end the burst for the presses that waited in the queue.
    double lastPollEnded_ = 0;
};

}  // namespace qs
