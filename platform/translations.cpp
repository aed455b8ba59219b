#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

namespace {

// The few texts of the printer dialog that Qt's Japanese translation leaves in English.
class PrintDialogTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* source, const char*, int) const override {
    struct Text {
      const char* source;
      const char* japanese;
    };
    static const Text texts[] = {
        {"Double Sided Printing", "両面印刷"}, {"Off", "しない"},
        {"Long side binding", "長辺綴じ"},     {"Short side binding", "短辺綴じ"},
        {"Pages", "ページ指定"},
    };
    if (!context || !source || qstrncmp(context, "QPrint", 6) != 0) return {};
    for (const Text& t : texts)
      if (qstrcmp(source, t.source) == 0) return QString::fromUtf8(t.japanese);
    return {};
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

bool loadQtJapanese() {
  static QTranslator* translator = nullptr;
  if (translator) return true;
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  // Names of months and days, paper sizes and units as in Japan, whatever the user's locale.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  // Searched after Qt's own, which is installed last.
  QCoreApplication::installTranslator(new PrintDialogTexts(QCoreApplication::instance()));
  QCoreApplication::installTranslator(t);
  translator = t;
  return true;
}

}  // namespace platform
