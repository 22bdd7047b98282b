#pragma once

#include <string>

struct SDL_Window;

/// Notices the loss of an X display and of the window on it, which Xlib would otherwise answer by ending the process
/// at once, without the game's last save: the server ended, the connection to it dropped, or a window of ours was
/// destroyed from outside. Once one of these happens, the window's run loop ends as on a request to quit, and nothing
/// more may be asked of that display.
///
/// The handlers only take note: they must not call into X again, and Xlib goes on from them with every later call on
/// the lost connection failing at once. On other video drivers this watches nothing.
namespace DisplayLoss {

/// Starts watching the display of `window`. Call once its window is open.
void Watch(SDL_Window* window);

bool IsLost();
/// What was lost, for the player, or nothing while all is well.
std::string What();

}  // namespace DisplayLoss
