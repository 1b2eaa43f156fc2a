#pragma once
// A plan's rule in words, as the template list and `plan list` show it: "всеки месец на 5-о
// число", "всяка седмица в понеделник", with the weekend rule and the end when they are not
// the defaults. Texts are UTF-8, translated (context "PlanWords").

#include <string>

#include "model/plan.h"

namespace taliro {

// Empty for a rule whose unit, day, nth or weekday is out of range (PlanRuleProblem says why).
std::string PlanRuleWords(const PlanRule& rule);

// "януари".."декември" (1..12); empty outside.
std::string PlanMonthName(int month);

// The day of the month as an ordinal, "1-во".."31-во" (1..31); empty outside.
std::string PlanDayOrdinal(int day);

}  // namespace taliro
