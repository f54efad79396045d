/*
 * Fills the start-up history by handing over to LoadDeliveredHistory.
 */
#include "platform/qt/startup_history.h"

#include "model/delivered_history.h"

void LoadStartupHistory() {
  LoadDeliveredHistory();
}
