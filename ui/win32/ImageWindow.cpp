#include "ui/win32/Win32Backend.h"

#include <vector>

#include "ui/StdCtrls.h"
#include "ui/win32/BitmapFile.h"
#include "ui/win32/Gdi.h"

const char ImageClassName[] = "TImage";

namespace {

class ImageWindowPeer : public ImagePeer {
public:
    ImageWindowPeer(HWND window, TControl& control) : window_(window), control_(control) {
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~ImageWindowPeer() override {
        SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }

    void SetText(const std::string&) override {}
    std::string Text() const override { return ""; }
    void SetEnabled(bool enabled) override { EnableWindow(window_, enabled); }
    bool Enabled() const override { return IsWindowEnabled(window_) != FALSE; }

    void LoadPicture(const std::string& path) override {
        OwnedBitmap bitmap(LoadBitmapFile(path.c_str()));
        BITMAP info;
        if (!bitmap || !GetObjectA(bitmap.get(), sizeof info, &info)) throw EInvalidGraphic();
        bitmap_ = std::move(bitmap);
        width_ = info.bmWidth;
        height_ = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
        InvalidateRect(window_, nullptr, TRUE);
    }
    int PictureWidth() const override { return width_; }
    int PictureHeight() const override { return height_; }

    void Paint() {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window_, &paint);
        RECT client;
        GetClientRect(window_, &client);
        if (bitmap_) {
            MemoryDc picture(CreateCompatibleDC(dc));
            HGDIOBJ old = SelectObject(picture.get(), bitmap_.get());
            SetStretchBltMode(dc, HALFTONE);
            SetBrushOrgEx(dc, 0, 0, nullptr);
            StretchBlt(dc, 0, 0, client.right, client.bottom, picture.get(), 0, 0, width_, height_, SRCCOPY);
            SelectObject(picture.get(), old);
        } else {
            FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        }
        EndPaint(window_, &paint);
    }
    void Clicked() {
        if (control_.Enabled()) control_.Fire(control_.OnClick);
    }

private:
    HWND window_;
    TControl& control_;
    OwnedBitmap bitmap_;
    int width_ = 0, height_ = 0;
};

LRESULT CALLBACK ImageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* peer = reinterpret_cast<ImageWindowPeer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (peer && message == WM_PAINT) {
        peer->Paint();
        return 0;
    }
    if (peer && message == WM_LBUTTONUP) {
        peer->Clicked();
        return 0;
    }
    if (message == WM_ERASEBKGND) return 1;  // the paint covers the whole area
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void RegisterImageClass(HINSTANCE instance) {
    WNDCLASSA windowClass = {};
    if (GetClassInfoA(instance, ImageClassName, &windowClass)) return;
    windowClass.lpfnWndProc = ImageProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ImageClassName;
    RegisterClassA(&windowClass);
}

std::unique_ptr<ImagePeer> MakeImagePeer(HWND window, TControl& control) {
    return std::make_unique<ImageWindowPeer>(window, control);
}
