// The texts of values in grid cells and labels: money format ("##,###,###,###", zero empty) and
// plain text, as Qt strings; and a cell's value as the table columns give it.
#pragma once

#include <QString>

#include "core/numbers.h"

namespace frames {

inline QString money(double v) { return QString::fromStdString(kinrido::moneyFormat(v)); }
inline QString plain(double v) { return QString::fromStdString(kinrido::plainText(v)); }

// One cell's value: a number, or a text for cells that show text.
struct CellValue {
  double value = 0;
  QString text;
};

inline CellValue number(double v) { return {v, {}}; }
inline CellValue text(QString t) { return {0, std::move(t)}; }

// How a grid shows a cell's value.
enum class CellFormat {
  Money,      // the number in the money format
  Plain,      // the number as plain text
  Text,       // the text as it is
  RowNumber,  // "１" to "９" in full width, then "10"; written at load and never emptied
};

// "１" to "９" in full width, then the plain number.
inline QString rowNumber(int row) { return row >= 1 && row < 10 ? QString(QChar(0xFF10 + row)) : plain(row); }

inline QString formatCell(CellFormat format, const CellValue& v) {
  switch (format) {
    case CellFormat::Money: return money(v.value);
    case CellFormat::Plain: return plain(v.value);
    case CellFormat::Text: return v.text;
    case CellFormat::RowNumber: break;
  }
  return v.text;
}

}  // namespace frames
