// The numeric field: its text follows the value it is given, and the value follows what the user
// types when that is a number.
#include "platform/NumField.h"
#include "support/ui_fixture.h"

namespace {

class NumFieldTest : public UiTest {};

TEST_F(NumFieldTest, ValueAndTextFollowEachOther) {
  platform::NumField rate("xNum7", "％", 2, 3);
  EXPECT_EQ(rate.text(), " 0.000");
  rate.setValue(1.15);
  EXPECT_EQ(rate.text(), " 1.150");
  EXPECT_EQ(rate.unit(), "％");

  rate.setByUser("1.2");
  EXPECT_EQ(rate.text(), "1.2");
  EXPECT_EQ(rate.value(), 1.2);

  // A text that is no number stays as typed; the value keeps the last number.
  rate.setByUser("1.2.3");
  EXPECT_EQ(rate.text(), "1.2.3");
  EXPECT_EQ(rate.value(), 1.2);

  // Letters cannot be typed into the field.
  rate.setByUser("abc");
  EXPECT_EQ(rate.text(), "1.2.3");

  platform::NumField fixed("xNum13", "円", 6, 0);
  fixed.setValue(272500);
  EXPECT_EQ(fixed.text(), "272500");
}

}  // namespace
