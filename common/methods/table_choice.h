// Which built-in table an asset's book reads.
//
// Dates are the `acquisition_date` written as the number YYYYMMDD with its
// full year (the stored two-digit year read through the installation's
// century window): 8 May 1985 is 19850508, 23 June 1984 19840623.
// A result of nullopt means that no table is copied in: the working row stays
// all 0 (a personal cost-recovery asset of an unlisted life gets no
// depreciation from the tables).
//
// The depreciation run and VLLIFE choose differently in places; each has its
// own function and they must not be mixed.
#pragma once

#include <optional>

#include "common/methods/rate_tables.h"

namespace veldar::methods {

// The cost-recovery table of personal property and automobiles by recovery
// period: 3 -> acrs_3, 5 -> acrs_5, 10 -> acrs_10, 15 -> acrs_15_utility;
// any other life -> nullopt.
std::optional<Table> personal_recovery_table(int life_years);

// The optional straight-line half-year table of a personal asset: 3, 5, 10,
// 12, 15, 25, 35 -> sl_hy_<life>; any other life -> sl_hy_45.
Table half_year_table(int life_years);

// The depreciation run's choice for methods "A", "I" and "T" (nullopt for
// every other method):
//  1. type "H" with "T": 15 -> sl_real_15_h, 18 -> sl_real_18_fm_h,
//     19 -> sl_real_19_fm, 35 -> sl_real_35_early_h before 19850509 else
//     sl_real_35_fm, 45 -> sl_real_45_fm; other lives go on with rule 4;
//  2. personal property with "T": half_year_table(life);
//  3. personal property with "A" or "I": personal_recovery_table(life);
//  4. "T" on other property: 15 -> sl_real_15; 18 -> sl_real_18_fm when
//     placed in service in 1984 before 23 June, else sl_real_18_mm;
//     19 -> sl_real_19_mm; 35 -> sl_real_35_early up to 19850508, else
//     sl_real_35_mm; other -> sl_real_45_fm up to 19850508, else sl_real_45_mm;
//  5. "I" on other property: acrs_lowinc_15 up to 19850508, else
//     acrs_lowinc_15_200;
//  6. "A" on other property: 18 -> acrs_real_18_fm when placed in service in
//     1984 before 23 June, else acrs_real_18_mm; 19 -> acrs_real_19; other
//     -> acrs_real_15.
// "Before 23 June 1984" is tested as the programs test it: a 1984 date in
// January to May, or in June before day 23.
std::optional<Table> choose_run_table(char method_code, char property_type, int life_years,
                                      long acquired_date);

// VLLIFE's choice for the books its dispatch sends to a table loop:
//  - "T" on property other than "R" (the straight-line-table family):
//    personal property half_year_table(life); other property 15 ->
//    sl_real_15, 18 -> sl_real_18_fm, 19 -> sl_real_19_fm, 35 ->
//    sl_real_35_fm, 45 -> sl_real_45_fm, any other -> sl_real_15;
//  - "A", "I", "M", and "T" on "R" (the cost-recovery table family):
//    personal property personal_recovery_table(life); other property:
//    "I" acrs_lowinc_15 up to 19850508, else acrs_lowinc_15_200;
//    "T"/"M" 15 -> sl_real_15, 18 -> sl_real_18_mm after 19840622 else
//    sl_real_18_fm, 19 -> sl_real_19_mm, 35 -> sl_real_35_mm after 19850508
//    else sl_real_35_early, other -> sl_real_45_mm;
//    "A": an 18-year life placed in service 19850509..19871231 and every life
//    other than 18 and 19 -> acrs_real_15; otherwise by date: 1984 before
//    23 June -> acrs_real_18_fm, 1984 from 23 June or 1985 before 9 May ->
//    acrs_real_18_mm, any other date -> acrs_real_19.
// Every other method gives nullopt.
std::optional<Table> choose_projection_table(char method_code, char property_type, int life_years,
                                             long acquired_date);

}  // namespace veldar::methods
