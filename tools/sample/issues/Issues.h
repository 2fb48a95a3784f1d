/*
 * Gives the sample issues short string ids, which the builders declared below set on their own
 * issue and list as further reading.
 */
#pragma once

#include "sample/layout/Issue.h"

namespace quillo::sample {

namespace ids {
constexpr char birds[] = "1";
constexpr char sea[] = "2";
constexpr char streets[] = "3";
constexpr char mountains[] = "4";
constexpr char stars[] = "5";
constexpr char tea[] = "6";
constexpr char market[] = "7";
} // namespace ids

Issue birdsIssue();
Issue seaIssue();
Issue streetsIssue();
Issue mountainsIssue();
Issue starsIssue();
Issue teaIssue();
Issue marketIssue();

} // namespace quillo::sample
