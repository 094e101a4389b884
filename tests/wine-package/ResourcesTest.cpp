// The package's resources: the palette bitmap as the designer loads it and byte by byte, the
// description, the options, the icon and the version block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/wine-package/PackageModule.h"

namespace {

constexpr WORD englishUK = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK);

// The resource in the given language, or in whichever language it has when none is given.
std::vector<unsigned char> Resource(LPCSTR type, LPCSTR name, WORD language = 0) {
  HMODULE module = TypomatPackage();
  HRSRC found = language ? FindResourceExA(module, type, name, language) : FindResourceA(module, name, type);
  if (!found) return {};
  auto bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
  return std::vector<unsigned char>(bytes, bytes + SizeofResource(module, found));
}

TEST(PaletteBitmap, LoadsAs26By26At4BitsWithASilverBottomRow) {
  auto bitmap = static_cast<HBITMAP>(LoadImageA(TypomatPackage(), "TTYPOMAT", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  ASSERT_NE(bitmap, nullptr);
  DIBSECTION section = {};
  ASSERT_EQ(GetObjectA(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
  EXPECT_EQ(section.dsBm.bmWidth, 26);
  EXPECT_EQ(section.dsBm.bmHeight, 26);
  EXPECT_EQ(section.dsBmih.biBitCount, 4);

  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int x = 0; x < 26; ++x) EXPECT_EQ(GetPixel(dc, x, 25), RGB(192, 192, 192)) << "x " << x;
  int keyColours = 0;
  for (int y = 0; y < 26; ++y) {
    for (int x = 0; x < 26; ++x) {
      COLORREF c = GetPixel(dc, x, y);
      EXPECT_TRUE(c == RGB(0, 0, 0) || c == RGB(128, 128, 128) || c == RGB(192, 192, 192) || c == RGB(255, 255, 255))
          << "colour " << std::hex << c << " at " << std::dec << x << "," << y;
      if (c != RGB(192, 192, 192)) ++keyColours;
    }
  }
  EXPECT_GT(keyColours, 100) << "the picture shows keys";
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST(PaletteBitmap, IsA520ByteDeviceIndependentBitmapWithTheStandardColours) {
  std::vector<unsigned char> bytes = Resource(RT_BITMAP, "TTYPOMAT", englishUK);
  ASSERT_EQ(bytes.size(), 520u) << "the bitmap exists in English (United Kingdom) with 520 bytes";
  BITMAPINFOHEADER header;
  std::memcpy(&header, bytes.data(), sizeof header);
  EXPECT_EQ(header.biSize, 40u);
  EXPECT_EQ(header.biWidth, 26);
  EXPECT_EQ(header.biHeight, 26);  // positive: rows stored bottom-up
  EXPECT_EQ(header.biPlanes, 1);
  EXPECT_EQ(header.biBitCount, 4);
  EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
  EXPECT_EQ(header.biSizeImage, 416u);
  EXPECT_EQ(header.biXPelsPerMeter, 0);
  EXPECT_EQ(header.biYPelsPerMeter, 0);
  EXPECT_EQ(header.biClrUsed, 0u);
  EXPECT_EQ(header.biClrImportant, 0u);
  const COLORREF standard[16] = {
      RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0), RGB(128, 128, 0), RGB(0, 0, 128),   RGB(128, 0, 128),
      RGB(0, 128, 128),   RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 0, 0), RGB(0, 255, 0), RGB(255, 255, 0),
      RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
  for (int i = 0; i < 16; ++i) {
    const unsigned char* quad = bytes.data() + 40 + 4 * i;  // blue, green, red, reserved
    EXPECT_EQ(RGB(quad[2], quad[1], quad[0]), standard[i]) << "colour " << i;
    EXPECT_EQ(quad[3], 0) << "colour " << i;
  }
  // The first stored row is the bottom one: 13 bytes of silver pairs, then padding.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(bytes[104 + i], 0x77) << "byte " << i;
}

TEST(PackageResources, DescriptionIsNulTerminatedUtf16) {
  std::vector<unsigned char> bytes = Resource(RT_RCDATA, "DESCRIPTION");
  ASSERT_GE(bytes.size(), 4u);
  ASSERT_EQ(bytes.size() % 2, 0u);
  EXPECT_EQ(bytes[bytes.size() - 2], 0);
  EXPECT_EQ(bytes[bytes.size() - 1], 0);
  std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2 - 1);
  EXPECT_EQ(text.find(L'\0'), std::wstring::npos);
  EXPECT_NE(text.find(L"Typomat"), std::wstring::npos);
}

TEST(PackageResources, OptionsAreFourBytes) {
  EXPECT_EQ(Resource(RT_RCDATA, "PACKAGEOPTIONS").size(), 4u);
}

TEST(PackageResources, MainIconIsOne32By32IconIn16Colours) {
  std::vector<unsigned char> group = Resource(RT_GROUP_ICON, "MAINICON");
  ASSERT_GE(group.size(), 6u + 14u);
  EXPECT_EQ(group[2] | group[3] << 8, 1) << "an icon group";
  ASSERT_EQ(group[4] | group[5] << 8, 1) << "one icon";
  const unsigned char* entry = group.data() + 6;
  EXPECT_EQ(entry[0], 32);
  EXPECT_EQ(entry[1], 32);
  EXPECT_EQ(entry[2], 16);
  EXPECT_EQ(entry[6] | entry[7] << 8, 4) << "bits per pixel";
  auto icon = static_cast<HICON>(LoadImageA(TypomatPackage(), "MAINICON", IMAGE_ICON, 32, 32, 0));
  EXPECT_NE(icon, nullptr);
  if (icon) DestroyIcon(icon);
}

TEST(PackageResources, VersionIsTheProjectsForEnglishUKInCodePage1252) {
  char path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameA(TypomatPackage(), path, MAX_PATH), 0u);
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(path, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  constexpr DWORD high = TYPOMAT_VERSION_MAJOR << 16 | TYPOMAT_VERSION_MINOR;
  constexpr DWORD low = TYPOMAT_VERSION_PATCH << 16;
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0809);
  EXPECT_EQ(translation[1], 1252);

  auto text = [&](const char* key) {
    char* value = nullptr;
    UINT got = 0;
    std::string query = std::string("\\StringFileInfo\\080904E4\\") + key;
    if (!VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &got)) return std::string("<none>");
    return std::string(value);
  };
  EXPECT_EQ(text("FileVersion"), TYPOMAT_VERSION ".0");
  EXPECT_EQ(text("ProductVersion"), TYPOMAT_VERSION ".0");
  EXPECT_EQ(text("ProductName"), "Typomat");
  EXPECT_EQ(text("FileDescription"), "Typomat keystroke component (package)");
  EXPECT_EQ(text("InternalName"), "TTypomat");
  EXPECT_EQ(text("OriginalFilename"), "TTypomat.bpl");
  EXPECT_EQ(text("LegalCopyright").rfind("Copyright (c) ", 0), 0u) << text("LegalCopyright");
}

}  // namespace
