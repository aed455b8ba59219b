#include "core/gridcopy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kinrido;

namespace {

// The deposit comparison grid: 11 rows by 9 columns, headings in row 0, row numbers in column 0.
CellTexts depositGrid() {
  CellTexts cells(11, std::vector<std::string>(9));
  cells[0] = {"", "種別 ", "  元 金（円）", "年利（％）", " 期 間", "  利 息（円）",
              "元利合計（円）", "比較（％）", "　 比 較（円）"};
  const char* numbers[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "10"};
  for (int r = 1; r <= 10; ++r) cells[static_cast<std::size_t>(r)][0] = numbers[r - 1];
  return cells;
}

const CopyWidths kDepositWidths = {std::nullopt, std::nullopt, 14, 10, 6, 14, 14, 10, 14};
const CopyWidths kLoanWidths = {std::nullopt, std::nullopt, 12, 12, 8, 6, 2, 12, 12, 12, 8, 12};

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}  // namespace

TEST(CopyAll, DepositGridWithoutRecords) {
  std::string expected =
      "\t種別 \t  元 金（円）\t年利（％）\t 期 間\t  利 息（円）\t元利合計（円）\t比較（％）\t"
      "比 較（円）\r\n";
  const char* numbers[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "10"};
  for (const char* number : numbers) {
    expected += std::string(number) + "\t\t";
    for (int w : {14, 10, 6, 14, 14, 10}) expected += blanks(w) + "\t";
    expected += blanks(14) + "\r\n";
  }
  EXPECT_EQ(CopyAll(depositGrid(), kDepositWidths, 10, 8), expected);
}

TEST(CopyAll, PadsDataCellsFlushRight) {
  CellTexts cells = depositGrid();
  cells[1] = {"１", "年複", "1,000,000", "2.5", "10", "280,084", "1,280,084", "100", ""};
  cells[2] = {"２", "年複", "1,000,000", "2.5", "10", "280,084", "1,280,084", "100",
              "-12,345,678,901"};  // 15 characters in a 14-wide last column
  const std::string text = CopyAll(cells, kDepositWidths, 2, 8);
  const std::string row1 = "１\t年複\t" + blanks(5) + "1,000,000\t" + blanks(7) + "2.5\t" +
                           blanks(4) + "10\t" + blanks(7) + "280,084\t" + blanks(5) +
                           "1,280,084\t" + blanks(7) + "100\t" + blanks(14) + "\r\n";
  const std::string row2 = "２\t年複\t" + blanks(5) + "1,000,000\t" + blanks(7) + "2.5\t" +
                           blanks(4) + "10\t" + blanks(7) + "280,084\t" + blanks(5) +
                           "1,280,084\t" + blanks(7) + "100\t-12,345,678,901\r\n";
  EXPECT_EQ(text.substr(text.find("１\t")), row1 + row2);
}

TEST(CopyAll, CellLongerThanItsWidthGetsNoPadAndTheCopyCompletes) {
  CellTexts cells = depositGrid();
  cells[1][7] = "100,000,000";  // 11 characters in a 10-wide column
  cells[1][3] = "1234567890";   // exactly the width: no blanks
  const std::string text = CopyAll(cells, kDepositWidths, 10, 8);
  EXPECT_NE(text.find("\t1234567890\t"), std::string::npos);
  EXPECT_NE(text.find("\t100,000,000\t"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  size_t lines = 0;
  for (size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
  EXPECT_EQ(lines, 11u);
}

TEST(CopyAll, LoanGridHeadingsAndPeriodColumn) {
  CellTexts cells(2, std::vector<std::string>(12));
  cells[0] = {"", "種 別 ", "借 入 金(円)", "賞与返済(円)", "年利(％)", " 期 間", "賞",
              "初回月返(円)", "初回賞返(円)", "総返済金(円)", "比較(％)", " 比 較(円) "};
  cells[1] = {"１", "元利", "30,000,000", "", "2.5", "35年", "6", "107,248", "", "45,044,160",
              "100", ""};
  const std::string text = CopyAll(cells, kLoanWidths, 1, 11);
  // Headings unpadded, the last one trimmed.
  EXPECT_EQ(text.substr(0, text.find("\r\n") + 2),
            "\t種 別 \t借 入 金(円)\t賞与返済(円)\t年利(％)\t 期 間\t賞\t初回月返(円)\t"
            "初回賞返(円)\t総返済金(円)\t比較(％)\t比 較(円)\r\n");
  // A full-width character counts as one: "35年" gets three blanks.
  EXPECT_NE(text.find("\t" + blanks(3) + "35年\t" + blanks(1) + "6\t"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 14), blanks(12) + "\r\n");
}

TEST(CopyAll, MissingCellsReadAsEmpty) {
  const CellTexts cells = {{"a", "b"}, {"c"}};
  EXPECT_EQ(CopyAll(cells, {std::nullopt, 3}, 2, 1), "a\tb\r\nc\t   \r\n\t   \r\n");
}

TEST(CopySelection, RowsEndWithCrLf) {
  const CellTexts cells = {{"x", "y", "z"}, {"w", "a", "b"}, {"v", "c", "d"}};
  const std::string selected = selectionText(cells, 1, 1, 2, 2);
  EXPECT_EQ(selected, "a\tb\rc\td");
  EXPECT_EQ(CopySelection(selected), "a\tb\r\nc\td");
  EXPECT_EQ(CopySelection(selectionText(cells, 2, 2, 2, 2)), "d");   // the current cell alone
  EXPECT_EQ(CopySelection(" 1,000 \r\r"), " 1,000 \r\n\r\n");     // nothing padded or trimmed
}
