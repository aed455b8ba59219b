// Reads a printed PDF back: the words of each page with their positions in millimetres, through
// pdftotext -bbox (poppler-utils).
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

#include "frames/TablePrint.h"

namespace testpdf {

struct Word {
  double x;  // left, mm
  double y;  // top, mm
  QString text;
  double right = 0;  // right edge, mm
};
using Page = std::vector<Word>;

inline std::vector<Page> readPdf(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  p.waitForFinished(30000);
  const QString xml = QString::fromUtf8(p.readAllStandardOutput());
  std::vector<Page> pages;
  static const QRegularExpression tag(
      QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
  auto it = tag.globalMatch(xml);
  while (it.hasNext()) {
    const auto m = it.next();
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      pages.emplace_back();
      continue;
    }
    if (pages.empty()) pages.emplace_back();
    QString text = m.captured(4);
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    constexpr double kMm = 25.4 / 72;
    pages.back().push_back(
        {m.captured(1).toDouble() * kMm, m.captured(2).toDouble() * kMm, text, m.captured(3).toDouble() * kMm});
  }
  return pages;
}

// The words of a page whose top lies within 0.3 mm above y and `below` mm below it, left to right.
inline std::vector<Word> line(const Page& page, double y, double below = 0.3) {
  std::vector<Word> out;
  for (const Word& w : page)
    if (w.y > y - 0.3 && w.y < y + below) out.push_back(w);
  std::sort(out.begin(), out.end(), [](const Word& a, const Word& b) { return a.x < b.x; });
  return out;
}

// The words of a printed line at y, left to right: a text set smaller to keep to its room stands
// on the line's baseline, its top up to 1 mm lower.
inline std::vector<Word> printedLine(const Page& page, double y) { return line(page, y, 1); }

// What is wrong with the figures of a printed line: a word with a digit or "#" that reads as no
// single amount, number, run of "#" or counted label ("1年", "2026/"), and two such words closer
// than `gap` mm.
inline QStringList figureFaults(const std::vector<Word>& line, double gap = 1.0) {
  static const QRegularExpression figure(QStringLiteral("[0-9#]"));
  static const QRegularExpression wellFormed(QStringLiteral(
      "^(-?[0-9]{1,3}(,[0-9]{3})*|-?[0-9]*\\.?[0-9]+|#+|[0-9]+(/|年|月|期|回))$"));
  QStringList faults;
  const Word* last = nullptr;
  for (const Word& w : line) {
    if (!w.text.contains(figure)) continue;
    if (!wellFormed.match(w.text).hasMatch()) faults << QStringLiteral("\"%1\" at %2 mm").arg(w.text).arg(w.x);
    if (last && w.x - last->right < gap - 0.02)
      faults << QStringLiteral("\"%1\" and \"%2\" %3 mm apart").arg(last->text, w.text).arg(w.x - last->right);
    last = &w;
  }
  return faults;
}

// The width of "0" in the print's body font, mm: the 8-point gothic's digit is half an em wide.
inline constexpr double kPrintDigit = 8 / 72.0 * 25.4 / 2;

// Where the figures of each row column of a print end on paper, mm; 0 for a label column, whose
// texts end where their wide characters take them.
inline std::vector<double> columnEdges(const frames::TablePrintLayout& layout) {
  std::vector<double> edges;
  for (const frames::PrintColumn& c : layout.columns) {
    if (c.kind == frames::PrintColumnKind::Label) edges.push_back(0);
    else if (c.kind == frames::PrintColumnKind::Amount) edges.push_back(c.x + (c.width - 1) * kPrintDigit);
    else edges.push_back(c.x + c.width * kPrintDigit);
  }
  return edges;
}

// What is wrong with a printed row, read back as `line`, against the texts its columns print
// (`cells`, in column order, empty where a column prints nothing) and the columns' `edges`: a
// cell that does not read as its own words, whole (a figure of more than 15 digits may read as a
// run of "#" instead), a figure that does not end within 0.3 mm of its column's edge (where the
// edge is not 0), a word beyond the cells, and neighbours closer than 1 mm. `marked`, where given,
// gets the cells that read as marks.
inline QStringList columnFaults(const std::vector<Word>& line, const QStringList& cells,
                                const std::vector<double>& edges, std::vector<bool>* marked = nullptr) {
  static const QRegularExpression marks(QStringLiteral("^#+$"));
  static const QRegularExpression digit(QStringLiteral("[0-9]"));
  QStringList faults;
  std::size_t next = 0;
  if (marked) marked->assign(static_cast<std::size_t>(cells.size()), false);
  for (qsizetype c = 0; c < cells.size(); ++c) {
    const QStringList words = cells[c].simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& expected : words) {
      if (next == line.size()) return faults << QStringLiteral("\"%1\" missing").arg(expected);
      const Word& w = line[next++];
      const bool asMarks = w.text != expected && marks.match(w.text).hasMatch();
      if (asMarks && marked) (*marked)[static_cast<std::size_t>(c)] = true;
      if (w.text != expected && !(asMarks && cells[c].count(digit) > 15))
        faults << QStringLiteral("\"%1\" at %2 mm for \"%3\"").arg(w.text).arg(w.x).arg(expected);
    }
    const double edge = static_cast<std::size_t>(c) < edges.size() ? edges[static_cast<std::size_t>(c)] : 0;
    if (words.isEmpty() || edge <= 0) continue;
    const Word& last = line[next - 1];
    if (std::abs(last.right - edge) > 0.3)
      faults << QStringLiteral("\"%1\" ends at %2 mm, its column at %3").arg(last.text).arg(last.right).arg(edge);
  }
  for (std::size_t i = next; i < line.size(); ++i)
    faults << QStringLiteral("\"%1\" at %2 mm beyond the cells").arg(line[i].text).arg(line[i].x);
  for (std::size_t i = 1; i < line.size(); ++i)
    if (line[i].x - line[i - 1].right < 1 - 0.02)
      faults << QStringLiteral("\"%1\" and \"%2\" %3 mm apart")
                    .arg(line[i - 1].text, line[i].text)
                    .arg(line[i].x - line[i - 1].right);
  return faults;
}

inline QString lineText(const Page& page, double y) {
  QStringList parts;
  for (const Word& w : line(page, y)) parts << w.text;
  return parts.join(QLatin1Char(' '));
}

}  // namespace testpdf
