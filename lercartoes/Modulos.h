#pragma once

// The parts of lercartoes that need large libraries are modules beside the
// program, loaded only by a command that asks for them: the workbooks
// (libxlsxwriter, with its zip and crypto libraries) and the report (Qt Gui,
// with fonts and a platform plug-in). Every other command starts with Qt Core
// alone, which is most of a short run's time. Each module exports one
// function, named as its file, that gives its table.

#include <memory>
#include <string>

class PlanilhaRespostas;
class QCoreApplication;
struct ResultadoCorrecao;

struct ModuloPlanilha {
    std::unique_ptr<PlanilhaRespostas> (*novaPlanilhaRespostas)();
    std::string (*gravarPlanilhaNotas)(const std::string& caminho,
                                       const ResultadoCorrecao& resultado);
};

struct ModuloRelatorio {
    QCoreApplication* (*criarAplicacaoDeDesenho)(int& argc, char** argv);
    std::string (*gravarRelatorio)(const std::string& caminho, const ResultadoCorrecao& resultado);
};

// The modules' files, without the platform's ending, and their functions.
inline constexpr const char* NomeModuloPlanilha = "lercartoes_planilha";
inline constexpr const char* NomeModuloRelatorio = "lercartoes_relatorio";

#if defined(_WIN32)
#define LERCARTOES_MODULO extern "C" __declspec(dllexport)
#else
#define LERCARTOES_MODULO extern "C" __attribute__((visibility("default")))
#endif

// Loaded on the first call and kept for the program's life. Nothing when the
// module cannot be loaded; erro then says why, in Portuguese.
const ModuloPlanilha* CarregarModuloPlanilha(std::string& erro);
const ModuloRelatorio* CarregarModuloRelatorio(std::string& erro);
