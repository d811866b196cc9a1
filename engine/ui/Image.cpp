// Images.
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setNativeSize() {
  if (!sprite) return;
  if (auto* rt = gameObject().getComponent<RectTransform>()) {
    // Meeting anchors make sizeDelta the whole size; apart, a share of the parent would be added
    // to it.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {sprite->width, sprite->height};
  }
}

}  // namespace engine
