#include "ui/win32/Win32Backend.h"

#include "ui/StdCtrls.h"
#include "ui/win32/BitmapFile.h"
#include "ui/win32/Gdi.h"
#include "ui/win32/FormWindow.h"

namespace {

const char ImageClassName[] = "TImage";

// The peer in the window's own extra bytes; GWLP_USERDATA holds the control, as for every child.
const int PeerOffset = 0;

class ImageWindowPeer : public WindowPeer, public ImagePeer {
public:
    explicit ImageWindowPeer(HWND window) : WindowPeer(window) {
        SetWindowLongPtrA(Window(), PeerOffset, reinterpret_cast<LONG_PTR>(this));
    }
    ~ImageWindowPeer() override { SetWindowLongPtrA(Window(), PeerOffset, 0); }

    void LoadPicture(const std::string& path) override {
        OwnedBitmap bitmap = LoadBitmapFile(path.c_str());
        BITMAP info;
        if (!bitmap || !GetObjectA(bitmap.get(), sizeof info, &info)) throw EInvalidGraphic();
        bitmap_ = std::move(bitmap);
        width_ = info.bmWidth;
        height_ = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
        InvalidateRect(Window(), nullptr, TRUE);
    }
    int PictureWidth() const override { return width_; }
    int PictureHeight() const override { return height_; }

    void Paint() {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Window(), &paint);
        RECT client;
        GetClientRect(Window(), &client);
        if (bitmap_) {
            MemoryDc picture(CreateCompatibleDC(dc));
            HGDIOBJ old = SelectObject(picture.get(), bitmap_.get());
            SetShrinkMode(dc);
            StretchBlt(dc, 0, 0, client.right, client.bottom, picture.get(), 0, 0, width_, height_, SRCCOPY);
            SelectObject(picture.get(), old);
        } else {
            FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        }
        EndPaint(Window(), &paint);
    }

private:
    OwnedBitmap bitmap_;
    int width_ = 0, height_ = 0;
};

LRESULT CALLBACK ImageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* peer = reinterpret_cast<ImageWindowPeer*>(GetWindowLongPtrA(window, PeerOffset));
    if (peer && message == WM_PAINT) {
        peer->Paint();
        return 0;
    }
    if (message == WM_LBUTTONUP) {
        if (TControl* control = ControlOf(window)) control->Click();
        return 0;
    }
    if (message == WM_ERASEBKGND) return 1;  // the paint covers the whole area
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

// Paints the bitmap stretched (HALFTONE where the system has it) and reports clicks.
std::unique_ptr<ImagePeer> Win32Backend::CreateImage(TImage& image) {
    RegisterWindowClass(instance_, ImageClassName, ImageProc, sizeof(LONG_PTR));  // the peer in its extra bytes
    return std::make_unique<ImageWindowPeer>(MakeChild(image, ImageClassName, 0, 0, ""));
}
