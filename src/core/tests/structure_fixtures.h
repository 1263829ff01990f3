// Small entries that show the scan's rules, shared by the structure tests.
#pragma once

#include <string>
#include <vector>

#include "core/keyword_codes.h"

namespace quillet::fixtures {

// The keyword names the scan accepts; a keyword record whose name is not among these, such as
// TITEL, is not recorded. ERR-ANALYS is ten characters long, and the tests expect a longer word
// such as ERR-ANALYSA to be read as ERR-ANALYS.
inline KeywordCodes Keywords() {
  return KeywordCodes({"TITLE", "AUTHOR", "INSTITUTE", "REACTION", "STATUS", "HISTORY", "ERR-ANALYS"});
}

// Line numbers are given in the comments.
inline std::vector<std::string> SmallEntry() {
  return {
      "ENTRY            12345   20260101",                                    // 1
      "SUBENT        12345001   20260101",                                    // 2
      "BIB                  3          5",                                    // 3
      "TITLE      Measurement of something",                                  // 4
      "           continued title",                                           // 5
      "AUTHOR     (A.Author)",                                                // 6
      "TITEL      a misspelt keyword stays with AUTHOR",                      // 7
      "ENDBIB",                                                               // 8
      "COMMON               1          3",                                    // 9
      "EN",                                                                   // 10
      "MEV",                                                                  // 11
      "       14.1",                                                          // 12
      "ENDCOMMON",                                                            // 13
      "ENDSUBENT",                                                            // 14
      "SUBENT    C   12345002   20260101",                                    // 15
      "BIB",                                                                  // 16
      "REACTION  1(92-U-235(N,F),,SIG)",                                      // 17
      "           and more",                                                  // 18
      "           (last piece)",                                              // 19
      "STATUS     (TABLE)",                                                   // 20
      "ENDBIB",                                                               // 21
      "NOCOMMON",                                                             // 22
      "DATA                 8          2",                                    // 23
      "EN         DATA       ERR-T      E1         E2         E3",            // 24
      "E4         E5",                                                        // 25
      "MEV        MB         MB         NO-DIM     NO-DIM     NO-DIM",        // 26
      "NO-DIM     NO-DIM",                                                    // 27
      "        1.0        2.0        0.1          1          2          3",  // 28
      "          4          5",                                               // 29
      "        2.0        3.0        0.2          1          2          3",  // 30
      "          4          5",                                               // 31
      "ENDDATA              4",                                               // 32
      "ENDSUBENT",                                                            // 33
      "SUBENT    X   12345003   20260101",                                    // 34
      "BIB",                                                                  // 35
      "ENDBIB",                                                               // 36
      "ENDSUBENT",                                                            // 37
      "NOSUBENT      12345004   20260101",                                    // 38
      "SUBENT        12345005   20260101",                                    // 39
      "BIB",                                                                  // 40
      "TITLE      t",                                                         // 41
      "ENDBIB",                                                               // 42
      "NOCOMMON",                                                             // 43
      "NODATA",                                                               // 44
      "ENDSUBENT",                                                            // 45
      "ENDENTRY",                                                             // 46
  };
}

}  // namespace quillet::fixtures
