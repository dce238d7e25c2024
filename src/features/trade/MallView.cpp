#include "features/trade/MallView.h"
