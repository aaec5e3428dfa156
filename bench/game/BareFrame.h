#pragma once

#include <GLES2/gl2.h>

namespace tovrane {

/// The least that a frame can cost: a clear and one textured quad over the whole screen, in bare GL.
/// Needs a current context, and leaves its objects to it.
class BareFrame {
public:
    BareFrame(int width, int height);

    void draw() const;

private:
    GLuint program_;
    GLuint texture_ = 0;
};

}  // namespace tovrane
