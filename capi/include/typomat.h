/* typomat.h: the C interface of typomat.dll, for programs in any language.
 *
 * Plain C89 and C++ alike; includes nothing, so it needs neither windows.h nor a C library.
 * Every entry uses the __cdecl calling convention, in the 32-bit and the 64-bit DLL alike
 * (TYPOMAT_CALL), and is exported under its name as written here. The DLL's import libraries:
 * libtypomat.dll.a (GNU toolchains) and typomat.lib (Microsoft's linker and lld-link).
 *
 * Every entry but typomat_version, typomat_ending_text and typomat_stop returns an error code
 * (TYPOMAT_OK or a negative TYPOMAT_E_...); the push entries return the push's ending (0 or
 * above) or a negative error code. An entry never crashes on a null handle or text, and no C++
 * exception leaves the DLL. docs/c-interface.md describes each entry. */
#ifndef TYPOMAT_H
#define TYPOMAT_H

#if defined(_WIN32)
#define TYPOMAT_CALL __cdecl
#else
#define TYPOMAT_CALL
#endif

/* Exported by the DLL's .def file; a program that links the DLL imports the entries (the
 * import library's stubs work with or without dllimport). */
#if defined(_WIN32) && !defined(TYPOMAT_NO_DLLIMPORT)
#define TYPOMAT_API __declspec(dllimport)
#else
#define TYPOMAT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Fixed-size types without <stdint.h>: int and short have these sizes on every target the DLL
 * is built for (the array sizes below turn negative elsewhere). */
typedef int typomat_int32;
typedef unsigned int typomat_uint32;
typedef unsigned short typomat_char16; /* a UTF-16 unit: wchar_t on Windows */
typedef char typomat_int32_is_32_bits[sizeof(typomat_int32) == 4 ? 1 : -1];
typedef char typomat_char16_is_16_bits[sizeof(typomat_char16) == 2 ? 1 : -1];

/* The opaque handle: one component, made by typomat_create, freed by typomat_destroy. */
typedef struct typomat typomat;

/* Error codes. */
#define TYPOMAT_OK 0
#define TYPOMAT_E_NULL_HANDLE (-1)    /* the handle is null */
#define TYPOMAT_E_NULL_ARGUMENT (-2)  /* a text or an output pointer is null */
#define TYPOMAT_E_BAD_SIZE (-3)       /* the record's size field is below sizeof(typomat_result) */
#define TYPOMAT_E_UNKNOWN_OPTION (-4) /* not an option of this entry (or of this DLL's version) */
#define TYPOMAT_E_BAD_VALUE (-5)      /* a value outside the option's range, a length below -1 */
#define TYPOMAT_E_BAD_TEXT (-6)       /* not UTF-8, or a class name beyond the ANSI code page */
#define TYPOMAT_E_BUSY (-7)           /* a push runs on another thread, or the handle is pushing */
#define TYPOMAT_E_CALLBACK (-8)       /* the key callback's answer could not be used; the push stopped */
#define TYPOMAT_E_OUT_OF_MEMORY (-9)
#define TYPOMAT_E_INTERNAL (-10)      /* a fault inside the DLL */

/* How a push ended: what the push entries return when their arguments were good. */
#define TYPOMAT_TYPED 0        /* the whole sequence was sent */
#define TYPOMAT_NO_WINDOW 1    /* no window matched; nothing was typed */
#define TYPOMAT_TARGET_LOST 2  /* the target was not, or no longer, in front: the rest was not typed */
#define TYPOMAT_TOO_DEEP 3     /* too many pushes were running already; nothing was typed */
#define TYPOMAT_INTERRUPTED 4  /* typomat_stop, the program quitting during a pause, or the callback */
#define TYPOMAT_REFUSED 5      /* the text is not valid, or holds a character it cannot type */
#define TYPOMAT_BLOCKED 6      /* the system did not take a key event; nothing more was typed */
#define TYPOMAT_BUSY 7         /* another push kept the keyboard past TYPOMAT_OPTION_BUSY_TIMEOUT; nothing was typed */

