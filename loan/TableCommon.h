// What the monthly schedule Form4 and the yearly summary Form15 share: the summary labels of the
// chosen loan row and their texts.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/loan.h"
#include "frames/TablePrint.h"
#include "frames/TableScreen.h"

namespace loan {

// "元利均等", "元金均等" or "アドオン" for the three kind texts; nullopt for any other text.
std::optional<QString> kindName(const std::string& kind);
// The period followed by "年" (unit "A") or "月" (unit "B"); nullopt for any other unit.
std::optional<QString> periodText(std::int16_t period, const std::string& unit);
// "初　回" when the remainders go to the first instalment, "最終回" when to the last.
QString remainderText(kinrido::RemainderInstalment mode);

// What the loan's table screens share: the window's name and caption, the loan calculator
// as their owner, and the loan's summary.
frames::TableScreenParameters loanTable(const QString& formName, const QString& caption);

// The seven value labels xLabel1(0) to xLabel1(5) and xLabel2, set from the chosen row before
// the computation, with their places on the print's summary line.
std::vector<frames::SummaryValue> loanSummary();

}  // namespace loan
