#include "net/EmptyMessageHandler.h"

#include <cstdio>

EmptyMessageHandler::~EmptyMessageHandler() = default;

void EmptyMessageHandler::warnNotImplemented(const char* protocol)
{
    std::fprintf(stderr, "警告：客户端没有实现协议 %s 的处理函数\n", protocol);
}
