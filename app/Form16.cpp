#include "app/Form16.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <exception>

#include "app/failures.h"
#include "frames/destinations.h"
#include "frames/module1.h"
#include "frames/messages.h"
#include "core/settings.h"
#include "core/textvalue.h"
#include "platform/NumField.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/host.h"
#include "platform/twips.h"

namespace app {

namespace {

using kinrido::SettingsRecord;
using kinrido::StartScreen;
using kinrido::StockEra;

using platform::colors::kBlue;
using platform::colors::kYellow;
const QString kSaveTitle = QStringLiteral("環境設定登録");

// A combo item and the setting it stands for.
template <class Code>
struct Choice {
  const char* item;
  Code code;
};

// The start screens as the destinations table gives them: the main menu first, then the
// calculators in the table's order.
std::vector<Choice<StartScreen>> startScreens() {
  std::vector<Choice<StartScreen>> choices;
  if (const frames::Destination* menu = frames::destinationForStartScreen(StartScreen::MainMenu))
    choices.push_back({menu->startItem, StartScreen::MainMenu});
  for (const frames::Destination& d : frames::destinations())
    if (d.startScreen != StartScreen::MainMenu) choices.push_back({d.startItem, d.startScreen});
  return choices;
}

const Choice<StockEra> kEras[] = {{"平成", StockEra::Heisei}, {"西暦", StockEra::Western}, {"昭和", StockEra::Showa}};

const char* const kBands[] = {
    "１００万円以下",
    "１００万円を超え５００万円以下",
    "５００万円を超え１０００万円以下",
    "１０００万円を超え３０００万円以下",
    "３０００万円を超え５０００万円以下",
    "５０００万円超過",
};

// The fifteen fields in the order the record holds their numbers, with the setting each shows
// and the name an error message gives it.
struct FieldSetting {
  int number;  // xNumN
  double SettingsRecord::*setting;
  QString name;
};

std::vector<FieldSetting> fieldsInRecordOrder() {
  const std::array<double SettingsRecord::*, 6> rates = {
      &SettingsRecord::CommissionRate1, &SettingsRecord::CommissionRate2, &SettingsRecord::CommissionRate3,
      &SettingsRecord::CommissionRate4, &SettingsRecord::CommissionRate5, &SettingsRecord::CommissionRate6};
  const std::array<double SettingsRecord::*, 6> fixed = {
      &SettingsRecord::CommissionFixed1, &SettingsRecord::CommissionFixed2, &SettingsRecord::CommissionFixed3,
      &SettingsRecord::CommissionFixed4, &SettingsRecord::CommissionFixed5, &SettingsRecord::CommissionFixed6};
  std::vector<FieldSetting> fields;
  for (int band = 0; band < 6; ++band) {
    const QString b = QString::fromUtf8(kBands[band]);
    fields.push_back({7 + band, rates[static_cast<std::size_t>(band)], b + QStringLiteral("の手数料率（％）")});
    fields.push_back({13 + band, fixed[static_cast<std::size_t>(band)], b + QStringLiteral("の手数料（円）")});
  }
  fields.push_back({19, &SettingsRecord::WithholdingTaxRate, QStringLiteral("源泉分離課税")});
  fields.push_back({20, &SettingsRecord::CapitalGainsTaxRate, QStringLiteral("ｷｬﾋﾟﾀﾙｹﾞｲﾝ課税")});
  fields.push_back({21, &SettingsRecord::SecuritiesTransactionTaxRate, QStringLiteral("有価証券取引税")});
  return fields;
}

// The item of `code`; empty for a code of no item.
template <class Choices, class Code>
QString itemOf(const Choices& choices, Code code) {
  for (const Choice<Code>& c : choices)
    if (c.code == code) return QString::fromUtf8(c.item);
  return QString();
}

// The code of the item whose text equals `text` exactly; `current` when none does.
template <class Choices, class Code>
Code codeOf(const Choices& choices, const QString& text, Code current) {
  for (const Choice<Code>& c : choices)
    if (text == QString::fromUtf8(c.item)) return c.code;
  return current;
}

// Shows `text` in the combo: its item when it is one, otherwise the text alone.
void setComboText(QComboBox* combo, const QString& text) {
  const int index = combo->findText(text);
  combo->setCurrentIndex(index);
  if (index < 0) combo->setEditText(text);
}

platform::Label* heading(const char* name, const char* caption) {
  auto* label = new platform::Label(QString::fromLatin1(name), QString::fromUtf8(caption));
  label->setForeColor(kBlue);
  label->setFont(platform::gothicFont(9, true));
  return label;
}

QComboBox* combo(const char* name) {
  auto* box = new QComboBox;
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(true);  // the user may type free text; the save takes only exact items
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setStyleSheet(QStringLiteral("QComboBox, QComboBox QLineEdit { background-color: #ffff00; }"));
  box->setProperty("backColor", static_cast<uint>(kYellow));
  return box;
}

}  // namespace

Form16::Form16() : Window(QString::fromLatin1(kName)) {
  remembersOpener_ = true;
  setWindowTitle(QStringLiteral("   Kinrido 環境設定画面"));
  setBackColor(platform::colors::kPaleGrey);
  setFont(platform::gothicFont(9));
  setKeyPreview(true);

  // The number field xNum`number`, 1020 by 270 twips, kept for the handlers.
  auto numberField = [this](int number, const QString& unit, int integerDigits, int decimals, int left, int top) {
    numberFields_.at(static_cast<std::size_t>(number - kFirstNumberField)) =
        add(new platform::NumField(QStringLiteral("xNum%1").arg(number), unit, integerDigits, decimals), left, top,
            1020, 270);
  };

  add(new platform::Shape(QStringLiteral("Shape1"), platform::colors::kLightGrey), 1380, 450, 6675, 4455);
  add(heading("Label1", "起動時オープン画面"), 1740, 615, 1900, 240);
  Combo1 = add(combo("Combo1"), 3675, 570, 1890, 300);
  add(heading("Label2", "株投資利益率計算諸元"), 1740, 1020, 2300, 240);

  auto* frame = add(new platform::Shape(QStringLiteral("Shape2"), 0), 1635, 1260, 6210, 1890);
  frame->setBorder(platform::colors::kBlack, 1);
  frame->setOutlineOnly(true);
  add(new platform::Shape(QStringLiteral("Line1"), platform::colors::kBlack), 1965, 1260, 15, 1890);
  auto* side = add(new platform::Label(QStringLiteral("Label3"), QStringLiteral("株取扱手数料")), 1695, 1680, 225, 1290);
  side->setWordWrap(true);  // one character a line, read downwards
  side->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  const int labelTops[] = {1350, 1647, 1944, 2241, 2538, 2835};
  const int rateTops[] = {1320, 1617, 1914, 2211, 2508, 2805};
  const int fixedTops[] = {1320, 1620, 1920, 2220, 2520, 2820};
  for (int band = 0; band < 6; ++band) {
    auto* caption = add(new platform::Label(QStringLiteral("Label9(%1)").arg(band), QString::fromUtf8(kBands[band])),
                        2040, labelTops[band], 3150, 240);
    caption->setFont(platform::gothicFont(9, true));
    numberField(7 + band, QStringLiteral("％"), 2, 3, 5265, rateTops[band]);
    add(new platform::Label(QStringLiteral("Label4(%1)").arg(band), QStringLiteral("＋")), 6375, labelTops[band],
        240, 240);
    numberField(13 + band, QStringLiteral("円"), 6, 0, 6675, fixedTops[band]);
  }
  add(new platform::Label(QStringLiteral("Label5"), QStringLiteral("源泉分離課税")), 2010, 3300, 2000, 240);
  numberField(19, QStringLiteral("％"), 2, 3, 5280, 3255);
  add(new platform::Label(QStringLiteral("Label6"), QStringLiteral("ｷｬﾋﾟﾀﾙｹﾞｲﾝ課税")), 2040, 3660, 2000, 240);
  numberField(20, QStringLiteral("％"), 2, 3, 5265, 3570);
  add(new platform::Label(QStringLiteral("Label7"), QStringLiteral("有価証券取引税")), 2010, 4020, 2000, 240);
  numberField(21, QStringLiteral("％"), 2, 3, 5265, 3900);

  add(heading("Label8", "株投資利益率計算年号"), 1740, 4350, 2300, 240);
  Combo2 = add(combo("Combo2"), 3990, 4305, 1095, 300);

  auto button = [this](const char* name, const char* caption, int left, int top) {
    return add(new platform::KitButton(QString::fromLatin1(name), QString::fromUtf8(caption)), left, top, 870, 420);
  };
  connect(button("Command1", "初期設定", 5835, 5085), &QPushButton::clicked, this, &Form16::Command1_Click);
  connect(button("Command2", "登　録", 5865, 5625), &QPushButton::clicked, this, &Form16::Command2_Click);
  connect(button("Command3", "閉じる", 7020, 5625), &QPushButton::clicked, this, &Form16::Command3_Click);

  setClientSizeTwips(9375, 6600);
}

platform::NumField* Form16::field(int number) const {
  return numberFields_.at(static_cast<std::size_t>(number - kFirstNumberField));
}

void Form16::showSettings() {
  for (const FieldSetting& f : fieldsInRecordOrder()) field(f.number)->setValue(Module1::ActiveSettings.*f.setting);
}

void Form16::formLoad() {
  const SettingsRecord& s = Module1::ActiveSettings;
  const std::vector<Choice<StartScreen>> starts = startScreens();
  for (const auto& c : starts) Combo1->addItem(QString::fromUtf8(c.item));
  setComboText(Combo1, itemOf(starts, s.StartScreen));
  for (const auto& c : kEras) Combo2->addItem(QString::fromUtf8(c.item));
  setComboText(Combo2, itemOf(kEras, s.StockEra));
  showSettings();
}

void Form16::Command1_Click() {
  // Every number, the era and the start screen back to their defaults, in force at once; the
  // file keeps what it holds.
  Module1::ActiveSettings = SettingsRecord{};
  setComboText(Combo1, QStringLiteral("メニュー"));
  showSettings();
  setComboText(Combo2, QStringLiteral("平成"));
}

void Form16::Command2_Click() {
  // The record is written only when every field's text is a number; otherwise nothing changes.
  SettingsRecord record;
  for (const FieldSetting& f : fieldsInRecordOrder()) {
    platform::NumField* edit = field(f.number);
    const auto value = kinrido::textToNumber(edit->text().toStdString());
    if (!value) {
      if (!platform::showCheckMessage(f.name + QStringLiteral("の値が数値ではありません。登録しませんでした。"), kSaveTitle, *this))
        return;
      edit->setFocus();
      edit->selectAll();
      return;
    }
    record.*f.setting = *value;
  }
  record.ConsumptionTaxRateOld = 3.0;
  record.ConsumptionTaxRateNew = 5.0;
  record.DividendTaxRate = record.WithholdingTaxRate;
  // A combo text that is no item keeps the code in force, a code of no item included.
  record.StartScreen = codeOf(startScreens(), Combo1->currentText(), Module1::ActiveSettings.StartScreen);
  record.StockEra = codeOf(kEras, Combo2->currentText(), Module1::ActiveSettings.StockEra);

  std::exception_ptr failure;
  bool written = false;  // the file holds the new record
  try {
    // Without a settings folder the path is not absolute, and the save refuses it.
    kinrido::writeSettingsFile(kinrido::settingsFilePath(Module1::WindowsDirectory), record);
    written = true;
  } catch (const kinrido::FileAccessError& e) {
    // The old file stays as it was, unless only the flush after the rename failed.
    failure = std::current_exception();
    written = e.newContentsInPlace();
  } catch (...) {
    failure = std::current_exception();
  }
  // What is in force follows the file: the start screen and the era at once, the numbers from
  // the next start.
  if (written) {
    Module1::ActiveSettings.StartScreen = record.StartScreen;
    Module1::ActiveSettings.StockEra = record.StockEra;
  }
  if (failure) {
    // The terminal hears why.
    platform::showErrorBox(reportSettingsFailure(failure), frames::errorMessageTitle());
    return;
  }
  platform::host().messageBox(kSaveTitle, QStringLiteral("登録しました。"), platform::MsgIcon::None,
                              platform::MsgButtons::Ok);
}

void Form16::Command3_Click() {
  platform::Forms::hide(formName());
  returnToOpener();
}

}  // namespace app
