#include "housing/Form18.h"

#include "platform/controls.h"
#include "platform/forms.h"

namespace housing {

Form18::Form18() : Window(QStringLiteral("Form18")) {
  setWindowTitle(QStringLiteral("Kinrido  年別住宅の賃貸・持家損得一覧表 "));
  setClientSizeTwips(9375, 6315);
  setBackColor(0x00E0E0E0);
  auto* back = add(new platform::KitButton(QStringLiteral("xCmdBtn1"), QStringLiteral("戻る")), 8070, 900, 945, 465);
  connect(back, &QPushButton::clicked, this, [this] {
    hide();
    platform::Forms::show(QStringLiteral("Form17"));
  });
  setCloseRule(CloseRule::Hide);
}

}  // namespace housing