/* What became of the key press a push stopped at (typomat_result.last_key). */
#define TYPOMAT_KEY_CONFIRMED 0  /* none: every key press sent was seen taken by the target */
#define TYPOMAT_KEY_LOST 1       /* another program came in front while it was on its way */
#define TYPOMAT_KEY_ELSEWHERE 2  /* another window of the target's thread took it (a box) */
#define TYPOMAT_KEY_UNCERTAIN 3  /* it may or may not have reached the target */
#define TYPOMAT_KEY_NOT_TAKEN 4  /* the target did not take it in time: it may still arrive */

/* typomat_set_option: whole-number options. Yes/no options take 1 or 0. */
#define TYPOMAT_OPTION_TITLE_MATCH 1   /* TYPOMAT_EXACT_MATCH (default), _START_MATCH, _PARTIAL_MATCH */
#define TYPOMAT_OPTION_PROCESS_ID 2    /* only windows of this process (its id's 32 bits); 0: any */
#define TYPOMAT_OPTION_ACTIVATE 3      /* 1 (default): bring the target in front; 0: type into the focus */
#define TYPOMAT_OPTION_TRACK_TARGET 4  /* 1 (default): bring the target back before every key */
#define TYPOMAT_OPTION_RETURN_FOCUS 5  /* 1: bring TYPOMAT_WINDOW_RETURN back to the front after the push */
#define TYPOMAT_OPTION_KEY_DELAY 6     /* ms after each key; below 0: by the keyboard speed */
#define TYPOMAT_OPTION_HOLD_TIME 7     /* ms between a key's press and release, 0 or above */
#define TYPOMAT_OPTION_BACKGROUND 8    /* 1: type as window messages, leaving the foreground alone */
#define TYPOMAT_OPTION_ANSI 9          /* 1: the ANSI mode */
#define TYPOMAT_OPTION_SEND_TEXT 10    /* 1: the text mode, every character as a Unicode packet */
#define TYPOMAT_OPTION_WAIT_TIME 11    /* ms to wait for the target window, 0 or above */
#define TYPOMAT_OPTION_BUSY_TIMEOUT 12 /* ms to wait while another push holds the keyboard, 0 or above; -1: no bound */
#define TYPOMAT_OPTION_EXTENDED_NOTATION 13 /* 1: read {NAME DOWN}, {NAME UP}, more key names, {U+XXXX} too */
#define TYPOMAT_OPTION_SCAN_CODES 14   /* 1: every key event as its scan code with its virtual key */
#define TYPOMAT_OPTION_KEY_ARRIVAL_TIMEOUT 15 /* ms a guarded push waits for a busy target to take a key, 0 or above */

#define TYPOMAT_EXACT_MATCH 0   /* the whole title, case counts */
#define TYPOMAT_START_MATCH 1   /* its start, ignoring case */
#define TYPOMAT_PARTIAL_MATCH 2 /* anywhere in it, ignoring case */

/* typomat_set_text: texts, in UTF-8; "" clears. */
#define TYPOMAT_TEXT_TITLE 101  /* the target window's title, under TYPOMAT_OPTION_TITLE_MATCH */
#define TYPOMAT_TEXT_CLASS 102  /* only a window of this class (within the ANSI code page) */

/* typomat_set_window: windows (an HWND); null clears. */
#define TYPOMAT_WINDOW_TARGET 201  /* type into this window, whatever the title and class say */
#define TYPOMAT_WINDOW_RETURN 202  /* the window TYPOMAT_OPTION_RETURN_FOCUS brings back */

/* The modifiers held over a key (typomat_key.state). */
#define TYPOMAT_SHIFT 1u
#define TYPOMAT_ALT 2u
#define TYPOMAT_CTRL 4u

/* How a push ended. Set size to sizeof(typomat_result) before the call; on return it holds how
 * many bytes the DLL filled (a newer header's larger record keeps its tail unless the DLL
 * knows it). */
typedef struct typomat_result {
  typomat_uint32 size;
  typomat_int32 ending;          /* TYPOMAT_TYPED ... TYPOMAT_BUSY */
  typomat_int32 keys_sent;       /* key tokens sent before the push ended */
  typomat_int32 keys_withheld;   /* key presses the guard did not let through */
  void* window;                  /* the window that received the keys; null when none did */
  void* window_in_front;         /* TYPOMAT_TARGET_LOST: the window that came in front, or null */
  typomat_int32 last_key;        /* TYPOMAT_KEY_CONFIRMED ...: the key press the push stopped at */
  typomat_int32 box_over_target; /* 1: a modal box over the target ended the push */
  typomat_int32 target_elevated; /* 1: the target runs with higher rights (TYPOMAT_BLOCKED) */
  typomat_int32 delivery_watched;   /* 1: the delivery hook saw every key press */
  typomat_int32 delivery_confirmed; /* 1: each key press was seen taken by the target's thread */
  typomat_int32 refused_at;         /* TYPOMAT_REFUSED: the character (from 1), or the first bad byte or unit */
  typomat_uint32 refused_character; /* TYPOMAT_REFUSED: that character (Unicode), 0 for bad text */
  typomat_int32 skipped;            /* characters skipped under held modifiers */
} typomat_result;

