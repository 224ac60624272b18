/*
 * Fetches each module's table through one helper, which finds the module's function and calls it.
 * The outcome stays in a local static of each loader, failure included: later calls return null
 * with the same text and do not try again.
 */
#include "Modulos.h"

#include "Sistema.h"

namespace {

struct Carga {
    const void* tabela = nullptr;
    std::string erro;
};

Carga carregar(const char* nome, const char* descricao) {
    Carga c;
    std::string motivo;
    if (const Sistema::FuncaoCarregada f = Sistema::FuncaoDeModulo(nome, nome, motivo))
        c.tabela = reinterpret_cast<const void* (*)()>(f)();
    else
        c.erro = "não foi possível carregar " + std::string(descricao) + " (" + motivo +
                 "); reinstale o lercartoes";
    return c;
}

} // namespace

const ModuloPlanilha* CarregarModuloPlanilha(std::string& erro) {
    static const Carga c = carregar(NomeModuloPlanilha, "o módulo de planilhas");
    // Assigned on every call, so a success clears whatever text the caller passed in.
    erro = c.erro;
    return static_cast<const ModuloPlanilha*>(c.tabela);
}

const ModuloRelatorio* CarregarModuloRelatorio(std::string& erro) {
    static const Carga c = carregar(NomeModuloRelatorio, "o módulo do relatório");
    erro = c.erro;
    return static_cast<const ModuloRelatorio*>(c.tabela);
}
