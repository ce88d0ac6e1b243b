#pragma once
// CoInitialize for the object's lifetime; CoUninitialize only if it succeeded.
// OLE32 is loaded on first use, so a run without COM never loads it.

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
