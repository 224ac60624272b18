#ifndef VEXA800_H
#define VEXA800_H

/*
 * The Vexa800 reader driver library: the seven functions the reader test
 * program calls. The reader's own library exports them under these names with
 * C linkage and, on 32-bit Windows, the standard calling convention; our
 * stand-in (driver/) exports exactly the same so that the program links
 * against either one unchanged.
 *
 * Booleans are one byte; a result counts as true when it is not zero.
 * The library allocates nothing that the caller frees: only plain values and
 * addresses of the caller's own bytes and buffer pass.
 */

#ifdef __cplusplus
extern "C" {
#else
#include <stdbool.h>
#endif

#if defined(_WIN32) && !defined(_WIN64)
#define VEXA800_CONVENCAO __stdcall
#else
#define VEXA800_CONVENCAO
#endif

/* Exported when building the library, plain declarations otherwise: functions
 * need no import marking, and the tests link a static double of the same
 * functions through this very header. On Windows the library exports the
 * undecorated names, as the reader's own does: MinGW marks the functions and
 * strips the stdcall suffix at link time (--kill-at); Microsoft's linker takes
 * the names from Vexa800.def instead, so that none is exported twice. Either
 * way the import library maps the program's decorated 32-bit references
 * (Inicializa@4) onto them; for MinGW, dlltool makes it from Vexa800-x86.def. */
#if defined(VEXA800_CONSTRUINDO) && defined(_MSC_VER)
#define VEXA800_API
#elif defined(VEXA800_CONSTRUINDO) && defined(_WIN32)
#define VEXA800_API __declspec(dllexport)
#elif defined(VEXA800_CONSTRUINDO)
#define VEXA800_API __attribute__((visibility("default")))
#else
#define VEXA800_API
#endif

/* Size of the card data buffer: 90 lines of 12 characters and the zero byte. */
#define VEXA800_TAMANHO_DADOS 1081

/* Opens serial port 1 to 9. True: the port is open and the reader can be tested. */
VEXA800_API bool VEXA800_CONVENCAO Inicializa(int porta);

/* Always writes *resposta: 1 when the reader answered, 0 when it did not. */
VEXA800_API void VEXA800_CONVENCAO Testa_Comunicacao(unsigned char* resposta);

/* Line count 0 (free format) or 1 to 90; direction 'U' or 'B'.
 * True: the reader took the configuration and reading may start. */
VEXA800_API bool VEXA800_CONVENCAO Envia_Configuracao(unsigned char linhas, char sentido);

/* Waits for the next card while the caller's window events go on being
 * handled. Returns with *lendo left non-zero when a card has passed, or with
 * *lendo set to 0 when reading has ended (Cancela_Leitura, or the reader
 * stopped by itself). */
VEXA800_API void VEXA800_CONVENCAO Le_Cartao(unsigned char* lendo);

/* Copies the text of the card just read into dados, zero-terminated within
 * VEXA800_TAMANHO_DADOS bytes. */
VEXA800_API bool VEXA800_CONVENCAO Recebe_Cartao(char* dados);

/* Ends reading: a Le_Cartao call that is waiting returns with its flag at 0.
 * Accepted from a handler running inside that wait. */
VEXA800_API void VEXA800_CONVENCAO Cancela_Leitura(void);

/* Closes the port. True: Inicializa may open another one. */
VEXA800_API bool VEXA800_CONVENCAO Finaliza(void);

#ifdef __cplusplus
}
#endif

#endif /* VEXA800_H */
