// The five table prints of ordinary plans, made by the real program (the scenario driver, in a
// child process) and read back with pdftotext -bbox: every word stands where
// frames/ordinary_prints.txt says, to the hundredth of a millimetre. Figures that fit their
// columns keep their places whatever is changed in how a table prints the others.
//
// KINRIDO_WRITE_ORDINARY_PRINTS=1 writes that file anew from this build's prints.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "frames/pdf_words.h"
#include "support/driver_process.h"
#include "support/ui_fixture.h"

namespace {

// Each value typed into its field and confirmed with Enter.
QString entries(std::initializer_list<const char*> values) {
  QString lines;
  for (const char* v : values) lines += QStringLiteral("type %1\nkey Return\n").arg(QLatin1String(v));
  return lines;
}

// The table `form` rebuilt from `date`, then printed by its menu item `item` to `folder`/`name`.pdf.
QString printed(const QString& folder, const char* form, const char* date, const char* item, const char* name) {
  return QStringLiteral("set %1.xDate1 %2\nclick %1.xCmdBtn2\nprinter %3/%4.pdf\nmenu %1.%5\n")
      .arg(QLatin1String(form), QLatin1String(date), folder, QLatin1String(name), QLatin1String(item));
}

// The scripts of the prints, each starting the program; the PDF files go to `folder`.
QStringList scripts(const QString& folder) {
  const QString start = QStringLiteral("start\n");
  const QString loanRow = QStringLiteral("select Form3.MSFlexGrid1 1 1 1 1\n");
  const QString nextSavingsKind = QStringLiteral("click Form14.Command1\ntype +\nkey Home\n");
  // The loan's monthly schedule from November 2026, printed to `name`.pdf.
  const auto monthlySchedule = [&](const char* name) {
    return loanRow + QStringLiteral("click Form3.Command21\n") + printed(folder, "Form4", "2026/11/01", "m14", name);
  };
  return {
      // A loan of 10,000,000 yen, 2,000,000 of it by bonus, at 2.5 % for 6 years (72 payments, two
      // pages): its monthly schedule and its yearly summary from November 2026.
      start + QStringLiteral("type 2\n") + entries({"10000000", "2000000", "2.5", "6"}) + monthlySchedule("Form4") +
          QStringLiteral("click Form4.xCmdBtn1\n") + loanRow + QStringLiteral("click Form3.Command22\n") +
          printed(folder, "Form15", "2026/11/01", "m12", "Form15"),
      // A pension of 30,000,000 yen at 1.5 % received over 20 years from 2030.
      start + QStringLiteral("type 4\n") + entries({"30000000", "1.5", "20"}) +
          QStringLiteral("select Form9.MSFlexGrid1 1 1 1 1\nclick Form9.Command19\n") +
          printed(folder, "Form10", "2030/01/01", "m28", "Form10"),
      // Savings: 30,000 yen monthly at 2 % for 2 years, 300,000 half-yearly at 1.5 % for 5 years
      // and 1,000,000 yearly at 5 % for 10 years, whose dates hold wide characters.
      start + QStringLiteral("type 5\n") + entries({"30000", "2", "2"}) + QStringLiteral("key F6\n") +
          printed(folder, "Form14", "2024/05/01", "m12", "Form14-monthly") + nextSavingsKind +
          entries({"300000", "1.5", "5"}) + QStringLiteral("click Form13.Command19\n") +
          printed(folder, "Form14", "2024/05/01", "m12", "Form14-half-yearly") + nextSavingsKind +
          entries({"1000000", "5", "10"}) + QStringLiteral("key F6\n") +
          printed(folder, "Form14", "2024/07/01", "m12", "Form14-yearly"),
      // Rent versus own: 5,000,000 a year rising 2 %, 30 % of it allotted, savings at 1 %, rent
      // 1,200,000 rising 1 %, a 30,000,000 home on a loan at 3 %, over 61 years (two pages) from
      // 2024.
      start + QStringLiteral("key 6\n") + entries({"5000000", "2", "30", "1", "1200000", "1", "30000000", "3", "61"}) +
          QStringLiteral("click Form17.Command17\n") + printed(folder, "Form18", "2024/06/01", "m12", "Form18"),
      // A loan of 30,000,000 yen, 5,000,000 of it by bonus, at 1.5 % for 35 years (420 payments,
      // seven pages): the last month's interest is -127, whose minus sign reaches a digit past its
      // column's edge with nothing near.
      start + QStringLiteral("type 2\n") + entries({"30000000", "5000000", "1.5", "35"}) +
          monthlySchedule("Form4-35-years"),
  };
}

const char* const kPrints[] = {"Form4",         "Form15", "Form10",        "Form14-monthly", "Form14-half-yearly",
                               "Form14-yearly", "Form18", "Form4-35-years"};

// One line a word: print, page, top, left and right edge in mm, text.
QStringList wordLines(const QString& print, const std::vector<testpdf::Page>& pages) {
  QStringList lines;
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (const testpdf::Word& w : pages[p])
      lines << QStringLiteral("%1 p%2 %3 %4 %5 %6")
                   .arg(print)
                   .arg(p + 1)
                   .arg(w.y, 0, 'f', 2)
                   .arg(w.x, 0, 'f', 2)
                   .arg(w.right, 0, 'f', 2)
                   .arg(w.text);
  return lines;
}

TEST(OrdinaryPrints, EveryWordStaysWhereItWas) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  QDir(work.path()).mkdir(QStringLiteral("config"));
  for (const QString& script : scripts(work.path())) {
    QProcess driver;
    startDriver(driver, work.path(), script);
    ASSERT_TRUE(driver.waitForFinished(120000));
    const QString transcript = QString::fromUtf8(driver.readAllStandardOutput());
    EXPECT_FALSE(transcript.contains(QStringLiteral("error:"))) << transcript.toStdString();
    EXPECT_FALSE(transcript.contains(QStringLiteral("msgbox"))) << transcript.toStdString();
  }
  QStringList printed;
  for (const char* name : kPrints) {
    const QString print = QString::fromLatin1(name);
    const auto pages = testpdf::readPdf(work.filePath(print + QStringLiteral(".pdf")));
    EXPECT_FALSE(pages.empty()) << name;
    printed << wordLines(print, pages);
  }

  const QString path = QStringLiteral(KINRIDO_TEST_SOURCES "/frames/ordinary_prints.txt");
  if (qEnvironmentVariableIsSet("KINRIDO_WRITE_ORDINARY_PRINTS")) {
    QSaveFile anew(path);  // written beside it and renamed over it when whole
    ASSERT_TRUE(anew.open(QIODevice::WriteOnly));
    anew.write((printed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    ASSERT_TRUE(anew.commit());
    return;
  }
  QFile expected(path);
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
  QStringList lines = QString::fromUtf8(expected.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // The words that are no longer where they were, and the words that stand elsewhere now.
  lines.sort();
  printed.sort();
  QStringList gone, come;
  std::set_difference(lines.begin(), lines.end(), printed.begin(), printed.end(), std::back_inserter(gone));
  std::set_difference(printed.begin(), printed.end(), lines.begin(), lines.end(), std::back_inserter(come));
  EXPECT_EQ(gone.mid(0, 20), QStringList());
  EXPECT_EQ(come.mid(0, 20), QStringList());
}

}  // namespace
