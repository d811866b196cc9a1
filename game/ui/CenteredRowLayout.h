// A layout group that lines its active children up in one row, centred in the
// group with a fixed gap, each keeping its own size: a row whose length changes
// (answer slots shown for a name) stays centred.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace game {

class CenteredRowLayout : public engine::LayoutGroup {
 public:
  float spacing = 0;

  void setLayoutHorizontal() override;
  void setLayoutVertical() override;
};

}  // namespace game
