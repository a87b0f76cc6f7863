// SPDX-License-Identifier: GPL-2.0-or-later
// GDI of our Win32 subset: device contexts over 32-bit memory surfaces, solid
// pens and brushes, lines and pattern blits. Everything is drawn in memory, so
// what a program painted can be read back pixel by pixel.
#pragma once

#include "win32_types.h"

#ifndef WIN32_API
#define WIN32_API extern "C" __attribute__((visibility("default")))
#endif

typedef DWORD COLORREF;
#define RGB(r, g, b) \
  ((COLORREF)(((BYTE)(r)) | ((COLORREF)(BYTE)(g) << 8) | ((COLORREF)(BYTE)(b) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)((c) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))

typedef void* HGDIOBJ;
typedef struct HDC__* HDC;
typedef struct HBITMAP__* HBITMAP;
typedef struct HPEN__* HPEN;
typedef struct HBRUSH__* HBRUSH;
typedef struct HFONT__* HFONT;

// Pen styles. Every style but PS_NULL draws solid.
#define PS_SOLID 0
#define PS_NULL 5

// Raster operations of PatBlt.
#define BLACKNESS 0x00000042
#define DSTINVERT 0x00550009
#define PATINVERT 0x005A0049
#define PATCOPY 0x00F00021
#define WHITENESS 0x00FF0062
// The raster operations of BitBlt.
#define SRCCOPY 0x00CC0020
#define SRCAND 0x008800C6

// Stock objects. Deleting one is allowed and does nothing.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define DEFAULT_GUI_FONT 17

// A memory DC starts with a 1 x 1 bitmap, the black pen and the white brush.
// CreateCompatibleDC accepts any DC or null.
WIN32_API HDC WINAPI CreateCompatibleDC(HDC dc);
WIN32_API BOOL WINAPI DeleteDC(HDC dc);

// A 32-bit bitmap of width x height pixels, all black. Null for a size that is
// not positive or larger than 16384 in either direction.
WIN32_API HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int width, int height);

WIN32_API HPEN WINAPI CreatePen(int style, int width, COLORREF color);
WIN32_API HBRUSH WINAPI CreateSolidBrush(COLORREF color);
WIN32_API HGDIOBJ WINAPI GetStockObject(int object);

// Returns the object of the same kind selected before, null on failure. A
// bitmap can be selected into one memory DC at a time and never into a
// window's DC.
WIN32_API HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object);
// Fails (FALSE) while the object is selected into a DC.
WIN32_API BOOL WINAPI DeleteObject(HGDIOBJ object);

// Lines with the selected pen. LineTo paints from the current position up to,
// not including, the end point, which becomes the new current position.
WIN32_API BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT previous);
WIN32_API BOOL WINAPI LineTo(HDC dc, int x, int y);

// PatBlt over x, y, width, height; a negative width or height extends the
// area to the left or upwards from column x or row y, which it includes. DSTINVERT inverts the
// colour bits; PATCOPY and PATINVERT use the selected brush.
WIN32_API BOOL WINAPI PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
// Copies width x height pixels from source's (sourceX, sourceY) to dest's (x,
// y) with SRCCOPY, or combines them with dest's with SRCAND (the AND of
// both pixels), the two operations there are. Pixels whose source or destination
// lies outside its surface, or outside the destination's clip, are not
// copied; the two may be one surface, the areas overlapping. FALSE for
// another operation or a DC without pixels.
WIN32_API BOOL WINAPI BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX,
                             int sourceY, DWORD rop);
// Fills left..right-1 by top..bottom-1 with the brush.
WIN32_API int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush);

// CLR_INVALID for a point outside the surface.
#define CLR_INVALID 0xFFFFFFFF
WIN32_API COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF color);
WIN32_API COLORREF WINAPI GetPixel(HDC dc, int x, int y);

// The pixels a DC draws on: the bitmap selected into a memory DC, or the
// client area of the window a window DC belongs to. Rows run top-down; each
// pixel is a 32-bit little-endian word 0x00RRGGBB, so the bytes in memory are
// blue, green, red, unused, the layout of cairo's CAIRO_FORMAT_RGB24 and
// CAIRO_FORMAT_ARGB32. stride is the byte distance between rows (width * 4).
// The pointer stays valid while the bitmap stays selected, or until the window
// is resized or destroyed.
typedef struct Win32Surface {
  BYTE* pixels;
  LONG width;
  LONG height;
  LONG stride;
} Win32Surface;
WIN32_API BOOL Win32GetSurface(HDC dc, Win32Surface* surface);
