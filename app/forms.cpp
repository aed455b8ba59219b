#include "app/Form11.h"
#include "app/Form16.h"
#include "app/frmAbout.h"
#include "app/Form19.h"
#include "loan/Form15.h"
#include "loan/Form3.h"
#include "loan/Form4.h"
#include "loan/Form5.h"
#include "app/calculators.h"
#include "app/placeholder.h"
#include "deposit/Form1.h"
#include "deposit/Form2.h"
#include "stock/Details.h"
#include "stock/Form6.h"
#include "platform/forms.h"

namespace app {

const std::array<CalculatorEntry, 6> kCalculators = {{
    {"Form1", 'B', "  Kinrido　　　預　金　の  計　算 （ 複  利 、単  利 ）"},
    {"Form3", 'C', " Kinrido      ロ  ー  ン   返   済　 の　計　算　［毎月＆賞与（毎期）返済］"},
    {"Form6", 'D', " Kinrido     株投資利益率（源泉分離課税）の計算"},
    {"Form9", 'E', "  Kinrido  年金（毎年受領・年複利運用）の計算"},
    {"Form13", 'F', "  Kinrido  定期積立の計算"},
    {"Form17", 'G', "  Kinrido  住宅の賃貸・持家損得計算"},
}};

void defineForms() {
  using platform::Forms;
  Forms::define(QStringLiteral("Form11"), [] { return new Form11; });
  for (const auto& c : kCalculators) {
    const QString name = QString::fromLatin1(c.form);
    const QString caption = QString::fromUtf8(c.caption);
    Forms::define(name, [name, caption] { return new PlaceholderCalculator(name, caption); });
  }
  Forms::define(QStringLiteral("Form3"), [] { return new loan::Form3; });
  Forms::define(QStringLiteral("Form1"), [] { return new deposit::Form1; });
  Forms::define(QStringLiteral("Form2"), [] { return new deposit::Form2; });
  Forms::define(QStringLiteral("Form6"), [] { return new stock::Form6; });
  Forms::define(QStringLiteral("Form7"), [] { return new stock::Form7; });
  Forms::define(QStringLiteral("Form8"), [] { return new stock::Form8; });
  Forms::define(QStringLiteral("Form16"), [] { return new Form16; });
  Forms::define(QStringLiteral("frmAbout"), [] { return new frmAbout; });
  Forms::define(QStringLiteral("Form19"), [] { return new Form19; });
  Forms::define(QStringLiteral("Form4"), [] { return new loan::Form4; });
  Forms::define(QStringLiteral("Form5"), [] { return new loan::Form5; });
  Forms::define(QStringLiteral("Form15"), [] { return new loan::Form15; });
}

}  // namespace app
