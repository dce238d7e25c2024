#include <vector>

// The world targets reach tens of thousands of edges; libFuzzer's entropic scheduling then spends
// more time weighing features than running inputs, so it is off unless the command line asks.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args;
    static char entropicOff[] = "-entropic=0";
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, entropicOff);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}
