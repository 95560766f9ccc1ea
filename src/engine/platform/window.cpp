/*
 * Opens an SDL window with an OpenGL ES 3 context and translates SDL's events into the engine's
 * input. Polling and presenting both drain the event queue through the same path, which marks what
 * it reads as made on the picture last shown and times presses by the end of the previous read.
 * Presenting drains it before the swap, and only then takes the new picture as the one shown.
 * Mouse and finger positions both become fractions of the window first, and then points on the
 * engine's screen.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#endif

#include <stdexcept>
#include <vector>

#include "engine/base/context.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/vibrator.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"

namespace qs {
namespace {

constexpr glm::ivec2 UsualSize{540, 960};
constexpr glm::ivec2 SmallestSize{180, 320};
constexpr int MinimisedWaitMs = 100;

/// SDL's clock, which its events are stamped by.
double SecondsOf(Uint32 milliseconds) { return milliseconds / 1000.0; }

[[noreturn]] void Fail(std::string_view what, WindowError::Kind kind) {
    throw WindowError(fmt::format("{} ({})", what, SDL_GetError()), kind);
}

/// Keeps SDL's video running.
struct Video {
    explicit Video(bool offscreen) {
        if (offscreen) {
            // The override priority beats a driver named in the environment. Like the other driver
            // hint, it must be set before SDL_Init, which picks the driver.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // SIGINT and SIGTERM keep their usual effect here instead of arriving as SDL_QUIT.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (SDL_GetPlatform() == std::string_view("Linux")) {
            // Left to itself, SDL falls back to a driver that shows nothing. The environment still overrides this.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11,KMSDRM");
        }
        // Otherwise a touch would also arrive as a mouse event and be fed to the input twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front counts as a click in the game too.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            Fail("no display to open a window on; check DISPLAY or WAYLAND_DISPLAY", WindowError::Kind::NoDisplay);
        }
    }
    ~Video() { SDL_Quit(); }
};

glm::ivec2 SizeForDisplay() {
    constexpr float ShareOfDisplay = 0.9f;
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return UsualSize;
    // The height is settled first and the width follows in the usual proportions: a display 800
    // high gives 720, and 720 * 540 / 960 = 405. From 1200 the share would be 1080, which is held
    // to 960 by 540.
    const int height = std::clamp(FloorToInt(display.h * ShareOfDisplay), SmallestSize.y, UsualSize.y);
    return {height * UsualSize.x / UsualSize.y, height};
}

/// Graphics drivers hold memory in globals. Once one is unloaded, a leak checker sees that as lost, and can no longer
/// tell whose it was.
void KeepLibrariesLoadedForLeakCheck() {
#if __has_feature(address_sanitizer)
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD loads nothing new; together with RTLD_NODELETE it only marks what is already
    // loaded to stay. The handles are left open on purpose.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

void HandleKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) Input::PressKey(Key::Backspace);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::PressKey(Key::Enter);
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::PressKey(Key::Escape);
}

// The function to free with is part of the type, so the pointer needs no room for it. It is not
// called on null.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

}  // namespace

struct Window::Native {
    explicit Native(bool offscreen) : video(offscreen) {}

    /// The lowest number that no other finger on the glass has.
    int FingerNumber(SDL_FingerID id) {
        auto place = std::ranges::find(fingers, std::optional(id));
        // A finger keeps its place until it lifts, and a freed place is used before the list
        // grows. With A as 0 and B as 1, once A lifts the next finger becomes 0 while B stays 1.
        if (place == fingers.end()) place = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (place == fingers.end()) place = fingers.emplace(place);
        *place = id;
        return static_cast<int>(place - fingers.begin());
    }

    // The order matters: members are destroyed from the last to the first, so the context goes
    // before its window, and SDL quits after both.
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    std::vector<std::optional<SDL_FingerID>> fingers;
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>(options.offscreen)) {
    // These attributes count only for windows and contexts created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size = options.size ? *options.size : SizeForDisplay();
    const Uint32 kind = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    native_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           size.x, size.y, SDL_WINDOW_OPENGL | kind));
    if (native_->window) native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
    // One check covers both steps, since without a window no context is tried.
    if (!native_->context) Fail("the graphics driver offers no OpenGL ES 3", WindowError::Kind::NoGraphics);
    // Runs once the context exists, because creating it is what brings in the driver's libraries.
    KeepLibrariesLoadedForLeakCheck();
    if (options.offscreen) return;

    // An icon that cannot be loaded is no error; the window just goes without.
    const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_Load(options.icon.c_str()));
    if (icon) SDL_SetWindowIcon(native_->window.get(), icon.get());
    // A window asked for smaller than the usual minimum may keep its size.
    const glm::ivec2 smallest = glm::min(size, SmallestSize);
    SDL_SetWindowMinimumSize(native_->window.get(), smallest.x, smallest.y);
    // A late frame is shown at once, where the driver can; the caller's frame cap covers drivers that cannot wait.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void Window::AttachDevices() {
    // The same clock as `lastPollEnded_`, so that press times and the input's present can be
    // compared.
    Input::TimeTouchesBy([] { return SecondsOf(SDL_GetTicks()); });
    Slot<Clipboard>().output = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    Slot<Vibrator>().OpenDevice();
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(native_->window.get(), &size.x, &size.y);
    // Never less than 1 either way, so that it can be divided by.
    return glm::max(size, 1);
}

void Window::Present(Input::Picture picture) {
    // Until this picture shows, the player still sees the last one: a click made meanwhile was aimed at its scene,
    // even if the frames since have replaced that scene.
    HandleEvents();
    SDL_GL_SwapWindow(native_->window.get());
    shown_ = picture;
}

void Window::HandleEvents() {
    Input::FeedSeenOn(shown_, [this] {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    });
    // Set only after the queue is drained, as the presses in it are timed by the value from the
    // read before. If that one ended at 2.0 s, a press found at 2.4 s counts as made at 2.0 s.
    lastPollEnded_ = SecondsOf(SDL_GetTicks());
}

void Window::PollEvents() {
    // With null, SDL leaves the event in the queue for HandleEvents to read.
    if (minimised_) SDL_WaitEventTimeout(nullptr, MinimisedWaitMs);
    HandleEvents();
    Screen::FitTo(PixelSize());

    // On a phone this shows and hides the keyboard.
    const bool typing = Input::FocusedField() != nullptr;
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            // Read from the flags at any window event, so a hidden window counts as minimised too,
            // and a restored one no longer does.
            minimised_ = (SDL_GetWindowFlags(native_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
            if (minimised_) Input::CancelTouches();
            break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym.sym); break;
        default: HandlePointer(event);
    }
}

void Window::HandlePointer(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // The mouse acts as finger 0, a number that the first touch on the glass gets as
                // well.
                Input::TimedPress(0, MousePoint(event.button.x, event.button.y), lastPollEnded_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Release(0, MousePoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: Input::Move(0, MousePoint(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            Input::Wheel(MousePoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int finger = native_->FingerNumber(event.tfinger.fingerId);
            const Vec2 point = ToScreenPoint({event.tfinger.x, event.tfinger.y});
            if (event.type == SDL_FINGERDOWN) Input::TimedPress(finger, point, lastPollEnded_);
            if (event.type == SDL_FINGERUP) Input::Release(finger, point);
            if (event.type == SDL_FINGERMOTION) Input::Move(finger, point);
            // Freed last, since the release above still needs the number.
            if (event.type == SDL_FINGERUP) native_->fingers[finger].reset();
            break;
        }
        default: break;
    }
}

Vec2 Window::MousePoint(int x, int y) const {
    // In window units, as the mouse events are. On a high-density display these differ from
    // pixels, hence the step through fractions.
    glm::ivec2 size;
    SDL_GetWindowSize(native_->window.get(), &size.x, &size.y);
    return ToScreenPoint(Vec2(x, y) / Vec2(glm::max(size, 1)));
}

// SDL measures y from the top and the canvas from the bottom, so y is flipped. If the canvas spans
// pixels 200 to 800 of 1000 across, a fraction of 0.5 is pixel 500, and (500 - 200) / 600 is half
// the screen's width. Points beside the canvas fall outside the screen's range and are not
// clamped.
Vec2 Window::ToScreenPoint(Vec2 fraction) const {
    const Vec2 pixels = PixelSize();
    const Rect canvas = Screen::Viewport(pixels);
    return (Vec2(fraction.x, 1 - fraction.y) * pixels - canvas.min) / glm::max(canvas.Size(), 1.f) * Screen::Size();
}

}  // namespace qs