/* One key token, handed to the key callback before it is sent. The callback may point text
 * at another UTF-8 text (it is copied as soon as the callback returns, so it must outlive the
 * return: a literal, a static or a buffer of the context) and change state. */
typedef struct typomat_key {
  const char* text;     /* the key as the notation writes it: "a", "{ENTER}"; UTF-8 */
  typomat_uint32 state; /* TYPOMAT_SHIFT | TYPOMAT_ALT | TYPOMAT_CTRL held over it */
} typomat_key;

#define TYPOMAT_KEY_SEND 0 /* the callback's answer: send the key (as it left it) */
#define TYPOMAT_KEY_SKIP 1 /* leave the key out */

/* Called on the pushing thread for every key token before it is sent. */
typedef typomat_int32(TYPOMAT_CALL* typomat_key_callback)(void* context, typomat_key* key);

/* The DLL's version, "MAJOR.MINOR.PATCH" ("1.1.0"). */
TYPOMAT_API const char* TYPOMAT_CALL typomat_version(void);

TYPOMAT_API typomat_int32 TYPOMAT_CALL typomat_create(typomat** handle);
TYPOMAT_API typomat_int32 TYPOMAT_CALL typomat_destroy(typomat* handle);

TYPOMAT_API typomat_int32 TYPOMAT_CALL typomat_set_option(typomat* handle, typomat_int32 option, typomat_int32 value);
TYPOMAT_API typomat_int32 TYPOMAT_CALL typomat_set_text(typomat* handle, typomat_int32 option, const char* utf8);
TYPOMAT_API typomat_int32 TYPOMAT_CALL typomat_set_window(typomat* handle, typomat_int32 option, void* window);
/* A null callback: none. */
TYPOMAT_API typomat_int32 TYPOMAT_CALL typomat_set_key_callback(typomat* handle, typomat_key_callback callback,
                                                               void* context);

/* Pushes: a sequence in the notation, or a text typed as it stands (a line break is Enter).
 * length in bytes (UTF-8) or units (UTF-16), or -1: up to the terminating NUL. result may be
 * null. They return the ending, or a negative error code (nothing was typed then, except
 * after TYPOMAT_E_CALLBACK, which fills result as well). */
TYPOMAT_API typomat_int32 TYPOMAT_CALL typomat_push_utf8(typomat* handle, const char* sequence, typomat_int32 length,
                                                        typomat_result* result);
TYPOMAT_API typomat_int32 TYPOMAT_CALL typomat_push_utf16(typomat* handle, const typomat_char16* sequence,
                                                         typomat_int32 length, typomat_result* result);
TYPOMAT_API typomat_int32 TYPOMAT_CALL typomat_push_text_utf8(typomat* handle, const char* text, typomat_int32 length,
                                                             typomat_result* result);
TYPOMAT_API typomat_int32 TYPOMAT_CALL typomat_push_text_utf16(typomat* handle, const typomat_char16* text,
                                                              typomat_int32 length, typomat_result* result);
/* How the handle's last push ended (all zero before its first). */
TYPOMAT_API typomat_int32 TYPOMAT_CALL typomat_last_push(typomat* handle, typomat_result* result);

/* The text of an ending, or of an error code; UTF-8, owned by the DLL, never null. */
TYPOMAT_API const char* TYPOMAT_CALL typomat_ending_text(typomat_int32 code);

/* Ends every push running now at its next key event, count step or wait, every key released
 * (TYPOMAT_INTERRUPTED). Safe from any thread and from a console control handler; made while
 * no push runs, it does nothing. */
TYPOMAT_API void TYPOMAT_CALL typomat_stop(void);

#ifdef __cplusplus
}
#endif

#endif /* TYPOMAT_H */
