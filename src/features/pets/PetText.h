// Fills the string table's pet texts. The table comes from a downloadable package, so its texts are
// never handed to printf: each %s or %d takes the next argument as text, %% is a percent sign, and
// anything else is copied as it stands. Missing arguments leave nothing; extra ones are dropped.
#pragma once
#include <string>
#include <vector>

namespace pettext {

std::string fill(const char* pattern, const std::vector<std::string>& args);
// One decimal of a value in thousandths (1234 -> "1.2").
std::string thousandths(int value);

}  // namespace pettext
