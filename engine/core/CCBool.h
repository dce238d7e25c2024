#pragma once
#include "core/CCNumbers.h"
