// printf-style formatting into a string of whatever length the result needs. The pattern is always
// the caller's own constant, never a text read from outside.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

std::string formatText(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// Fills the integer places of a table text ("%d", "%ld", "%lld") with the numbers in order ("%%" is a
// percent sign); other conversions are copied as they stand, so a table text cannot misread its
// arguments. Places beyond the numbers stay empty.
std::string fillNumbers(const char* format, std::initializer_list<long long> numbers);
// Fills each conversion of a table text ("%d", "%s", "%ld", "%5.2f", ...) with the next of the parts,
// "" once they run out; "%%" is a percent sign. The text never reaches printf.
std::string fillParts(const char* format, const std::vector<std::string>& parts);
