/*
 * Each call overwrites FileName with the host's answer, even an empty one.
 */
#include "platform/common_dialog.h"

#include "platform/host.h"

void CommonDialog::ShowOpen() { FileName = host_.chooseOpenFile(DialogTitle, Filter); }

void CommonDialog::ShowSave() { FileName = host_.chooseSaveFile(DialogTitle, Filter); }
