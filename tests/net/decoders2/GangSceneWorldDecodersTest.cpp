#include "DecoderCases2.h"
#include "Recorder2.h"

#include <gtest/gtest.h>

