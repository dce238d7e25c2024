// printf-style formatting into a string of whatever length the result needs. The pattern is always
// the caller's own constant, never a text read from outside.
#pragma once
#include <string>

std::string formatText(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
