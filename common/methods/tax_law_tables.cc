// The figures of the tax law after 1990, one table per rule. Each row says
// where it came from: the statute, an IRS publication or Revenue Procedure
// ("confirmed"), or a rule a source states applied to confirmed figures
// ("derived"). A later year's figures are a row to add at the end.
#include "common/methods/tax_law_tables.h"

namespace veldar::methods::tax_law_tables {

namespace {

// The special depreciation allowance by the date placed in service (and
// acquired). All rows confirmed: JCWAA 2002 sec. 101, JGTRRA 2003 sec. 201,
// ESA 2008 sec. 103, ARRA 2009 sec. 1201, SBJA 2010 sec. 2022, TRUIRJCA
// 2010 sec. 401, ATRA 2012, TIPA 2014, PATH 2015, TCJA sec. 13201 and its
// phase-down, P.L. 119-21 sec. 70301.
constexpr AllowancePeriod kSpecialAllowance[] = {
    {19000101, 20010910, 0},    // none
    {20010911, 20030505, 30},   // JCWAA 2002
    {20030506, 20041231, 50},   // JGTRRA 2003
    {20050101, 20071231, 0},    // lapsed (zone and long-production exceptions by explicit rate)
    {20080101, 20100908, 50},   // ESA 2008, ARRA 2009, SBJA 2010
    {20100909, 20111231, 100},  // TRUIRJCA 2010
    {20120101, 20170927, 50},   // TRUIRJCA, ATRA, TIPA, PATH
    {20170928, 20221231, 100},  // TCJA
    {20230101, 20231231, 80},   // TCJA phase-down
    {20240101, 20241231, 60},   // TCJA phase-down
    {20250101, 20250119, 40},   // TCJA phase-down
    {20250120, 99991231, 100},  // P.L. 119-21 (OBBBA), permanent
};

// Passenger automobiles: caps by the year placed in service (Section 179 and
// the special allowance included). The year-1 cap with the allowance is 0
// where the year has none. All confirmed but where noted: 2001's with the
// allowance is derived (3,060 + 4,600, the figure the 2002 instructions print
// for the same rule); 2015's is derived (3,160 + 8,000, PATH Act); 2026 comes
// from a single secondary source (check against Rev. Proc. 2026-15).
constexpr AutomobileYear kAutomobileCaps[] = {
    {1987, 2560, 0, 4100, 2450, 1475},        {1988, 2560, 0, 4100, 2450, 1475},
    {1989, 2660, 0, 4200, 2550, 1475},        {1990, 2660, 0, 4200, 2550, 1475},
    {1991, 2660, 0, 4300, 2550, 1575},        {1992, 2760, 0, 4400, 2650, 1575},
    {1993, 2860, 0, 4600, 2750, 1675},        {1994, 2960, 0, 4700, 2850, 1675},
    {1995, 3060, 0, 4900, 2950, 1775},        {1996, 3060, 0, 4900, 2950, 1775},
    {1997, 3160, 0, 5000, 3050, 1775},        {1998, 3160, 0, 5000, 2950, 1775},
    {1999, 3060, 0, 5000, 2950, 1775},        {2000, 3060, 0, 4900, 2950, 1775},
    {2001, 3060, 7660, 4900, 2950, 1775},     {2002, 3060, 7660, 4900, 2950, 1775},
    {2003, 3060, 10710, 4900, 2950, 1775},    {2004, 2960, 10610, 4800, 2850, 1675},
    {2005, 2960, 0, 4700, 2850, 1675},        {2006, 2960, 0, 4800, 2850, 1775},
    {2007, 3060, 0, 4900, 2850, 1775},        {2008, 2960, 10960, 4800, 2850, 1775},
    {2009, 2960, 10960, 4800, 2850, 1775},    {2010, 3060, 11060, 4900, 2950, 1775},
    {2011, 3060, 11060, 4900, 2950, 1775},    {2012, 3160, 11160, 5100, 3050, 1875},
    {2013, 3160, 11160, 5100, 3050, 1875},    {2014, 3160, 11160, 5100, 3050, 1875},
    {2015, 3160, 11160, 5100, 3050, 1875},    {2016, 3160, 11160, 5100, 3050, 1875},
    {2017, 3160, 11160, 5100, 3050, 1875},    {2018, 10000, 18000, 16000, 9600, 5760},
    {2019, 10100, 18100, 16100, 9700, 5760},  {2020, 10100, 18100, 16100, 9700, 5760},
    {2021, 10200, 18200, 16400, 9800, 5860},  {2022, 11200, 19200, 18000, 10800, 6460},
    {2023, 12200, 20200, 19500, 11700, 6960}, {2024, 12400, 20400, 19800, 11900, 7160},
    {2025, 12200, 20200, 19600, 11800, 7060}, {2026, 12300, 20300, 19800, 11900, 7160},
};

// Section 179: the dollar limit and the phase-out threshold by the year the
// tax year begins. All confirmed (TRA 1986, OBBA 1993, SBJPA 1996, JGTRRA,
// SBWOTA 2007, ESA 2008, ARRA 2009, SBJA 2010, ATRA, TIPA, PATH, TCJA,
// P.L. 119-21 and the yearly inflation adjustments; 2026 by Rev. Proc.
// 2025-32).
constexpr Section179Year kSection179[] = {
    {1987, 10000, 200000},    {1988, 10000, 200000},    {1989, 10000, 200000},
    {1990, 10000, 200000},    {1991, 10000, 200000},    {1992, 10000, 200000},
    {1993, 17500, 200000},    {1994, 17500, 200000},    {1995, 17500, 200000},
    {1996, 17500, 200000},    {1997, 18000, 200000},    {1998, 18500, 200000},
    {1999, 19000, 200000},    {2000, 20000, 200000},    {2001, 24000, 200000},
    {2002, 24000, 200000},    {2003, 100000, 400000},   {2004, 102000, 410000},
    {2005, 105000, 420000},   {2006, 108000, 430000},   {2007, 125000, 500000},
    {2008, 250000, 800000},   {2009, 250000, 800000},   {2010, 500000, 2000000},
    {2011, 500000, 2000000},  {2012, 500000, 2000000},  {2013, 500000, 2000000},
    {2014, 500000, 2000000},  {2015, 500000, 2000000},  {2016, 500000, 2010000},
    {2017, 510000, 2030000},  {2018, 1000000, 2500000}, {2019, 1020000, 2550000},
    {2020, 1040000, 2590000}, {2021, 1050000, 2620000}, {2022, 1080000, 2700000},
    {2023, 1160000, 2890000}, {2024, 1220000, 3050000}, {2025, 2500000, 4000000},
    {2026, 2560000, 4090000},
};

}  // namespace

std::span<const AllowancePeriod> special_allowance_periods() { return kSpecialAllowance; }
std::span<const AutomobileYear> automobile_years() { return kAutomobileCaps; }
std::span<const Section179Year> section_179_years() { return kSection179; }

}  // namespace veldar::methods::tax_law_tables
