#include "ui/TOpenDialog.h"

#include "ui/TApplication.h"

bool TOpenDialog::Execute() { return Application().Backend.ExecuteOpenDialog(*this); }
