#pragma once
// COM on this thread for as long as the object lives: CoInitialize, and
// CoUninitialize when that succeeded. OLE32 is loaded on the first use, so
// a start that never needs COM never pays for it.

#include <windows.h>
#include <objbase.h>

#include "base/win32/SystemFunctions.h"

class ComApartment {
public:
    ComApartment() {
        auto* initialize = system_function::CoInitialize.Get();
        result_ = initialize ? initialize(nullptr) : HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);
    }
    ~ComApartment() {
        auto* uninitialize = system_function::CoUninitialize.Get();
        if (SUCCEEDED(result_) && uninitialize) uninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT result_;
};
