#include "platform/sdl/DesktopWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace cookplay {
namespace {

constexpr Size preferredSize{1024, 768};
constexpr int smallestWidth = 320;
constexpr int smallestHeight = 240;
constexpr std::string_view iconName = "icon.png";

// Left to itself, SDL ends up with a window that nobody can see. That is only for those who ask for it.
std::string videoDrivers() {
  if (std::string asked = environment("SDL_VIDEODRIVER"); !asked.empty()) return asked;
  const bool hasX11 = !environment("DISPLAY").empty();
  if (!environment("WAYLAND_DISPLAY").empty()) return hasX11 ? "x11,wayland" : "wayland";
  if (hasX11) return "x11";
  SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
  throw SdlError("no display");
}

void askFor(const SurfaceAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisamples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

WindowHandle createWindow(const std::string& title, const SurfaceAttributes& attributes) {
  askFor(attributes);
  return WindowHandle(SDL_CreateWindow(title.c_str(),
                                       SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(preferredSize.width),
                                       static_cast<int>(preferredSize.height),
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

// Smaller than the preferred size only on a screen that has no room for it. The frame and title bar, which the window
// manager adds and which are known only once the window is shown, must fit as well: the panels' part of the screen is
// not room.
void fitToScreen(SDL_Window* window) {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &room) != 0) return;
  // A window manager tells the frame's size as it shows the window, in an event that is already on its way.
  SDL_PumpEvents();
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  const int roomWidth = room.w - left - right;
  const int roomHeight = room.h - top - bottom;
  const double scale = std::min({1.0, roomWidth / preferredSize.width, roomHeight / preferredSize.height});
  const int width = static_cast<int>(preferredSize.width * scale);
  const int height = static_cast<int>(preferredSize.height * scale);
  SDL_SetWindowSize(window, width, height);
  SDL_SetWindowPosition(window, room.x + left + (roomWidth - width) / 2, room.y + top + (roomHeight - height) / 2);
}

// A window without it would get the window manager's stand-in, or none.
void setIcon(SDL_Window* window, AssetFolder& assets) {
  const std::optional<std::string> path = assets.find(iconName);
  if (!path) return;
  if (const SurfaceHandle icon(IMG_Load(path->c_str())); icon) {
    SDL_SetWindowIcon(window, icon.get());
  } else {
    assets.report(iconName, IMG_GetError());
  }
}

}  // namespace

DesktopWindow::DesktopWindow(AssetFolder& assets) : assets(assets), video(SDL_INIT_VIDEO, videoDrivers().c_str()) {
  if (!video.isRunning()) throw SdlError("no display");
  // The click that brings the window to the front is a touch like any other, and a drag may end outside the window.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

void DesktopWindow::open(std::string_view title) {
  if (isOpen()) return;
  window = createWindow(std::string(title), wishes);
  if (!window) window = createWindow(std::string(title), {});
  if (!window) throw SdlError("cannot open a window");
  fitToScreen(window.get());
  setIcon(window.get(), assets);
  SDL_SetWindowMinimumSize(window.get(), smallestWidth, smallestHeight);
  SDL_StopTextInput();
  renderer.emplace(*window, assets);
  SDL_GL_SetSwapInterval(1);  // No tearing, where the display can see to that.
}

bool DesktopWindow::savePicture(const DrawList& list, const std::string& path) {
  std::error_code savingWillFail;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), savingWillFail);
  return isOpen() && renderer->savePicture(list, list.designSize, path);
}

Size DesktopWindow::size() const {
  int width = 1;
  int height = 1;
  if (window) SDL_GetWindowSize(window.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

void DesktopWindow::show(const DrawList& list) {
  if (isOpen()) renderer->show(list);
}

}  // namespace cookplay
