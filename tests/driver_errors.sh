#!/bin/sh
# Every command the driver cannot carry out ends it with an "error: ..." line and status 2,
# never with an abort: a cell outside a grid, arguments that are no numbers, a command given
# with "later" that fails when it is delivered, and the run-time errors under them.
driver="$1"
status=0
check() {
  expected="$1"
  script="$2"
  output=$(printf "$script\n" | "$driver" 2>/dev/null)
  rc=$?
  last=$(printf '%s\n' "$output" | tail -n 1)
  if [ "$rc" -ne 2 ] || [ "$last" != "error: $expected" ]; then
    printf 'FAILED: %s\n  status %s, last line: %s\n' "$script" "$rc" "$last"
    status=1
  fi
}
check 'cell 11,1 is outside MSFlexGrid1 (11 rows, 6 columns)' 'start\nkey 1\nselect Form1.MSFlexGrid1 11 1 1 1'
check 'cell 1,-1 is outside MSFlexGrid1 (11 rows, 6 columns)' 'start\nkey 1\nselect Form1.MSFlexGrid1 1 1 1 -1'
check 'x is not a number' 'start\nkey 1\nselect Form1.MSFlexGrid1 x 1 1 1'
check 'x is not a number' 'start\nwait x'
check 'no toolbar button 99' 'start\nkey 1\ntoolbar Form1 99'
check 'no control Form1.Nothing' 'start\nlater click Form1.Nothing\nkey 1'
check 'later COMMAND' 'start\nlater'
check 'menu FORM.ITEM' 'start\nmenu Form11'
check 'no active window' 'key 1'
check 'unknown key Nokey' 'start\nkey Nokey'
exit $status
