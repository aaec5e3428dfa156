/*
 * Needs a current stage, whose design size becomes the box.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Stage.h"

namespace tovrane {

Scene::Scene() {
    resizeBox(screenSize());
}

}  // namespace tovrane
