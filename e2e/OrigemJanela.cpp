// origem_janela TITLE: where the client area of the program's window titled
// TITLE (or "TITLE - " and a file's name) lies on the screen, "X Y W H".
// Under Wine the window system's window holds the frame and the title bar
// that Wine draws itself (there is no window manager in Xvfb), so the plan's
// coordinates, which are the client area's, need the client area's origin
// as Windows itself knows it. Windows only; no Qt.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Busca {
    std::wstring titulo;
    HWND achada = nullptr;
};

BOOL CALLBACK examinar(HWND janela, LPARAM dados) {
    auto& busca = *reinterpret_cast<Busca*>(dados);
    if (!IsWindowVisible(janela))
        return TRUE;
    wchar_t texto[512] = {};
    GetWindowTextW(janela, texto, 512);
    const std::wstring nome(texto);
    if (nome == busca.titulo || nome.rfind(busca.titulo + L" - ", 0) == 0) {
        busca.achada = janela;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: origem_janela TITLE\n");
        return 2;
    }
    Busca busca;
    const int n = MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, nullptr, 0);
    busca.titulo.resize(static_cast<std::size_t>(n > 0 ? n - 1 : 0));
    MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, busca.titulo.data(), n);
    EnumWindows(examinar, reinterpret_cast<LPARAM>(&busca));
    if (!busca.achada) {
        std::fprintf(stderr, "origem_janela: no visible window \"%s\"\n", argv[1]);
        return 1;
    }
    RECT cliente{};
    POINT origem{0, 0};
    if (!GetClientRect(busca.achada, &cliente) || !ClientToScreen(busca.achada, &origem)) {
        std::fprintf(stderr, "origem_janela: the window's client area is unknown\n");
        return 1;
    }
    std::printf("%ld %ld %ld %ld\n", origem.x, origem.y, cliente.right, cliente.bottom);
    return 0;
}
