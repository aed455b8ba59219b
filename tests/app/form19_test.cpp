// The print-progress window: its look and its cancel.
#include "app/Form19.h"
#include "frames/module1.h"
#include "platform/controls.h"
#include "support/ui_fixture.h"

namespace {

class Form19Test : public UiTest {};

TEST_F(Form19Test, ShowsItsMessageAndCancelSetsTheFlagOnly) {
  start();
  auto* f = platform::Forms::show(QStringLiteral("Form19"));
  ASSERT_NE(f, nullptr);
  settle();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("　　　印　刷　中"));
  EXPECT_EQ(caption(QStringLiteral("Form19"), QStringLiteral("Label1")), QStringLiteral("現在、表を印刷しています"));
  EXPECT_EQ(caption(QStringLiteral("Form19"), QStringLiteral("Command1")), QStringLiteral("キャンセル"));
  EXPECT_EQ(f->client()->size(), QSize(283, 143));

  // The flag is cleared first, so the check sees what the click did rather than a leftover value.
  Module1::PrintCancelled = Module1::PrintCancel::NotCancelled;
  click(QStringLiteral("Form19"), QStringLiteral("Command1"));
  EXPECT_EQ(Module1::PrintCancelled, Module1::PrintCancel::Cancelled);
  // Cancel only sets the flag; the window stays visible.
  EXPECT_TRUE(f->isVisible());  // the print unloads it, not the button

  // The flag is cleared again, and the window is raised and activated so that Esc reaches it; Esc
  // cancels just as the button does.
  Module1::PrintCancelled = Module1::PrintCancel::NotCancelled;
  f->raise();
  f->activateWindow();
  settle();
  key(QStringLiteral("Esc"));
  EXPECT_EQ(Module1::PrintCancelled, Module1::PrintCancel::Cancelled);
}

}  // namespace
