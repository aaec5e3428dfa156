#pragma once

#include "platform/render/Geometry.h"

namespace tovrane {

class Application;
class Window;

/// The largest rectangle of the given proportions that fits in the middle of a window, in whole pixels.
Rect letterbox(Size window, Size proportions);

/// Runs the application in the window until it quits, the window is closed, or SIGINT or SIGTERM arrives.
/// The mouse is the finger; a minimised window is an app in the background.
void runDesktopLoop(Window& window, Application& application, Size proportions);

}  // namespace tovrane
