/*
 * Gives the window and graphics code its fixed-width integers, handles, geometry structures and
 * the packing of message parameters. A sender packs values into the two pointer-sized parameters
 * with the MPFROM functions, a window procedure of type PFNWP unpacks them with the matching
 * FROMMP ones, and its answer travels back the same way through the MR pair. Nothing records which
 * packing was used, so both ends must agree on it for each message.
 */
#pragma once
// Basic types of the window and graphics services. Handles are opaque
// integers so that 0 means "none", as the program's code expects.

#include <cstdint>

typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef uint8_t UCHAR;
typedef char CHAR;
typedef uint8_t BYTE;
typedef ULONG BOOL;
typedef char* PSZ;
typedef const char* PCSZ;
typedef void* PVOID;
typedef ULONG APIRET;
typedef LONG FIXED;
typedef ULONG ERRORID;
typedef LONG COLOR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

typedef uintptr_t LHANDLE;
typedef LHANDLE HWND;
typedef LHANDLE HAB;
typedef LHANDLE HMQ;
typedef LHANDLE HPS;
typedef LHANDLE HDC;
typedef LHANDLE HPOINTER;
typedef LHANDLE HMODULE;
typedef LHANDLE HFILE;
typedef LHANDLE HACCEL;

typedef void* MPARAM;
typedef void* MRESULT;

typedef MRESULT (*PFNWP)(HWND, ULONG, MPARAM, MPARAM);

#define NULLHANDLE ((LHANDLE)0)
#define HWND_DESKTOP ((HWND)1)
#define HWND_TOP ((HWND)3)
#define HWND_BOTTOM ((HWND)4)

struct POINTL {
    LONG x;
    LONG y;
};
typedef POINTL* PPOINTL;

struct RECTL {
    LONG xLeft;
    LONG yBottom;
    LONG xRight;
    LONG yTop;
};
typedef RECTL* PRECTL;

struct SIZEL {
    LONG cx;
    LONG cy;
};

struct SIZEF {
    FIXED cx;
    FIXED cy;
};

// The height comes before the width and y before x, so a positional initialiser must follow this
// order.
struct SWP {
    ULONG fl;
    LONG cy;
    LONG cx;
    LONG y;
    LONG x;
    HWND hwndInsertBehind;
    HWND hwnd;
};
typedef SWP* PSWP;

struct QMSG {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
    ULONG time;
    POINTL ptl;
};
typedef QMSG* PQMSG;

// 16.16 fixed point: the whole part goes in the upper 16 bits and fractpart counts 65536ths added
// to it. MAKEFIXED(1, 0x8000) is 0x00018000, or 1.5; MAKEFIXED(-1, 0x8000) is -0.5.
constexpr FIXED MAKEFIXED(LONG intpart, LONG fractpart)
{
    return (FIXED)(((ULONG)intpart << 16) + (ULONG)fractpart);
}

// Message parameter packing. Parameters are pointer-sized; 32-bit values
// sit in the low half.
inline MPARAM MPVOID() { return nullptr; }
inline MPARAM MPFROMP(const void* p) { return const_cast<void*>(p); }
inline MPARAM MPFROMHWND(HWND h) { return reinterpret_cast<MPARAM>(h); }
inline MPARAM MPFROMLONG(ULONG l) { return reinterpret_cast<MPARAM>(static_cast<uintptr_t>(l)); }
inline MPARAM MPFROMSHORT(USHORT s) { return reinterpret_cast<MPARAM>(static_cast<uintptr_t>(s)); }
inline MPARAM MPFROM2SHORT(USHORT lo, USHORT hi)
{
    // hi is widened before the shift, since a promoted int would run into the sign bit from 0x8000
    // up. MPFROM2SHORT(5, 130) gives 0x00820005.
    return reinterpret_cast<MPARAM>(static_cast<uintptr_t>((ULONG)lo | ((ULONG)hi << 16)));
}
inline MPARAM MPFROMSH2CH(USHORT s, UCHAR c1, UCHAR c2)
{
    return MPFROMLONG((ULONG)s | ((ULONG)c1 << 16) | ((ULONG)c2 << 24));
}
// Drops the upper half of a 64-bit parameter, so a pointer or handle must be read with PVOIDFROMMP
// or HWNDFROMMP instead.
inline ULONG LONGFROMMP(MPARAM mp) { return static_cast<ULONG>(reinterpret_cast<uintptr_t>(mp)); }
inline USHORT SHORT1FROMMP(MPARAM mp) { return static_cast<USHORT>(reinterpret_cast<uintptr_t>(mp) & 0xFFFF); }
inline USHORT SHORT2FROMMP(MPARAM mp) { return static_cast<USHORT>((reinterpret_cast<uintptr_t>(mp) >> 16) & 0xFFFF); }
inline HWND HWNDFROMMP(MPARAM mp) { return reinterpret_cast<HWND>(mp); }
inline void* PVOIDFROMMP(MPARAM mp) { return mp; }

inline MRESULT MRFROMLONG(ULONG l) { return reinterpret_cast<MRESULT>(static_cast<uintptr_t>(l)); }
inline MRESULT MRFROMSHORT(USHORT s) { return reinterpret_cast<MRESULT>(static_cast<uintptr_t>(s)); }
inline MRESULT MRFROMP(const void* p) { return const_cast<void*>(p); }
inline ULONG LONGFROMMR(MRESULT mr) { return static_cast<ULONG>(reinterpret_cast<uintptr_t>(mr)); }
inline USHORT SHORT1FROMMR(MRESULT mr) { return static_cast<USHORT>(reinterpret_cast<uintptr_t>(mr) & 0xFFFF); }
inline void* PVOIDFROMMR(MRESULT mr) { return mr; }

constexpr USHORT LOUSHORT(ULONG l) { return (USHORT)(l & 0xFFFF); }
