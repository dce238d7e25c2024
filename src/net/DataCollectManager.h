// Usage statistics for the game server: the tutorial reports each newly reached guide step.
#pragma once
#include "app/Singleton.h"

class DataCollectManager : public Utility::Singleton<DataCollectManager> {
    friend class Utility::Singleton<DataCollectManager>;

public:
    static constexpr int kOperationGuide = 4;
    static constexpr int kDataTypeGuide = 1;

    // The request carries operation type, data type, id, step: the last two swapped.
    void sendDataCollect(int operationType, int dataType, int step, int id);

private:
    DataCollectManager() = default;
};
