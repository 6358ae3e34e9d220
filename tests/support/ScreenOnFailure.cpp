// When a test first fails, the screen as it is at that moment, saved for the
// runner to keep beside the test logs: the windows are still there then,
// which they no longer are once the program has ended. The runner names the
// file in BKPALVENOR_SCREEN_FILE and turns the bitmap into a PNG.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <vector>

namespace {

// The whole screen as a 24-bit bottom-up bitmap file.
void SaveScreenBitmap(const char* path)
{
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(NULL);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    SelectObject(memory, previous);

    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    std::vector<BYTE> pixels(rowBytes * static_cast<DWORD>(height));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
              reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(NULL, screen);

    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42;  // "BM"
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
    FILE* file = fopen(path, "wb");
    if (!file) return;
    fwrite(&header, sizeof header, 1, file);
    fwrite(&info, sizeof info, 1, file);
    fwrite(pixels.data(), 1, pixels.size(), file);
    fclose(file);
}

class ScreenOnFailure : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (!result.failed() || saved_) return;
        saved_ = true;
        char path[MAX_PATH] = "";
        if (GetEnvironmentVariableA("BKPALVENOR_SCREEN_FILE", path, MAX_PATH)) SaveScreenBitmap(path);
    }
    bool saved_ = false;
};

// Registered as the program starts, before the tests run.
[[maybe_unused]] const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ScreenOnFailure);
    return true;
}();

}  // namespace
