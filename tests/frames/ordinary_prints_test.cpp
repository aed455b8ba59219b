// The five table prints of ordinary plans, made by the real program (the scenario driver, in a
// child process) and read back with pdftotext -bbox: every word stands where
// frames/ordinary_prints.txt says, to the hundredth of a millimetre. Figures that fit their
// columns keep their places whatever is changed in how a table prints the others.
//
// KINRIDO_WRITE_ORDINARY_PRINTS=1 writes that file anew from this build's prints.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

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

// Each print's script: %1 the folder of the PDF files, then the entries of its plans.
struct Script {
  const char* text;
  std::vector<QString> plans;
};

const Script kScripts[] = {
    // A loan of 10,000,000 yen, 2,000,000 of it by bonus, at 2.5 % for 6 years (72 payments, two
    // pages): its monthly schedule and its yearly summary from November 2026.
    {R"(start
type 2
%2select Form3.MSFlexGrid1 1 1 1 1
click Form3.Command21
set Form4.xDate1 2026/11/01
click Form4.xCmdBtn2
printer %1/Form4.pdf
menu Form4.m14
click Form4.xCmdBtn1
select Form3.MSFlexGrid1 1 1 1 1
click Form3.Command22
set Form15.xDate1 2026/11/01
click Form15.xCmdBtn2
printer %1/Form15.pdf
menu Form15.m12
)",
     {entries({"10000000", "2000000", "2.5", "6"})}},
    // A pension of 30,000,000 yen at 1.5 % received over 20 years from 2030.
    {R"(start
type 4
%2select Form9.MSFlexGrid1 1 1 1 1
click Form9.Command19
set Form10.xDate1 2030/01/01
click Form10.xCmdBtn2
printer %1/Form10.pdf
menu Form10.m28
)",
     {entries({"30000000", "1.5", "20"})}},
    // Savings: 30,000 yen monthly at 2 % for 2 years, 300,000 half-yearly at 1.5 % for 5 years and
    // 1,000,000 yearly at 5 % for 10 years, whose dates hold wide characters.
    {R"(start
type 5
%2key F6
set Form14.xDate1 2024/05/01
click Form14.xCmdBtn2
printer %1/Form14-monthly.pdf
menu Form14.m12
click Form14.Command1
type +
key Home
%3click Form13.Command19
set Form14.xDate1 2024/05/01
click Form14.xCmdBtn2
printer %1/Form14-half-yearly.pdf
menu Form14.m12
click Form14.Command1
type +
key Home
%4key F6
set Form14.xDate1 2024/07/01
click Form14.xCmdBtn2
printer %1/Form14-yearly.pdf
menu Form14.m12
)",
     {entries({"30000", "2", "2"}), entries({"300000", "1.5", "5"}), entries({"1000000", "5", "10"})}},
    // Rent versus own: 5,000,000 a year rising 2 %, 30 % of it allotted, savings at 1 %, rent
    // 1,200,000 rising 1 %, a 30,000,000 home on a loan at 3 %, over 61 years (two pages) from 2024.
    {R"(start
key 6
%2click Form17.Command17
set Form18.xDate1 2024/06/01
click Form18.xCmdBtn2
printer %1/Form18.pdf
menu Form18.m12
)",
     {entries({"5000000", "2", "30", "1", "1200000", "1", "30000000", "3", "61"})}},
};

const char* const kPrints[] = {"Form4", "Form15", "Form10", "Form14-monthly", "Form14-half-yearly", "Form14-yearly",
                               "Form18"};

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
  for (const Script& script : kScripts) {
    QString text = QString::fromUtf8(script.text).arg(work.path());
    for (const QString& plan : script.plans) text = text.arg(plan);
    QProcess driver;
    startDriver(driver, work.path(), text);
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

  QFile expected(QStringLiteral(KINRIDO_TEST_SOURCES "/frames/ordinary_prints.txt"));
  if (qEnvironmentVariableIsSet("KINRIDO_WRITE_ORDINARY_PRINTS")) {
    ASSERT_TRUE(expected.open(QIODevice::WriteOnly | QIODevice::Truncate));
    expected.write((printed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return;
  }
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
