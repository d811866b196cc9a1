// The COPY button's note: says whether the copy worked for a moment, then its
// caption again.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/ui/Kit.h"
#include "tests/ui/KitFixture.h"

namespace pqtest {
namespace {

namespace ui = game::ui;

class CopyNoteTest : public KitTest {
 protected:
  ui::ButtonView copy =
      ui::pillButton(root, ui::centred("Copiar", {}, {300, 64}), "COPY RESULT", ui::colour::kQuietButton);
  ui::CopyNote& note = ui::copyNote(copy);
  const std::string& caption() { return copy.label->text; }
};

TEST_F(CopyNoteTest, SaysWhetherItCopiedThenItsCaption) {
  struct Case {
    bool copied;
    const char* says;
  };
  for (const Case c : {Case{true, "COPIED"}, Case{false, "NOT COPIED"}}) {
    note.report(c.copied);
    EXPECT_EQ(caption(), c.says);
    h.wait(ui::CopyNote::kSeconds - 0.2);
    EXPECT_EQ(caption(), c.says);
    h.wait(0.4);
    EXPECT_EQ(caption(), "COPY RESULT");
  }
}

}  // namespace
}  // namespace pqtest
