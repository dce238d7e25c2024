/*
 * Turns one usage event into a request message and hands it to the network layer.
 */
#include "net/DataCollectManager.h"

#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"

void DataCollectManager::sendDataCollect(int operationType, int dataType, int step, int id) {
    NetworkLogic::send_message(GameMessageFactory::construct_OPERATION_DATA_REQ(operationType, dataType, id, step));
}
